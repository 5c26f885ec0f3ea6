// The quest tracker: the on-screen list of active quests and their active entries.
#pragma once

#include <memory>
#include <vector>

#include "dialogue/quest_log_view.h"
#include "engine/core/component.h"

namespace dialogue {

/// Tracks the quests in state Active or ReturnToNPC (by name, ordinal order) with their Active
/// entries. While shown and running it refreshes its view when that list changes.
class QuestTracker : public engine::Component {
public:
    /// Shown at the start (scene data), then whether it is shown.
    bool visible = true;

    bool isVisible() const { return visible; }
    void show();
    void hide();

    /// What the tracker lists now.
    std::vector<QuestLogItem> tracked() const;

    /// The view that draws the tracker; null: none. A destroyed view is never called.
    void setView(QuestTrackerView* view);

    void onStart() override;
    void onFrame() override;

private:
    QuestTrackerView* liveView() const;
    void refresh(bool force);

    std::vector<QuestLogItem> shown_;
    bool drawn_ = false;  // the view has been given `shown_`
    QuestTrackerView* view_ = nullptr;
    std::weak_ptr<const void> viewAlive_;
};

}  // namespace dialogue
