#include "game/player/main_menu.h"

#include "engine/animation/animation_controller.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/scene/platform.h"
#include "engine/scene/scene_manager.h"

namespace game {

void MainMenu::onCreate() {
    if (engine::SceneObject* fader = makeFader()) fader->destroy(2.0f);
}

engine::SceneObject* MainMenu::makeFader() {
    if (_sceneFader.empty()) return nullptr;
    auto* scenes = services().get<engine::SceneManager>();
    if (!scenes) {
        engine::Log::error("MainMenu on '{}': no scene manager to copy the fader '{}' with",
                           gameObject().name(), _sceneFader);
        return nullptr;
    }
    engine::Placement at;
    at.position = engine::Vec3{0, 0, 0};
    at.rotation = engine::Quat::identity();
    // The loader logs a missing or broken template with its file and position.
    engine::LoadResult made = scenes->loader().instantiateTemplate(scene(), _sceneFader, at);
    return made.ok ? made.firstRoot() : nullptr;
}

void MainMenu::PlayGame() {
    if (playerStorage) {
        playerStorage->initialValue = playerPos;
    } else {
        engine::Log::error(
            "MainMenu on '{}': no playerStorage record set; the start position is not stored",
            gameObject().name());
    }
    startRoutine(SceneLoad());
}

engine::Routine MainMenu::SceneLoad() {
    if (engine::SceneObject* fader = makeFader()) {
        if (auto* animator = fader->getComponent<engine::AnimationController>())
            animator->play("FadeIn");
    }
    co_await engine::seconds(_fadeWait);
    auto* scenes = services().get<engine::SceneManager>();
    if (!scenes) {
        engine::Log::error("MainMenu on '{}': no scene manager to load scene {} with",
                           gameObject().name(), _indexScene);
        co_return;
    }
    std::shared_ptr<engine::AsyncLoad> load = scenes->loadSceneAsync(_indexScene);
    while (!load->isDone) co_await engine::nextFrame();
}

void MainMenu::ExitGame() {
    if (auto* platform = services().get<engine::Platform>()) {
        platform->quit();
    } else {
        engine::Log::error("MainMenu on '{}': no platform to quit", gameObject().name());
    }
}

}  // namespace game
