// What the quest log window and the quest tracker show, and the view interfaces that draw them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogue/quest_state.h"

namespace dialogue {

struct QuestLogEntryItem {
    int number = 0;  ///< the entry's number (from 1)
    std::string text;
    QuestState state = QuestState::Unassigned;

    bool operator==(const QuestLogEntryItem& other) const = default;
};

/// One quest as the log or the tracker shows it, texts in the current language.
struct QuestLogItem {
    std::string name;
    std::string title;
    std::string description;
    QuestState state = QuestState::Unassigned;
    std::vector<QuestLogEntryItem> entries;

    bool operator==(const QuestLogItem& other) const = default;
};

/// Draws the quest log window (the UI toolkit implements it). Called on the main thread.
class QuestLogView {
public:
    virtual ~QuestLogView() = default;
    /// The window opened, or what it lists changed while open.
    virtual void showQuests(const std::vector<QuestLogItem>& quests, bool completed) = 0;
    /// The window closed.
    virtual void hideQuests() {}

    /// Expires when the view is destroyed, so it is never called after that.
    std::weak_ptr<const void> aliveToken() const { return alive_; }

private:
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

/// Draws the quest tracker (the UI toolkit implements it). Called on the main thread.
class QuestTrackerView {
public:
    virtual ~QuestTrackerView() = default;
    /// The tracker is shown, or what it tracks changed while shown.
    virtual void showTracked(const std::vector<QuestLogItem>& quests) = 0;
    /// The tracker is hidden.
    virtual void hideTracked() {}

    std::weak_ptr<const void> aliveToken() const { return alive_; }

private:
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace dialogue
