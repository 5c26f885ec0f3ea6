// LayeredModel: a layered 2D model in the scene — one child object per drawable, parameters
// posed each frame, and the deformed meshes drawn on the model's sorting layer.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/layered/model_asset.h"
#include "engine/layered/model_drawable.h"
#include "engine/render/draw_source.h"

namespace engine {

/// Parameter values live for one frame: the first read or write in a frame starts every
/// parameter from its default, so what animation tracks (step 5) and look-at controllers
/// (step 6) set that frame is what the render step draws, and nothing piles up across frames.
/// Values are kept inside each parameter's min..max.
///
/// When created, the model adopts the children named after its drawables that carry a
/// ModelDrawable (a copy of a model brings its own) and makes the missing ones, in the file's
/// order, each with a ModelDrawable and a ModelRenderer holding the model's texture at the
/// drawable's index. A drawable is drawn while its object is active and its renderer enabled,
/// at its object's transform.
class LayeredModel : public Component, public DrawSource {
public:
    std::shared_ptr<LayeredModelAsset> model;
    /// Id of the sorting layer every drawable is drawn on (see SortingLayers).
    int sortingLayerId = 0;
    /// Order inside the layer, shared by every drawable; the model's own draw order decides
    /// among its drawables.
    int sortingOrder = 0;

    /// The drawable components in the file's order (a destroyed one reads as null).
    const std::vector<Ref<ModelDrawable>>& drawables() const { return drawables_; }
    size_t drawableCount() const { return drawables_.size(); }

    /// The value this frame; an unknown id reads 0 (warned once per id).
    float parameter(std::string_view id) const;
    /// Sets a parameter, clamped to its range; false for an unknown id (warned once per id).
    bool setParameter(std::string_view id, float value);
    /// Adds to a parameter, clamped to its range; false for an unknown id (warned once per id).
    bool addParameter(std::string_view id, float delta);
    /// Every parameter's value this frame, in the model's order.
    std::span<const float> parameterValues() const;

    /// The drawable's vertices deformed by this frame's values, in model space.
    std::vector<Vec2> deformedVertices(size_t drawable) const;

    void onCreate() override;
    /// Appends one mesh per drawn drawable, in the model's drawing order.
    void appendDraws(FrameContent& out) const override;

private:
    int indexOf(std::string_view id) const;
    std::vector<float>& frameValues() const;

    std::vector<Ref<ModelDrawable>> drawables_;
    std::shared_ptr<LayeredModelAsset> built_;  // the asset the drawables were made for
    mutable std::vector<float> values_;
    mutable uint64_t valuesFrame_ = ~uint64_t{0};
    mutable std::vector<Vec2> scratch_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
