// MainMenu: the menu scene's buttons: play stores the hero's start position, fades and loads
// the game scene by build index; exit quits.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/shared/vector_value.h"

namespace engine {
class SceneObject;
}

namespace game {

class MainMenu : public engine::Component {
public:
    /// Build-list index of the scene that play loads.
    int _indexScene = 0;
    /// The hero's start position in that scene.
    engine::Vec2 playerPos;
    /// The shared start-position record; the game scene's player controller refers to it too.
    std::shared_ptr<VectorValue> playerStorage;
    /// Name of the fader template (content/templates/<name>.json); its animation controller has
    /// a state "FadeIn". Empty: no fader.
    std::string _sceneFader;
    /// Seconds of game time between starting the fade and starting the load.
    float _fadeWait = 0;

    /// Shows a fader copy for 2 seconds when the menu opens.
    void onCreate() override;

    /// Stores `playerPos` as the start position and starts the fade-and-load routine.
    void PlayGame();
    /// Quits the application.
    void ExitGame();

private:
    /// Fades, waits `_fadeWait` game seconds, loads the scene and waits until it is done.
    engine::Routine SceneLoad();
    /// A copy of the fader template at the world origin, or null (no fader, or it failed).
    engine::SceneObject* makeFader();
};

}  // namespace game
