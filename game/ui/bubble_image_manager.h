// BubbleImageManager: draws its speaker's bubble as a thought or as speech, line by line.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/shared/engine_scene_bridge.h"

namespace engine {
class Sprite;
class UiImage;
}  // namespace engine

namespace game {

/// Put it on the speaker's object. Where the bubble is also a dialogue speech bubble, leave
/// that bubble's sprites unset so the two do not both choose.
class BubbleImageManager : public engine::Component, public DialogueParticipant {
public:
    /// The bubble whose sprite is set.
    engine::Ref<engine::UiImage> bubblePanel;
    std::shared_ptr<engine::Sprite> defaultSprite;
    std::shared_ptr<engine::Sprite> thoughtSprite;

private:
    /// For this object's own lines: `thoughtSprite` when the entry's field "Bubble" is exactly
    /// "thought", else `defaultSprite`. Other speakers' lines change nothing.
    void onConversationLine(const dialogue::Line& line) override;

    bool warnedNoPanel_ = false;
};

}  // namespace game
