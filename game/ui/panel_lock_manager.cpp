/*
 * Switches canvas groups off around one panel and records in lockedGroups those it switched, which
 * is the list UnlockPanels works from.
 */
#include "game/ui/panel_lock_manager.h"

#include "dialogue/views/view_support.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"

namespace game {

void PanelLockManager::onCreate() {
    refresh();
}

void PanelLockManager::refresh() {
    allGroups.clear();
    for (engine::CanvasGroup* group : scene().findAll<engine::CanvasGroup>(true))
        allGroups.emplace_back(group);
}

void PanelLockManager::LockOtherPanels(engine::SceneObject* currentPanel) {
    // This has to come before the scan: after a lock for A, B is off, and a lock for B would
    // otherwise leave B off and skip the groups already locked.
    if (!lockedGroups.empty()) UnlockPanels();
    if (!currentPanel) {
        engine::Log::warning("{}: LockOtherPanels without a panel locks nothing",
                             dialogue::describe(*this, "PanelLockManager"));
        return;
    }
    // The scan is repeated for each lock so that groups added since creation are covered.
    refresh();
    for (const auto& ref : allGroups) {
        engine::CanvasGroup* group = ref.get();
        if (!group || group->destroyRequested()) continue;
        if (group->transform().isChildOf(currentPanel->transform())) continue;
        if (!group->interactable) continue;
        lockedGroups.push_back(ref);
        group->interactable = false;
    }
}

void PanelLockManager::UnlockPanels() {
    for (const auto& ref : lockedGroups)
        if (engine::CanvasGroup* group = ref.get()) group->interactable = true;
    lockedGroups.clear();
}

}  // namespace game
