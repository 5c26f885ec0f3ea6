// GameHost: everything one run of the game owns — engine, content, data folder, settings,
// platform, scene manager and the engine services — set up in dependency order.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/camera_pointer_to_world.h"
#include "app/input_pointer_source.h"
#include "app/options.h"
#include "app/touch_controls_switch.h"
#include "app/ui_draw_pass.h"
#include "dialogue/engine_link.h"
#include "dialogue/runtime.h"
#include "dialogue/save_system.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/input/input_frame_system.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/render_device.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/asset_cache.h"
#include "engine/scene/platform.h"
#include "engine/scene/scene_manager.h"
#include "engine/settings/data_folder.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_system.h"
#include "game/shared/engine_scene_bridge.h"

namespace app {

class GameHost {
public:
    explicit GameHost(const Options& options);
    ~GameHost();

    /// Loads the build list and the start scene; false when the content cannot be used.
    bool start();
    /// The authoring command that runs the edit pass instead of a method.
    static constexpr const char* kEditPassCommand = "edit-pass";
    /// Runs the authoring command of the options; false when it failed.
    bool author();
    /// Runs one frame of `dt` unscaled seconds.
    void frame(float dt) { engine_.runFrame(dt); }
    bool quitRequested() const { return platform_->quitRequested(); }
    /// The orderly end of a run: the settings store is saved.
    void shutdown();

    engine::Engine& engine() { return engine_; }
    /// The window or the headless target every frame is drawn into.
    engine::RenderDevice& renderDevice() { return *device_; }
    engine::SceneManager& scenes() { return *scenes_; }
    /// The content's assets, loaded once per run.
    engine::AssetCache& assets() { return assets_; }
    engine::InputSystem& input() { return input_; }
    engine::UiSystem& ui() { return ui_; }
    dialogue::Runtime& dialogue() { return dialogue_; }

private:
    Options options_;
    engine::Engine engine_;
    engine::DataFolder dataFolder_;
    std::unique_ptr<engine::SettingsStore> settings_;
    engine::AssetCache assets_;
    std::unique_ptr<engine::Platform> platform_;
    std::unique_ptr<engine::SceneManager> scenes_;
    std::unique_ptr<engine::RenderDevice> device_;
    std::unique_ptr<engine::SceneRenderer> renderer_;
    std::unique_ptr<UiDrawPass> uiDraw_;
    engine::InputSystem input_;
    std::unique_ptr<engine::InputFrameSystem> inputSystem_;
    std::unique_ptr<TouchControlsSwitch> touchSwitch_;
    std::unique_ptr<InputPointerSource> pointers_;
    engine::UiSystem ui_;
    engine::PhysicsSystem physics_;
    CameraPointerSystem cameraPointers_;
    std::unique_ptr<engine::AudioSystem> audio_;
    dialogue::Runtime dialogue_;
    std::unique_ptr<dialogue::EngineLink> dialogueLink_;
    std::unique_ptr<dialogue::SaveSystem> saves_;
    std::unique_ptr<game::EngineSceneBridge> bridge_;
    std::unique_ptr<engine::AnimationSystem> animation_;
    bool shutDown_ = false;
};

/// The content folder: the option, else ./content, else beside the executable's source tree.
std::filesystem::path findContentDir(const std::string& option, const char* argv0);

/// Registers every component type of every module with the registry.
void registerAllTypes(engine::ComponentRegistry& registry);

}  // namespace app
