// GameHost: one run of the game — the world built from the command line's options, the start
// scene, the authoring commands and the orderly end.
#pragma once

#include <filesystem>
#include <string>

#include "app/options.h"
#include "app/registration.h"
#include "app/world/game_world.h"
// The types the accessors below hand out, so a caller can use what it gets.
#include "dialogue/runtime.h"
#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/render/render_device.h"
#include "engine/scene/asset_cache.h"
#include "engine/scene/platform.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"

namespace app {

class GameHost {
public:
    explicit GameHost(const Options& options);

    /// Loads the build list and the start scene; false when the content cannot be used.
    bool start();
    /// Runs the authoring command of the options; false when it failed.
    bool author();
    /// Runs one frame of `dt` unscaled seconds.
    void frame(float dt) { world_.engine().runFrame(dt); }
    bool quitRequested() { return world_.platform().quitRequested(); }
    /// The orderly end of a run: the settings store is saved.
    void shutdown() { world_.shutdown(); }

    GameWorld& world() { return world_; }
    engine::Engine& engine() { return world_.engine(); }
    /// The window or the headless target every frame is drawn into.
    engine::RenderDevice& renderDevice() { return world_.renderDevice(); }
    engine::SceneManager& scenes() { return world_.scenes(); }
    /// The content's assets, loaded once per run.
    engine::AssetCache& assets() { return world_.assets(); }
    engine::InputSystem& input() { return world_.input(); }
    engine::UiSystem& ui() { return world_.ui(); }
    dialogue::Runtime& dialogue() { return world_.dialogue(); }

private:
    Options options_;
    GameWorld world_;
};

/// The world a run of the game plays in: a window, the sound card and the desktop unless
/// headless, the log in the data folder.
WorldOptions worldOptionsFor(const Options& options);

/// The content folder: the option, else ./content, else beside the executable's source tree.
std::filesystem::path findContentDir(const std::string& option, const char* argv0);

}  // namespace app
