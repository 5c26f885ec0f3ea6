// VisiableText: a world-space text that fades in as the hero comes close to the centre of the
// object's circle, while a reference sprite is shown and no conversation runs.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class CircleCollider;
class SceneObject;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

/// Needs a circle collider on its own object (made a trigger on creation). Either of the
/// hero's colliders sets `playerInside` on entry and clears it on exit, so the first to leave
/// hides the text; the alpha is worked out on every step that any collider stays inside.
class VisiableText : public engine::Component {
public:
    /// The text shows only while this sprite's alpha is at least 0.77 and its object is active.
    engine::Ref<engine::SpriteRenderer> targetSpriteRenderer;
    /// The world-space text whose alpha is set.
    engine::Ref<engine::Text> targetText;

    /// Whether the hero is inside now.
    bool isPlayerInside() const { return playerInside; }

    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void setTextAlpha(float alpha);
    bool conversationActive() const;

    engine::Ref<engine::CircleCollider> triggerArea;
    engine::Ref<engine::SceneObject> playerTransform;
    bool playerInside = false;
};

}  // namespace game
