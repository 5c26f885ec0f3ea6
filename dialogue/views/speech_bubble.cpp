/*
 * Keeps a bubble over its speaker and gives its image the speech or thought sprite that suits the
 * line. The dialogue view calls applyStyle and then place as it shows a line, and onLateFrame
 * repeats the placing while followSpeaker is set. The words themselves go through the
 * SubtitlePanel on the same object.
 */
#include "dialogue/views/speech_bubble.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_box.h"

namespace dialogue {

bool SpeechBubble::isThought(const Line& line) {
    return line.fieldExists("Bubble") && line.field("Bubble") == "thought";
}

void SpeechBubble::applyStyle(const Line& line) {
    engine::UiImage* image = bubbleImage.get();
    if (!image) return;
    const auto& sprite = isThought(line) ? thoughtSprite : speechSprite;
    if (sprite) image->sprite = sprite;
}

bool SpeechBubble::place() {
    engine::SceneObject* who = speaker.get();
    if (!who) return false;
    engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) {
        // The flag limits this to one warning per bubble, since place runs again on each late
        // frame.
        if (!warnedNoCamera_)
            engine::Log::warning(
                "SpeechBubble on '{}': the scene has no main camera to place it with",
                gameObject().name());
        warnedNoCamera_ = true;
        return false;
    }
    engine::SceneObject* parent = gameObject().parent();
    engine::RectBox* parentBox = parent ? parent->getComponent<engine::RectBox>() : nullptr;
    engine::Canvas* canvas = gameObject().getComponentInParent<engine::Canvas>();
    if (!parentBox || !canvas) return false;
    engine::Vec3 screen = camera->worldToScreenPoint(who->transform().position());
    engine::Vec2 local;
    if (!engine::screenPointToLocalPoint(*parentBox, {screen.x, screen.y},
                                         canvas->rootCanvas().eventCamera(), local))
        return false;
    // With a local point of (40, 10) and an offset of (0, 25) the bubble lands at (40, 35); its
    // own z is kept.
    engine::Vec3 position = transform().localPosition();
    transform().setLocalPosition({local.x + offset.x, local.y + offset.y, position.z});
    return true;
}

void SpeechBubble::onLateFrame() {
    if (followSpeaker) place();
}

}  // namespace dialogue
