// SceneManager: the build list, asynchronous scene loads by build index, the active scene's
// name and the scene-loaded notification.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/scene/asset_cache.h"
#include "engine/scene/platform.h"
#include "engine/scene/scene_loader.h"

namespace engine {

/// A pending load; `isDone` turns true at the end of the frame in which the scene switched.
struct AsyncLoad {
    int buildIndex = -1;
    bool isDone = false;
    float progress = 0;
};

class SceneManager {
public:
    SceneManager(Engine& engine, AssetCache& assets, Platform& platform);
    ~SceneManager();

    /// Reads the build list (a JSON object {"scenes": ["scenes/a.json", ...]}).
    bool loadBuildList(const std::filesystem::path& file);
    void setBuildList(std::vector<std::string> scenePaths) { buildList_ = std::move(scenePaths); }
    const std::vector<std::string>& buildList() const { return buildList_; }

    /// Loads a scene now (start-up and tests); false with a logged error when it fails.
    bool loadScene(int buildIndex);
    /// Starts a load that completes on a later frame and switches scenes at the end of that
    /// frame; requests queue, each completing a frame after the one before.
    std::shared_ptr<AsyncLoad> loadSceneAsync(int buildIndex);
    bool loadPending() const { return !pending_.empty(); }

    /// The active scene's name ("" when none).
    std::string activeSceneName() const;
    int activeSceneIndex() const;
    /// Raised after a scene switched, after its components' onSceneLoaded.
    Event<Scene&> sceneLoaded;

    Platform& platform() { return platform_; }
    SceneLoader& loader() { return loader_; }
    AssetCache& assets() { return assets_; }

private:
    void endOfFrame();
    bool switchTo(int buildIndex);

    Engine& engine_;
    AssetCache& assets_;
    Platform& platform_;
    SceneLoader loader_;
    std::vector<std::string> buildList_;
    struct Pending {
        std::shared_ptr<AsyncLoad> op;
        uint64_t requestedFrame;
    };
    std::deque<Pending> pending_;
    uint64_t lastCompletedFrame_ = 0;
};

}  // namespace engine
