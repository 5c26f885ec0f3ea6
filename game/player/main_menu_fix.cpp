#include "game/player/main_menu_fix.h"

#include "dialogue/quest_log_hotkey.h"
#include "dialogue/quest_tracker.h"
#include "engine/core/scene.h"
#include "engine/core/services.h"
#include "engine/scene/scene_manager.h"

namespace game {

void MainMenuFix::MenuFix() {
    pref1 = scene().findFirst<dialogue::QuestLogHotkey>();
    pref2 = scene().findFirst<dialogue::QuestTracker>();
    auto* scenes = services().get<engine::SceneManager>();
    const std::string active = scenes ? scenes->activeSceneName() : scene().name();
    const bool inMenu = active == kMenuScene;  // exactly: case and spacing count
    if (!pref1 || !pref2) return;
    pref1->setEnabled(!inMenu);
    if (inMenu) {
        pref2->hide();
    } else {
        pref2->show();
    }
}

}  // namespace game
