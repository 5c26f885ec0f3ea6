// PanelLockManager: while one UI panel is open, every other panel is non-interactive; closing
// it gives back exactly what was taken.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

namespace game {

/// Holds at most one lock: a new lock first undoes the last. Groups that were already
/// non-interactive are never taken, so they stay so after the unlock; destroyed groups are
/// skipped both ways.
class PanelLockManager : public engine::Component {
public:
    /// Undoes an earlier lock, then makes every interactive canvas group of the scene (inactive
    /// ones included) outside `currentPanel` and its subtree non-interactive. Without a panel
    /// (unset or gone) the earlier lock is undone and nothing is locked, with a warning.
    void LockOtherPanels(engine::SceneObject* currentPanel);
    /// Makes the groups this manager locked interactive again, in the order locked.
    void UnlockPanels();

    /// The groups locked now, in the order locked (destroyed ones read as null).
    const std::vector<engine::Ref<engine::CanvasGroup>>& locked() const { return lockedGroups; }

    void onCreate() override;

private:
    void refresh();

    std::vector<engine::Ref<engine::CanvasGroup>> lockedGroups;
    std::vector<engine::Ref<engine::CanvasGroup>> allGroups;
};

}  // namespace game
