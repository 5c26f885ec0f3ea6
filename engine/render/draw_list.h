// What one frame draws: sprite draws, textured meshes, masks and lights, and the order they are
// drawn in.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera_view.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

/// How a renderer reacts to sprite masks.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// Which point of a renderer is measured along the camera's sort axis.
enum class SpriteSortPoint { Center, Pivot };

/// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty; z is carried along.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, z = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The x/y part of a world matrix.
    static Affine2 fromMatrix(const Mat4& m);
    /// Translation, rotation about z (degrees) and scale.
    static Affine2 trs(Vec3 position, float rotationZ = 0, Vec2 scale = Vec2::one());
};

/// Centre of a rectangle.
inline Vec2 rectCenter(const Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

/// One sprite to draw, resolved from a renderer and its object.
struct SpriteDraw {
    const Sprite* sprite = nullptr;
    /// Sprite space (world units, pivot at the origin) to world.
    Affine2 transform;
    /// The renderer's colour times the material's; alpha outside 0..1 is clamped only when drawn.
    Color color = Color::white();
    /// The material's main texture offset, in whole-texture units (wraps).
    Vec2 textureOffset;
    bool flipX = false;
    bool flipY = false;
    /// Position of the sorting layer in the project list (not its id).
    int layerRank = 0;
    int order = 0;
    /// The world point measured along the camera's sort axis.
    Vec3 sortPoint;
    MaskInteraction mask = MaskInteraction::None;
};

/// A sprite mask: where its sprite's alpha exceeds the cutoff, masked renderers show or hide.
struct MaskDraw {
    const Sprite* sprite = nullptr;
    Affine2 transform;
    float alphaCutoff = 0.2f;
};

enum class LightType { Global, Point };

/// A 2D light. A global light lights every sprite evenly; a point light falls off linearly to
/// nothing at its radius.
struct LightDraw {
    LightType type = LightType::Point;
    Vec2 position;
    Color color = Color::white();
    float intensity = 1;
    float radius = 5;
};

/// One vertex of a textured mesh: world position and texture coordinate (0..1, from the
/// texture's lower-left corner).
struct MeshVertex {
    Vec2 position;
    Vec2 uv;
};

/// A textured triangle mesh. Its vertices and indices live in the frame's shared pools (one
/// allocation for every mesh of the frame); indices count from `firstVertex`.
struct MeshDraw {
    Texture* texture = nullptr;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// Multiplies the texture; alpha is clamped only when drawn.
    Color color = Color::white();
    int layerRank = 0;
    int order = 0;
    Vec3 sortPoint;
};

/// Everything a camera draws in one pass.
struct FrameContent {
    std::vector<SpriteDraw> sprites;
    std::vector<MeshDraw> meshes;
    std::vector<MeshVertex> meshVertices;
    std::vector<int> meshIndices;
    std::vector<MaskDraw> masks;
    std::vector<LightDraw> lights;
    void clear() {
        sprites.clear();
        meshes.clear();
        meshVertices.clear();
        meshIndices.clear();
        masks.clear();
        lights.clear();
    }
};

/// Something a frame draws, by kind and index into its FrameContent list.
struct DrawItem {
    enum class Kind : uint8_t { Sprite, Mesh };
    Kind kind = Kind::Sprite;
    uint32_t index = 0;
    bool operator==(const DrawItem&) const = default;
};

/// World-space bounds of a sprite placed by `transform`, flips included.
Rect spriteWorldBounds(const Sprite& sprite, const Affine2& transform, bool flipX = false,
                       bool flipY = false);

/// Indices of `sprites` in drawing order: sorting layer rank, then order, then far-to-near along
/// the camera's sort axis; equal keys keep the order they were given in.
std::vector<uint32_t> drawOrder(const std::vector<SpriteDraw>& sprites, const CameraView& camera);
/// Sprites and meshes together in drawing order, by the same keys; on equal keys sprites come
/// before meshes and each list keeps its own order.
std::vector<DrawItem> drawOrder(const FrameContent& content, const CameraView& camera);

/// The light reaching a world point: (1, 1, 1) without lights, else the sum of every light's
/// colour times intensity (point lights faded by distance), each channel clamped to 0..1.
Color lightAt(const std::vector<LightDraw>& lights, Vec2 point);

}  // namespace engine
