/*
 * Fits a 2D box collider to a link's bounds: Initialize attaches the link's data, secures a
 * collider and then takes the first character, and Encapsulate adds further characters.
 */
#include "game/ui/link_collider_2d.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"

namespace game {

void LinkCollider2D::Initialize(const CharInfo& charInfo, LinkController& owner,
                                const std::string& name, const Link& link,
                                const engine::Event<>& enter, const engine::Event<>& exit) {
    attach(owner, name, link, enter, exit);
    engine::BoxCollider* collider = gameObject().getComponent<engine::BoxCollider>();
    if (!collider) collider = gameObject().addComponent<engine::BoxCollider>();
    // Stored before takeFirst, so the handle is already valid for any placing done from there on.
    box = collider;
    takeFirst(charInfo, owner);
}

void LinkCollider2D::Encapsulate(const CharInfo& charInfo) { grow(charInfo); }

void LinkCollider2D::place() {
    t->setLocalPosition(bounds.min);
    const engine::Vec3 size = bounds.size();
    if (engine::BoxCollider* collider = box.get()) {
        collider->setSize({size.x, size.y});
        // The offset is half the size because the object sits at the box's corner, not its centre:
        // bounds from (1, 2) to (5, 4) give size (4, 2) and offset (2, 1).
        collider->setOffset({size.x / 2, size.y / 2});
    }
}

}  // namespace game
