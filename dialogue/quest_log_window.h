// The quest log window: the list of active or completed quests with their entries.
#pragma once

#include <memory>
#include <vector>

#include "dialogue/quest_log_view.h"
#include "engine/core/component.h"

namespace dialogue {

class Runtime;

/// Lists quests by name (ordinal order): the active ones (Active, ReturnToNPC) or the completed
/// ones (Success, Failure). Each quest shows the entries whose state is not Unassigned. While
/// open it refreshes its view when the list changes. Without a view nothing is drawn; `quests()`
/// still gives the list.
class QuestLogWindow : public engine::Component {
public:
    bool isOpen() const { return open_; }
    void open();
    void close();
    void toggle() { open_ ? close() : open(); }
    /// Which list is shown; switching refreshes an open window.
    void showActiveQuests();
    void showCompletedQuests();
    bool showingCompleted() const { return completed_; }

    /// What the window lists now.
    std::vector<QuestLogItem> quests() const;

    /// The view that draws the window; null: none. A destroyed view is never called.
    void setView(QuestLogView* view);

    void onFrame() override;
    void onDisable() override;

private:
    QuestLogView* liveView() const;
    void refresh(bool force);

    bool open_ = false;
    bool completed_ = false;
    std::vector<QuestLogItem> shown_;
    QuestLogView* view_ = nullptr;
    std::weak_ptr<const void> viewAlive_;
};

/// The runtime a component of the dialogue layer uses: the engine's Runtime service, else the
/// process's current runtime, else null.
Runtime* runtimeFor(const engine::Component& component);

/// The quests in `states` (a bit mask) with their shown entries, in the runtime's language.
std::vector<QuestLogItem> questItems(Runtime& runtime, int states, int entryStates);

}  // namespace dialogue
