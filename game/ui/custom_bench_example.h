// CustomBenchExample: a usable save point; using it names it in the dialogue variable
// "BenchImageName" and opens the save panel.
#pragma once

#include "dialogue/interactable.h"
#include "engine/core/component.h"

namespace game {

/// Sits on a usable object (an `Interactable`), which tells it when it is used.
class CustomBenchExample : public engine::Component, public dialogue::UseListener {
public:
    /// Sets "BenchImageName" to this object's name, then opens the save panel of the scene's
    /// CustomSaveInfo (none: no panel opens).
    void onUse(engine::SceneObject& user) override;
    /// The same, for scene events (`user` may be absent).
    void OnUse(engine::SceneObject* user);
};

}  // namespace game
