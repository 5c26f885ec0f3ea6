// LinkCollider2D: a link box for a text drawn in the world, a 2D box collider on its object.
#pragma once

#include "engine/core/object.h"
#include "game/ui/link_object.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// Clicks when a pointer button is pressed on the collider; enter and exit follow the pointer.
/// Needs a BoxCollider on its object (added with it).
class LinkCollider2D : public LinkObject {
public:
    engine::Ref<engine::BoxCollider> box;

    void Initialize(const CharInfo& charInfo, LinkController& controller, const std::string& name,
                    const Link& link, const engine::Event<>& onEnter,
                    const engine::Event<>& onExit) override;
    void Encapsulate(const CharInfo& charInfo) override;

    void onPointerDown(const engine::PointerEvent&) override { OnClick(); }
    void onPointerEnter(const engine::PointerEvent&) override { OnEnter(); }
    void onPointerExit(const engine::PointerEvent&) override { OnExit(); }

protected:
    /// The object stands at the box's min; the collider spans min to max.
    void place() override;
};

}  // namespace game
