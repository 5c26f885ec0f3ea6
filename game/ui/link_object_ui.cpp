/*
 * Gives a link box its canvas form: Initialize equips the object with a rectangle and a clear
 * image, and place fits the rectangle to `bounds` each time a character is taken in.
 */
#include "game/ui/link_object_ui.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_box.h"

namespace game {

void LinkObjectUI::Initialize(const CharInfo& charInfo, LinkController& owner,
                              const std::string& name, const Link& link,
                              const engine::Event<>& enter, const engine::Event<>& exit) {
    attach(owner, name, link, enter, exit);
    engine::RectBox* rect = gameObject().getComponent<engine::RectBox>();
    if (!rect) rect = gameObject().addComponent<engine::RectBox>();
    tr = rect;
    engine::UiImage* picture = gameObject().getComponent<engine::UiImage>();
    if (!picture) picture = gameObject().addComponent<engine::UiImage>();
    picture->color = engine::Color::clear();
    image = picture;
    // This comes last because it calls place, which needs the `t` set by attach and the `tr` set
    // above.
    takeFirst(charInfo, owner);
}

void LinkObjectUI::Encapsulate(const CharInfo& charInfo) { grow(charInfo); }

void LinkObjectUI::place() {
    const engine::Vec3 size = bounds.size();
    // A box from (2, 0) with size (4, 1) is centred at (4, 0.5).
    t->setLocalPosition(bounds.min + size / 2);
    if (engine::RectBox* rect = tr.get()) rect->setSizeDelta({size.x, size.y});
}

}  // namespace game
