/*
 * Checks the key and the button each frame and toggles the quest log window; both going down in
 * the same frame still toggle it once.
 */
#include "dialogue/quest_log_hotkey.h"

#include "dialogue/input_layer.h"
#include "engine/core/scene.h"

namespace dialogue {

QuestLogWindow* QuestLogHotkey::questLogWindow() const {
    if (QuestLogWindow* w = window.get()) return w;
    return scene().findFirst<QuestLogWindow>(/*includeInactive=*/true);
}

void QuestLogHotkey::onFrame() {
    bool pressed =
        InputLayer::keyDown(key) || (!buttonName.empty() && InputLayer::isButtonDown(buttonName));
    if (!pressed) return;
    if (QuestLogWindow* w = questLogWindow()) w->toggle();
}

}  // namespace dialogue
