/*
 * Picks the bubble sprite anew for each line its own object speaks, so a speech line after a
 * thought brings the default sprite back.
 */
#include "game/ui/bubble_image_manager.h"

#include "dialogue/views/speech_bubble.h"
#include "dialogue/views/view_support.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"

namespace game {

void BubbleImageManager::onConversationLine(const dialogue::Line& line) {
    if (dialogue::sceneObjectOf(*this, line.speaker) != &gameObject()) return;
    engine::UiImage* image = bubblePanel.get();
    if (!image) {
        // The flag limits the warning to one per component, however many lines arrive without a
        // panel.
        if (!warnedNoPanel_)
            engine::Log::warning("{}: bubblePanel is unset; the bubble keeps its sprite",
                                 dialogue::describe(*this, "BubbleImageManager"));
        warnedNoPanel_ = true;
        return;
    }
    image->sprite = dialogue::SpeechBubble::isThought(line) ? thoughtSprite : defaultSprite;
}

}  // namespace game
