/*
 * Rebuilds the list of active quests on each frame while visible and passes it to the view when it
 * has changed or has not been drawn yet.
 */
#include "dialogue/quest_tracker.h"

#include "dialogue/quest_log_window.h"
#include "dialogue/runtime.h"

namespace dialogue {

std::vector<QuestLogItem> QuestTracker::tracked() const {
    Runtime* runtime = runtimeFor(*this);
    if (!runtime) return {};
    return questItems(
        *runtime, static_cast<int>(QuestState::Active) | static_cast<int>(QuestState::ReturnToNPC),
        static_cast<int>(QuestState::Active));
}

QuestTrackerView* QuestTracker::liveView() const {
    return view_ && !viewAlive_.expired() ? view_ : nullptr;
}

void QuestTracker::setView(QuestTrackerView* view) {
    view_ = view;
    viewAlive_ = view ? view->aliveToken() : std::weak_ptr<const void>();
    // A new view has seen nothing, so the next refresh must draw even if the list is unchanged.
    drawn_ = false;
    if (visible) refresh(false);
}

void QuestTracker::refresh(bool force) {
    std::vector<QuestLogItem> now = tracked();
    // An empty list equals the initial one; the drawn flag is what lets that first empty list
    // reach the view.
    if (!force && drawn_ && now == shown_) return;
    shown_ = std::move(now);
    QuestTrackerView* v = liveView();
    drawn_ = v != nullptr;
    if (v) v->showTracked(shown_);
}

void QuestTracker::show() {
    visible = true;
    refresh(true);
}

void QuestTracker::hide() {
    visible = false;
    shown_.clear();
    drawn_ = false;
    if (QuestTrackerView* v = liveView()) v->hideTracked();
}

void QuestTracker::onStart() {
    if (visible) refresh(false);
}

void QuestTracker::onFrame() {
    if (visible) refresh(false);
}

}  // namespace dialogue
