// Image and RawImage: UI graphics showing a sprite (with fill) or a texture region.
#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical };

/// A sprite stretched ("Image" in scene files; engine::Image is the render layer's pixel
/// block) over the rectangle (plain colour without one). A horizontal or vertical
/// fill shows the first `fillAmount` of it from the left or bottom (`fillFromEnd`: right or top).
class UiImage : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    bool fillFromEnd = false;

    void buildQuads(std::vector<UiQuad>& out) override;
};

/// A texture region (`uvRect`, normalised from the lower-left) stretched over the rectangle.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void buildQuads(std::vector<UiQuad>& out) override;
};

template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<const char*, FillMethod> names[] = {
        {"None", FillMethod::None},
        {"Horizontal", FillMethod::Horizontal},
        {"Vertical", FillMethod::Vertical}};
};

}  // namespace engine
