// A speech bubble: a subtitle panel anchored over its speaker, drawn as speech or thought.
#pragma once

#include <memory>

#include "dialogue/dialogue_view.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
class Sprite;
class UiImage;
}  // namespace engine

namespace dialogue {

/// Sits beside a `SubtitlePanel` on the bubble's object, under a canvas. The UI dialogue view
/// shows the lines of `speaker` in this bubble instead of its subtitle panels. While open the
/// bubble follows its speaker: the speaker's world position goes to the screen through the
/// scene's main camera and from there into the bubble's parent rectangle, plus `offset`.
class SpeechBubble : public engine::Component {
public:
    engine::Ref<engine::SceneObject> speaker;  ///< the character this bubble belongs to
    engine::Ref<engine::UiImage> bubbleImage;  ///< the bubble's background (optional)
    std::shared_ptr<engine::Sprite> speechSprite;
    std::shared_ptr<engine::Sprite> thoughtSprite;
    engine::Vec2 offset{0, 0};  ///< in the parent rectangle's units, from the speaker's point
    /// Off: the bubble is never placed by the view (neither when shown nor each frame), so a
    /// game component may place it.
    bool followSpeaker = true;

    /// Whether a line is drawn as a thought: its entry's field "Bubble" is exactly "thought".
    static bool isThought(const Line& line);
    /// Draws the bubble as speech or thought for the line (a missing sprite keeps the image's).
    void applyStyle(const Line& line);
    /// Places the bubble over its speaker now; false (nothing moves) without a speaker, a main
    /// camera or a parent rectangle to place it in.
    bool place();

    void onLateFrame() override;

private:
    bool warnedNoCamera_ = false;
};

}  // namespace dialogue
