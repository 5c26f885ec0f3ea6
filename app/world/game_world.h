// GameWorld: one call that assembles the whole game — engine, content, data folder, settings,
// platform, scene manager, every frame system and service, every component type and asset
// loader, the dialogue runtime with its links and the use test — and takes it down again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {
class AnimationSystem;
class AssetCache;
class AudioSystem;
class DataFolder;
class Engine;
class InputSystem;
class PhysicsSystem;
class Platform;
class RenderDevice;
class SceneManager;
class SceneRenderer;
class SettingsStore;
class UiSystem;
}  // namespace engine
namespace dialogue {
class Runtime;
class SaveSystem;
}  // namespace dialogue
namespace game {
class EngineSceneBridge;
}

namespace app {

/// What a world is built with; the defaults suit tests and tools (nothing reaches the desktop).
struct WorldOptions {
    /// The content folder (build list, scenes, assets, dialogue database).
    std::filesystem::path contentDir = "content";
    /// Settings, saved games, screenshots; empty: the user's data directory.
    std::filesystem::path dataDir;
    /// Draw into a window (when a display is there) instead of the headless target.
    bool window = false;
    /// Play through the sound card instead of the null sink that mixes once per frame.
    bool audioDevice = false;
    /// Mix rate of the audio system.
    int audioSampleRate = 48000;
    /// Quit requests and web addresses go to the desktop instead of only being logged.
    bool desktop = false;
    /// Write the log to "adventure.log" in the data folder.
    bool logToDataFolder = false;
    /// Seed of the engine's random numbers.
    std::uint64_t seed = 1;
};

class GameWorld {
public:
    explicit GameWorld(const WorldOptions& options = {});
    /// Takes the world down (see shutdown()).
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    /// The orderly end: the scene goes while every system is still there, then the systems,
    /// the dialogue links and the save system; the settings are saved last. Runs once.
    void shutdown();

    const WorldOptions& options() const;
    engine::Engine& engine();
    engine::AssetCache& assets();
    engine::DataFolder& dataFolder();
    engine::SettingsStore& settings();
    engine::Platform& platform();
    engine::SceneManager& scenes();
    /// The window or the headless target every frame is drawn into.
    engine::RenderDevice& renderDevice();
    engine::SceneRenderer& renderer();
    engine::InputSystem& input();
    engine::UiSystem& ui();
    engine::PhysicsSystem& physics();
    engine::AudioSystem& audio();
    engine::AnimationSystem& animation();
    dialogue::Runtime& dialogue();
    dialogue::SaveSystem& saves();
    game::EngineSceneBridge& bridge();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace app
