// Dark: the room fade zone. The hero entering switches a virtual camera on and fades one group
// of sprites in and another out; leaving reverses both. Scene events call the fades too.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Reacts to both of the hero's colliders. Each fade is a routine owned by the zone that moves
/// one sprite's alpha by at most 4 per second of frame time, once per rendered frame (a fade
/// started from a trigger makes its first pass with the physics step).
class Dark : public engine::Component {
public:
    /// Switched on while the hero is inside, off when it leaves.
    engine::Ref<engine::SceneObject> virtualCamera;
    /// Faded in on entry and out on exit.
    engine::Ref<engine::SceneObject> Show;
    /// Faded out on entry and in on exit.
    engine::Ref<engine::SceneObject> Hide;
    /// Raised each time one sprite's fade ends.
    engine::Event<> DarkTransEnd;

    /// The entry reaction without the tag test and without stopping the fades that run.
    void StartMyRoutine();
    /// Activates `obj` and fades its sprites in; nothing when unset.
    void FadeInObject(engine::SceneObject* obj);
    /// Fades the sprites of `obj` out (the object stays active); nothing when unset.
    void FadeOutObject(engine::SceneObject* obj);

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void enterReaction();
    void fadeObject(engine::SceneObject& obj, bool in);
    engine::Routine fade(engine::Ref<engine::SpriteRenderer> sprite, bool in);
};

}  // namespace game
