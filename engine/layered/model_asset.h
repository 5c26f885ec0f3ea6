// LayeredModelAsset: a layered 2D model as authored — textures, parameters and drawables whose
// vertices move by offsets keyed at parameter values.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/asset_reader.h"
#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

/// A value the model is posed by, kept inside min..max.
struct ModelParameter {
    std::string id;
    float min = 0;
    float max = 1;
    float defaultValue = 0;
};

/// Every vertex's offset when the parameter stands at `value`.
struct DeformKey {
    float value = 0;
    std::vector<Vec2> offsets;
};

/// How one parameter moves one drawable's vertices: keys in increasing value (no two equal).
struct KeyedDeformer {
    int parameter = 0;  // index into the model's parameters
    std::vector<DeformKey> keys;
};

/// One textured triangle mesh of the model, in model units with the model's origin at (0, 0).
struct DrawableDef {
    std::string name;
    int texture = 0;             // index into the model's textures
    std::vector<Vec2> vertices;  // rest positions
    std::vector<Vec2> uvs;       // 0..1 from the texture's lower-left, one per vertex
    std::vector<int> triangles;  // three vertex indices per triangle
    float opacity = 1;
    int drawOrder = 0;  // lower draws first; equal ones keep the file's order
    std::vector<KeyedDeformer> deformers;
};

class LayeredModelAsset : public Asset {
public:
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<ModelParameter> parameters;
    /// In the file's order (which is the order of the model's drawable objects).
    std::vector<DrawableDef> drawables;

    /// Index of the parameter with that id, or -1.
    int parameterIndex(std::string_view id) const;
    /// Drawable indices in drawing order (draw order, then the file's order).
    const std::vector<size_t>& drawingSequence() const { return drawingSequence_; }
    /// Computes drawingSequence from the drawables; the loader calls it.
    void sortDrawables();

private:
    std::vector<size_t> drawingSequence_;
};

/// Finds a texture named in a model file, given its content path; null with `error` set when
/// it cannot be loaded.
using ModelTextureLoader =
    std::function<std::shared_ptr<Texture>(const std::string& path, std::string& error)>;

/// Reads a model file:
/// {"textures": ["a.png", ...] (beside the file),
///  "parameters": [{"id", "min", "max", "default"}],
///  "drawables": [{"name", "texture", "vertices": [[x, y], ...], "uvs": [[u, v], ...],
///                 "triangles": [[i, j, k], ...], "opacity"?, "drawOrder"?,
///                 "deformers"?: [{"parameter": id, "keys": [{"value", "offsets": [[dx, dy],
///                 ...]}]}]}]}.
/// `textureFolder` is the content path of the file's folder ("models"). An error names the file
/// and the field ("content/models/x.json: drawable 'Arm': deformer 0: key 1: ...").
AssetLoad<LayeredModelAsset> loadLayeredModelAsset(const std::string& file,
                                                   const std::string& textureFolder,
                                                   const ModelTextureLoader& loadTexture);
/// The same from text already read (`file` names it in errors).
AssetLoad<LayeredModelAsset> parseLayeredModelAsset(const std::string& text,
                                                    const std::string& file,
                                                    const std::string& textureFolder,
                                                    const ModelTextureLoader& loadTexture);

}  // namespace engine
