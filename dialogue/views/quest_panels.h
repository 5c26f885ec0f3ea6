// The quest log window and the quest tracker drawn over the UI toolkit.
#pragma once

#include <string>
#include <vector>

#include "dialogue/quest_log_view.h"
#include "dialogue/views/row_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace dialogue {

class QuestLogWindow;
class QuestTracker;

/// One quest's row: its title, description and entries (one per line; finished entries are
/// marked by state). Put it on the row template of a quest panel; each field is optional.
class QuestRow : public engine::Component {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> entries;

    /// Fills the texts from the item (a quest without a title shows its name).
    void show(const QuestLogItem& item);
    /// The entries as one text: "- text" for active ones, "+ text" for successes, "x text" for
    /// failures, "~ text" for the rest.
    static std::string entryLines(const QuestLogItem& item);
};

/// Shared by the two panels: rows of quests copied from `questTemplate` (carrying a QuestRow,
/// else its first Text shows the title) under the template's parent, or plain text rows under
/// this object; `emptyNotice` is shown instead when there is nothing to list.
class QuestListPanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> panel;  ///< shown with the list (optional)
    engine::Ref<engine::SceneObject> questTemplate;
    engine::Ref<engine::SceneObject> emptyNotice;
    float rowHeight = 60;  ///< plain rows
    float fontSize = 20;

    /// The quest rows shown, in order.
    std::vector<engine::SceneObject*> questRows() const { return rows_.rows(); }

protected:
    void showList(const std::vector<QuestLogItem>& quests);
    void hideList();

private:
    engine::SceneObject& makePlainRow(engine::SceneObject& parent);
    RowList rows_;
};

/// Draws a QuestLogWindow (`window`, else the one on this object): it attaches itself when
/// created.
class QuestLogPanel : public QuestListPanel, public QuestLogView {
public:
    engine::Ref<QuestLogWindow> window;
    /// Shown while the completed quests are listed (optional), e.g. a heading.
    engine::Ref<engine::SceneObject> completedHeading;
    /// Shown while the active quests are listed (optional).
    engine::Ref<engine::SceneObject> activeHeading;

    void showQuests(const std::vector<QuestLogItem>& quests, bool completed) override;
    void hideQuests() override;

    void onCreate() override;
};

/// Draws a QuestTracker (`tracker`, else the one on this object) the same way.
class QuestTrackerPanel : public QuestListPanel, public QuestTrackerView {
public:
    engine::Ref<QuestTracker> tracker;

    void showTracked(const std::vector<QuestLogItem>& quests) override;
    void hideTracked() override;

    void onCreate() override;
};

}  // namespace dialogue
