// The quest-log hotkey: a key or button that opens and closes the quest log window.
#pragma once

#include <string>

#include "dialogue/quest_log_window.h"
#include "engine/core/component.h"
#include "engine/input/key.h"

namespace dialogue {

/// Each frame while enabled: when `key` went down, or the button `buttonName` went down through
/// the input layer's replaceable query, the window is toggled. Input disabled: nothing.
class QuestLogHotkey : public engine::Component {
public:
    /// Key::None: no key.
    engine::Key key = engine::Key::J;
    /// Empty: no button.
    std::string buttonName;
    /// The window to toggle; empty: the first in the scene (inactive objects included).
    engine::Ref<QuestLogWindow> window;

    /// The window in use, or null.
    QuestLogWindow* questLogWindow() const;

    void onFrame() override;
};

}  // namespace dialogue
