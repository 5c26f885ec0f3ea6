/*
 * Builds a fresh list of quests from the runtime and hands it to the view when it differs from the
 * list last kept. Opening, switching lists and setting a view force a redraw, while the per-frame
 * refresh relies on the comparison. The list builder and the runtime lookup are free functions, so
 * other components can use them.
 */
#include "dialogue/quest_log_window.h"

#include "dialogue/runtime.h"
#include "engine/core/services.h"

namespace dialogue {

Runtime* runtimeFor(const engine::Component& component) {
    if (auto* r = component.services().get<Runtime>()) return r;
    return Runtime::current();
}

std::vector<QuestLogItem> questItems(Runtime& runtime, int states, int entryStates) {
    std::vector<QuestLogItem> out;
    const QuestLog& log = runtime.quests();
    const std::string& language = runtime.language();
    for (const std::string& name : log.questsInState(states)) {
        QuestLogItem item;
        item.name = name;
        item.title = log.title(name, language);
        item.description = log.description(name, language);
        item.state = log.state(name);
        int count = log.entryCount(name);
        for (int e = 1; e <= count; ++e) {
            QuestState s = log.entryState(name, e);
            // Skipped entries keep their place in the numbering: if entry 2 is filtered out, the
            // item lists entries 1 and 3.
            if (!(static_cast<int>(s) & entryStates)) continue;
            item.entries.push_back({e, log.entryText(name, e, language), s});
        }
        out.push_back(std::move(item));
    }
    return out;
}

namespace {
constexpr int kActive =
    static_cast<int>(QuestState::Active) | static_cast<int>(QuestState::ReturnToNPC);
constexpr int kCompleted =
    static_cast<int>(QuestState::Success) | static_cast<int>(QuestState::Failure);
// Every bit except Unassigned's, so an entry in any other state passes.
constexpr int kShownEntries = ~static_cast<int>(QuestState::Unassigned);
}  // namespace

std::vector<QuestLogItem> QuestLogWindow::quests() const {
    Runtime* runtime = runtimeFor(*this);
    if (!runtime) return {};
    return questItems(*runtime, completed_ ? kCompleted : kActive, kShownEntries);
}

// The raw pointer may outlive its view, so the token is checked before the pointer is handed out.
QuestLogView* QuestLogWindow::liveView() const {
    return view_ && !viewAlive_.expired() ? view_ : nullptr;
}

void QuestLogWindow::setView(QuestLogView* view) {
    view_ = view;
    viewAlive_ = view ? view->aliveToken() : std::weak_ptr<const void>();
    if (open_) refresh(true);
}

void QuestLogWindow::refresh(bool force) {
    std::vector<QuestLogItem> now = quests();
    // The comparison covers the texts as well as the states, so a language change that alters them
    // also redraws.
    if (!force && now == shown_) return;
    shown_ = std::move(now);
    if (QuestLogView* v = liveView()) v->showQuests(shown_, completed_);
}

void QuestLogWindow::open() {
    if (open_) return;
    open_ = true;
    // Forced, because an empty list equals the cleared one and the view would otherwise not be
    // shown.
    refresh(true);
}

void QuestLogWindow::close() {
    if (!open_) return;
    open_ = false;
    shown_.clear();
    if (QuestLogView* v = liveView()) v->hideQuests();
}

void QuestLogWindow::showActiveQuests() {
    completed_ = false;
    if (open_) refresh(true);
}

void QuestLogWindow::showCompletedQuests() {
    completed_ = true;
    if (open_) refresh(true);
}

void QuestLogWindow::onFrame() {
    if (open_) refresh(false);
}

void QuestLogWindow::onDisable() {
    close();
}

}  // namespace dialogue
