// LinkObjectUI: a link box for a text drawn on a canvas, a fully transparent UI image.
#pragma once

#include "engine/core/object.h"
#include "game/ui/link_object.h"

namespace engine {
class RectBox;
class UiImage;
}  // namespace engine

namespace game {

/// Clicks on a UI click (press and release on the box); enter and exit follow the pointer.
/// Needs a RectBox and a UI image on its object (added with it); the image is drawn with
/// colour (0, 0, 0, 0) and still takes pointer hits.
class LinkObjectUI : public LinkObject {
public:
    engine::Ref<engine::RectBox> tr;
    engine::Ref<engine::UiImage> image;

    void Initialize(const CharInfo& charInfo, LinkController& controller, const std::string& name,
                    const Link& link, const engine::Event<>& onEnter,
                    const engine::Event<>& onExit) override;
    void Encapsulate(const CharInfo& charInfo) override;

    void onPointerClick(const engine::PointerEvent&) override { OnClick(); }
    void onPointerEnter(const engine::PointerEvent&) override { OnEnter(); }
    void onPointerExit(const engine::PointerEvent&) override { OnExit(); }

protected:
    /// The object stands at the box's centre; the rectangle has the box's size.
    void place() override;
};

}  // namespace game
