// MyShadowTry: the earlier light zone. Its wall shadow stands beside the character, leaning at
// most 20 degrees and growing with distance above the light; its copies face away from the
// character's facing and play the character's own state.
#pragma once

#include "game/effects/shadow_zone.h"

namespace game {

/// On exit the blob's alpha becomes 0 (its red, green and blue kept).
class MyShadowTry : public ShadowZone {
public:
    void ReflexWall(engine::Collider& character, engine::SceneObject& wall) override;

protected:
    void animateCopy(engine::SceneObject& character, engine::AnimationController& copy) override;
    void afterExit(engine::SceneObject* blob) override;
};

}  // namespace game
