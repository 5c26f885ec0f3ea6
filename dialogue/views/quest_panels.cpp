/*
 * Draws quest items as rows for the quest log and the quest tracker. Each panel attaches itself as
 * the view of its window or tracker in onCreate, and the show and hide calls it then receives end
 * in the shared showList and hideList. The rows are rebuilt from the items on each showList, so no
 * row state carries over from one list to the next.
 */
#include "dialogue/views/quest_panels.h"

#include "dialogue/quest_log_window.h"
#include "dialogue/quest_tracker.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/text.h"

namespace dialogue {

// An active "Find the key" followed by a successful "Open the door" gives "- Find the key", a line
// break, then "+ Open the door".
std::string QuestRow::entryLines(const QuestLogItem& item) {
    std::string out;
    for (const QuestLogEntryItem& e : item.entries) {
        const char* mark = e.state == QuestState::Active    ? "- "
                           : e.state == QuestState::Success ? "+ "
                           : e.state == QuestState::Failure ? "x "
                                                            : "~ ";
        // The break goes before each entry but the first, so the text has no trailing empty line
        // and a quest without entries gives an empty string.
        if (!out.empty()) out += '\n';
        out += mark + e.text;
    }
    return out;
}

void QuestRow::show(const QuestLogItem& item) {
    if (engine::Text* t = title.get()) t->text = item.title.empty() ? item.name : item.title;
    if (engine::Text* t = description.get()) t->text = item.description;
    if (engine::Text* t = entries.get()) t->text = entryLines(item);
}

engine::SceneObject& QuestListPanel::makePlainRow(engine::SceneObject& parent) {
    engine::SceneObject& row = scene().createObject("Quest", &parent);
    auto* box = row.addComponent<engine::RectBox>();
    box->setAnchors({0, 1}, {1, 1});
    // With the pivot at the top edge (y 1), the distance RowList adds from the anchored point to
    // the top is 0, so plain rows stack directly by their height.
    box->setPivot({0.5f, 1});
    box->setSizeDelta({0, rowHeight});
    auto* text = row.addComponent<engine::Text>();
    text->fontSize = fontSize;
    text->raycastTarget = false;
    return row;
}

void QuestListPanel::showList(const std::vector<QuestLogItem>& quests) {
    // The old rows must go first, as RowList only appends and would otherwise show the new quests
    // below the previous ones.
    rows_.clear();
    if (engine::SceneObject* p = panel.get()) p->setActive(true);
    if (engine::SceneObject* notice = emptyNotice.get()) notice->setActive(quests.empty());
    for (const QuestLogItem& item : quests) {
        engine::SceneObject* row =
            rows_.add(*this, questTemplate.get(), gameObject(),
                      [this](engine::SceneObject& parent) -> engine::SceneObject& {
                          return makePlainRow(parent);
                      });
        // RowList has already logged the reason; the remaining quests are still tried.
        if (!row) continue;
        if (auto* questRow = row->getComponent<QuestRow>()) {
            questRow->show(item);
        } else if (auto* text = row->getComponentInChildren<engine::Text>(true)) {
            // Without a QuestRow a single text carries everything but the description: title "Lost
            // cat" with one active entry "Ask around" becomes "Lost cat", a line break and "- Ask
            // around".
            std::string lines = QuestRow::entryLines(item);
            text->text = (item.title.empty() ? item.name : item.title) +
                         (lines.empty() ? std::string() : "\n" + lines);
        }
    }
}

void QuestListPanel::hideList() {
    rows_.clear();
    // The notice is a reference of its own and need not lie under the panel, so it is hidden
    // separately.
    if (engine::SceneObject* notice = emptyNotice.get()) notice->setActive(false);
    if (engine::SceneObject* p = panel.get()) p->setActive(false);
}

void QuestLogPanel::showQuests(const std::vector<QuestLogItem>& quests, bool completed) {
    if (engine::SceneObject* h = completedHeading.get()) h->setActive(completed);
    if (engine::SceneObject* h = activeHeading.get()) h->setActive(!completed);
    showList(quests);
}

void QuestLogPanel::hideQuests() {
    hideList();
}

void QuestLogPanel::onCreate() {
    // An assigned window wins over one on the same object. With neither, the panel stays
    // unattached and only the warning tells of it.
    QuestLogWindow* w = window.get();
    if (!w) w = gameObject().getComponent<QuestLogWindow>();
    if (!w) {
        engine::Log::warning("QuestLogPanel on '{}': no quest log window to draw",
                             gameObject().name());
        return;
    }
    w->setView(this);
}

void QuestTrackerPanel::showTracked(const std::vector<QuestLogItem>& quests) {
    showList(quests);
}

void QuestTrackerPanel::hideTracked() {
    hideList();
}

void QuestTrackerPanel::onCreate() {
    QuestTracker* t = tracker.get();
    if (!t) t = gameObject().getComponent<QuestTracker>();
    if (!t) {
        engine::Log::warning("QuestTrackerPanel on '{}': no quest tracker to draw",
                             gameObject().name());
        return;
    }
    // The tracker calls showTracked and hideTracked through this pointer.
    t->setView(this);
}

}  // namespace dialogue
