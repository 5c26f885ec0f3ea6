/*
 * Records which bench was used and then brings up the save panel, reaching it through the scene's
 * CustomSaveInfo; both entry points end in the same code.
 */
#include "game/ui/custom_bench_example.h"

#include "dialogue/menu_panel.h"
#include "dialogue/runtime.h"
#include "dialogue/save_slot_panel.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "game/ui/custom_save_info.h"

namespace game {

void CustomBenchExample::onUse(engine::SceneObject& user) { OnUse(&user); }

void CustomBenchExample::OnUse(engine::SceneObject* /*user*/) {
    // The name is written before the panel opens, so it is already current while the player saves.
    // A missing runtime only warns, and the panel can still open.
    if (auto* runtime = services().get<dialogue::Runtime>())
        runtime->variables().setText("BenchImageName", gameObject().name());
    else
        engine::Log::warning("CustomBenchExample on '{}': no dialogue runtime for BenchImageName",
                             gameObject().name());
    CustomSaveInfo* info = scene().findFirst<CustomSaveInfo>();
    if (!info) return;
    if (dialogue::SaveSlotPanel* save = info->saveGamePanel.get())
        if (dialogue::MenuPanel* panel = save->uiPanel()) panel->open();
}

}  // namespace game
