// MainMenuFix: switches the dialogue layer's quest-log hotkey off and hides its quest tracker in
// the "Main Menu" scene, and switches them on and shows them in any other scene.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace dialogue {
class QuestLogHotkey;
class QuestTracker;
}  // namespace dialogue

namespace game {

class MainMenuFix : public engine::Component {
public:
    /// The menu scene's exact name.
    static constexpr const char* kMenuScene = "Main Menu";

    /// Adapts the first hotkey and the first tracker of the scene to it; with either missing
    /// nothing changes.
    void MenuFix();

    /// Runs MenuFix once.
    void onCreate() override { MenuFix(); }

private:
    engine::Ref<dialogue::QuestLogHotkey> pref1;
    engine::Ref<dialogue::QuestTracker> pref2;
};

}  // namespace game
