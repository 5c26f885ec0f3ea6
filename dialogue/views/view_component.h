// The base of the dialogue views drawn over the UI toolkit: a scene component that is a view.
#pragma once

#include "dialogue/dialogue_view.h"
#include "engine/core/component.h"

namespace dialogue {

/// A dialogue view that lives in the scene. With `useWhenEnabled` it becomes the view of the
/// conversations started from then on each time it is enabled; each view's
/// `useForConversations` chooses it at any time (a scene event, or the game's code). A
/// conversation keeps the view it started with; when that view is destroyed the runtime falls
/// back to its built-in text view.
class DialogueViewComponent : public engine::Component, public DialogueView {
public:
    /// Become the runtime's view when enabled (scene data).
    bool useWhenEnabled = false;

    /// Whether the runtime's next conversation uses this view.
    bool isCurrentView() const;

    void onEnable() override;

protected:
    /// Makes this the view of the conversations started from now on.
    void makeCurrentView();
};

}  // namespace dialogue
