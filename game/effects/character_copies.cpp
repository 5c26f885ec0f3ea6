/*
 * Builds a sprite copy of a character and feeds it the original's animation state. Speed and flags
 * go straight across, while facing is read and written by separate functions, so a caller can
 * alter the vector in between.
 */
#include "game/effects/character_copies.h"

#include "engine/animation/animation_controller.h"
#include "engine/animation/sprite_library.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace game::character_copy {

engine::SceneObject& makeChildKeepingWorld(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& copy = parent.scene().createObject(name);
    // Keeping the world pose gives the copy a local offset: under an unrotated, unscaled parent at
    // (3, 2) its local position becomes (-3, -2).
    copy.transform().setParent(&parent.transform(), true);
    return copy;
}

void copySpriteLibrary(const engine::SceneObject& source, engine::SceneObject& copy) {
    const auto* library = source.getComponent<engine::SpriteLibrary>();
    // Without a library on the source, the copy gets neither a library nor a resolver.
    if (!library) return;
    auto* own = copy.addComponent<engine::SpriteLibrary>();
    own->setAsset(library->asset());
    copy.addComponent<engine::SpriteResolver>();
    own->copyFrom(*library);
}

void followSpeedAndFlags(const engine::AnimationController& source,
                         engine::AnimationController& copy, bool isPlayer) {
    copy.setSpeed(source.speed());
    copy.setBool(kMoving, source.getBool(kMoving));
    if (isPlayer) copy.setBool(kDash, source.getBool(kDash));
}

void setFacing(engine::AnimationController& copy, engine::Vec2 value) {
    copy.setFloat(kMoveX, value.x);
    copy.setFloat(kMoveY, value.y);
}

engine::Vec2 facing(const engine::AnimationController& source) {
    return {source.getFloat(kMoveX), source.getFloat(kMoveY)};
}

}  // namespace game::character_copy
