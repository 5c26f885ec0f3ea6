/*
 * Turns an image component into at most one textured quad covering its rectangle. Both kinds fall
 * back to the white texture when they have none, leaving just the tint colour.
 */
#include "engine/ui/image.h"

#include "engine/ui/rect_box.h"

namespace engine {

namespace {
void pushQuad(std::vector<UiQuad>& out, std::shared_ptr<Texture> texture, Rect source, Rect area,
              Color color) {
    // An image filled to 0 ends up here and draws nothing.
    if (area.width == 0 || area.height == 0) return;
    out.push_back({std::move(texture), source, {area.x, area.y}, {area.x + area.width, area.y},
                   {area.x, area.y + area.height}, color});
}
}  // namespace

void UiImage::buildQuads(std::vector<UiQuad>& out) {
    Rect area = box().rect();
    std::shared_ptr<Texture> texture = sprite ? sprite->texture() : whiteTexture();
    Rect source = sprite ? sprite->rect() : Rect{0, 0, 1, 1};
    if (fillMethod != FillMethod::None) {
        float f = clamp01(fillAmount);
        if (fillMethod == FillMethod::Horizontal) {
            // Area and source shrink by the same fraction, so the picture is cropped, not
            // squeezed.
            float w = area.width * f, sw = source.width * f;
            if (fillFromEnd) {
                // Must run before the width is overwritten: an area 200 wide at 0.25 moves right
                // by 150 and keeps 50.
                area.x += area.width - w;
                source.x += source.width - sw;
            }
            area.width = w;
            source.width = sw;
        } else {
            float h = area.height * f, sh = source.height * f;
            if (fillFromEnd) {
                area.y += area.height - h;
                source.y += source.height - sh;
            }
            area.height = h;
            source.height = sh;
        }
    }
    pushQuad(out, std::move(texture), source, area, color);
}

void RawImage::buildQuads(std::vector<UiQuad>& out) {
    std::shared_ptr<Texture> t = texture ? texture : whiteTexture();
    // uvRect is in fractions of the texture: x = 0.5 on a texture 64 wide starts at pixel 32.
    // Computed before t is moved away below.
    Rect source{uvRect.x * t->width(), uvRect.y * t->height(), uvRect.width * t->width(),
                uvRect.height * t->height()};
    pushQuad(out, std::move(t), source, box().rect(), color);
}

}  // namespace engine
