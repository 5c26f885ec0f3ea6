#include "engine/scene/scene_manager.h"

#include "engine/core/log.h"

namespace engine {

SceneManager::SceneManager(Engine& engine, AssetCache& assets, Platform& platform)
    : engine_(engine), assets_(assets), platform_(platform), loader_(engine.registry(), &assets) {
    engine_.setEndOfFrameHook([this] { endOfFrame(); });
}

SceneManager::~SceneManager() { engine_.setEndOfFrameHook(nullptr); }

bool SceneManager::loadBuildList(const std::filesystem::path& file) {
    std::string error;
    auto doc = SceneLoader::readJsonFile(file, error);
    if (!doc) {
        Log::error("{}", error);
        return false;
    }
    if (!doc->is_object() || !(*doc)["scenes"].is_array()) {
        Log::error("'{}': field 'scenes': expected a list of scene paths", file.string());
        return false;
    }
    buildList_.clear();
    for (auto& s : (*doc)["scenes"]) {
        if (!s.is_string()) {
            Log::error("'{}': field 'scenes': every entry must be a path", file.string());
            return false;
        }
        if (!isContentPath(s.get<std::string>())) {
            Log::error("'{}': field 'scenes': '{}' leaves the content folder", file.string(),
                       s.get<std::string>());
            return false;
        }
        buildList_.push_back(s.get<std::string>());
    }
    return true;
}

bool SceneManager::switchTo(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::error("Scene with build index {} is not in the build list", buildIndex);
        return false;
    }
    std::filesystem::path file = assets_.contentRoot() / buildList_[buildIndex];
    std::string error;
    auto doc = SceneLoader::readJsonFile(file, error);
    if (!doc) {
        Log::error("{}", error);
        return false;
    }
    std::string name = SceneLoader::sceneNameOf(*doc, file);
    nlohmann::json objectsOnly = *doc;
    if (objectsOnly.is_object()) objectsOnly.erase("name");
    // A scene that cannot load must not cost the player the one that plays: the data is
    // built first in a scene nobody plays and no system hears of (no hooks run there), and
    // only when it loads does the old scene go.
    bool loads = false;
    {
        Scene trial(engine_.context(), name, buildIndex);
        trial.setPlaying(false);
        loads = loader_.load(trial, objectsOnly, file.string()).ok;
    }
    if (!loads) {
        Log::error("Scene '{}' was not loaded; '{}' goes on", file.string(),
                   engine_.scene() ? engine_.scene()->name() : std::string("no scene"));
        return false;
    }
    // The old scene is disabled and destroyed before any object of the new one exists.
    engine_.unloadScene();
    engine_.setScene(engine_.makeScene(name, buildIndex));
    Scene& scene = *engine_.scene();
    LoadResult r = loader_.load(scene, objectsOnly, file.string());
    if (!r.ok) return false;
    scene.deliverSceneLoaded();
    sceneLoaded.invoke(scene);
    return true;
}

bool SceneManager::loadScene(int buildIndex) { return switchTo(buildIndex); }

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncLoad>();
    op->buildIndex = buildIndex;
    pending_.push_back({op, engine_.time().frameCount});
    return op;
}

void SceneManager::endOfFrame() {
    if (pending_.empty()) return;
    uint64_t frame = engine_.time().frameCount;
    Pending& front = pending_.front();
    // Completes on a later frame than requested, and one frame after the previous completion.
    if (front.requestedFrame >= frame || lastCompletedFrame_ >= frame) return;
    Pending p = front;
    pending_.pop_front();
    lastCompletedFrame_ = frame;
    p.op->progress = 1;
    switchTo(p.op->buildIndex);
    p.op->isDone = true;
}

std::string SceneManager::activeSceneName() const {
    return engine_.scene() ? engine_.scene()->name() : std::string();
}

int SceneManager::activeSceneIndex() const {
    return engine_.scene() ? engine_.scene()->buildIndex() : -1;
}

}  // namespace engine
