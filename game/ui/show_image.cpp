/*
 * Swaps the sprite of one picture object and drives its animator between two named states. The
 * object is found at start, so calls made before that do nothing, and the sprite and animation
 * parts work independently: lacking one only logs a warning.
 */
#include "game/ui/show_image.h"

#include "engine/animation/animation_controller.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace game {

namespace {

engine::AnimationController* animatorOf(engine::SceneObject& picture) {
    auto* animator = picture.getComponent<engine::AnimationController>();
    if (!animator)
        engine::Log::warning("ShowImage: '{}' has no animation controller", picture.name());
    return animator;
}

}  // namespace

void ShowImage::onStart() { BackImage = scene().find("MyBackgroundImage"); }

// The sprite is replaced before the state check, so a second call while "Show" is active changes
// the picture without restarting the animation.
void ShowImage::ShowImages(std::shared_ptr<engine::Sprite> image) {
    engine::SceneObject* picture = BackImage.get();
    if (!picture) return;
    if (auto* shown = picture->getComponent<engine::UiImage>())
        shown->sprite = std::move(image);
    else
        engine::Log::warning("ShowImage: '{}' has no UI image", picture->name());
    if (auto* animator = animatorOf(*picture); animator && !animator->isInState("Show", 0))
        animator->play("Show");
}

// The sprite stays assigned, so it remains visible while "Hide" plays.
void ShowImage::HideImages() {
    engine::SceneObject* picture = BackImage.get();
    if (!picture) return;
    if (auto* animator = animatorOf(*picture)) animator->play("Hide");
}

}  // namespace game
