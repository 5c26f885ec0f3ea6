#include "app/host.h"

#include "engine/audio/audio_registration.h"
#include "engine/core/log.h"
#include "engine/layered/layered_registration.h"
#include "engine/render/render_registration.h"
#include "engine/scene/authoring.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/text.h"
#include "game/input/use_test.h"
#include "game/player/register_player_types.h"

namespace app {

std::filesystem::path findContentDir(const std::string& option, const char* argv0) {
    if (!option.empty()) return option;
    if (std::filesystem::exists("content/build_list.json")) return "content";
    // build/app/adventure -> <source>/content
    std::error_code ec;
    auto exe = std::filesystem::canonical(argv0 ? argv0 : "", ec);
    for (auto p = exe.parent_path(); !ec && !p.empty() && p != p.parent_path(); p = p.parent_path())
        if (std::filesystem::exists(p / "content/build_list.json")) return p / "content";
    return "content";
}

/// The UI properties clip tracks may animate (faders, pictures, panels), under the names the
/// UI types are registered with.
static void bindUiProperties(engine::PropertyBindings& bindings) {
    bindings.addField("CanvasGroup", "alpha", &engine::CanvasGroup::alpha);
    // Each graphic type by its own class, not the shared base, so "Image.color" is the image's.
    bindings.addField<engine::UiImage, engine::Color>("Image", "color", &engine::UiImage::color);
    bindings.addField<engine::RawImage, engine::Color>("RawImage", "color",
                                                       &engine::RawImage::color);
    bindings.addField<engine::Text, engine::Color>("Text", "color", &engine::Text::color);
    bindings.addSetter("RectBox", "anchoredPosition", &engine::RectBox::setAnchoredPosition);
    bindings.addSetter("RectBox", "sizeDelta", &engine::RectBox::setSizeDelta);
}

GameHost::GameHost(const Options& options)
    : options_(options),
      dataFolder_(engine::DataFolder::open(options.dataDir)),
      assets_(options.contentDir.empty() ? std::filesystem::path("content")
                                         : std::filesystem::path(options.contentDir)) {
    if (dataFolder_.usable()) {
        engine::Log::setFile((dataFolder_.path() / "adventure.log").string());
        settings_ = std::make_unique<engine::SettingsStore>(dataFolder_);
    } else {
        // Settings still work for the run; they cannot be kept.
        settings_ = std::make_unique<engine::SettingsStore>(std::filesystem::path());
    }
    platform_ = std::make_unique<engine::HeadlessPlatform>();
    if (!options.headless) platform_ = std::make_unique<engine::Platform>();
    engine_.context().random.seed(options.seed);
    registerAllTypes(engine_.registry());
    scenes_ = std::make_unique<engine::SceneManager>(engine_, assets_, *platform_);

    engine::WindowSettings window;
    window.title = "Adventure";
    device_ = engine::RenderDevice::open(window, options.headless);
    const bool windowed = !device_->headless();

    // Systems in frame order: input first, then the UI's pointer pass; the scene renderer draws,
    // then the UI's own drawing pass on top; audio advances at the end of the frame.
    input_.addKeyboard();
    input_.addMouse();
    if (windowed) input_.addSdlDevices();
    input_.setScreenSize(device_->screenSize().width, device_->screenSize().height);
    inputSystem_ = std::make_unique<engine::InputFrameSystem>(engine_, input_, windowed,
                                                              [this] { platform_->quit(); });
    engine_.addSystem(inputSystem_.get());
    touchSwitch_ = std::make_unique<TouchControlsSwitch>(input_);
    engine_.addSystem(touchSwitch_.get());
    pointers_ = std::make_unique<InputPointerSource>(input_, ui_);
    ui_.setPointerSource(pointers_.get());
    engine_.addSystem(&ui_);
    engine_.addSystem(&cameraPointers_);
    engine_.addSystem(&physics_);
    renderer_ = std::make_unique<engine::SceneRenderer>(*device_);
    engine_.addSystem(renderer_.get());
    uiDraw_ = std::make_unique<UiDrawPass>(ui_, renderer_->frameRenderer());
    engine_.addSystem(uiDraw_.get());
    engine::registerRenderAssetLoaders(assets_);
    // The audio system joins the frame itself (adding it again would mix every frame twice).
    audio_ = std::make_unique<engine::AudioSystem>(engine_, options.headless);
    engine::registerAudioAssets(assets_, audio_->mixer());

    bridge_ = std::make_unique<game::EngineSceneBridge>(engine_);
    dialogue_.setSceneBridge(bridge_.get());
    dialogueLink_ = std::make_unique<dialogue::EngineLink>(engine_, dialogue_);
    if (std::filesystem::exists(assets_.contentRoot() / "dialogue/database.json"))
        dialogue_.loadDatabase((assets_.contentRoot() / "dialogue/database.json").string());
    saves_ = std::make_unique<dialogue::SaveSystem>(engine_, *scenes_, dialogue_, dataFolder_);
    animation_ = std::make_unique<engine::AnimationSystem>(engine_);
    bindUiProperties(animation_->bindings());
    engine::bindLayeredProperties(animation_->bindings());
    engine::registerLayeredAssetLoaders(assets_);
    engine::registerAnimationAssetLoaders(assets_, *animation_);
    game::registerPlayerAssetLoaders(assets_);
    game::installUseTest();

    auto& services = engine_.services();
    services.provide(device_.get());
    services.provide(&input_);
    services.provide(&ui_);
    services.provide<engine::PointerSource>(pointers_.get());
    services.provide(bridge_.get());
    services.provide(renderer_.get());
    services.provide(&assets_);
    services.provide(&dataFolder_);
    services.provide(settings_.get());
    services.provide(platform_.get());
    services.provide(scenes_.get());
}

GameHost::~GameHost() {
    shutdown();
}

bool GameHost::start() {
    if (!scenes_->loadBuildList(assets_.contentRoot() / "build_list.json")) return false;
    int index = 0;
    if (!options_.scene.empty()) {
        index = -1;
        const auto& list = scenes_->buildList();
        for (size_t i = 0; i < list.size(); ++i)
            if (std::filesystem::path(list[i]).stem() == options_.scene ||
                list[i] == options_.scene)
                index = static_cast<int>(i);
        if (index < 0) {
            engine::Log::error("Scene '{}' is not in the build list", options_.scene);
            return false;
        }
    }
    return scenes_->loadScene(index);
}

bool GameHost::author() {
    if (options_.authorCommand == kEditPassCommand)
        return engine::runAuthoringEditPass(engine_, assets_, options_.authorScene);
    if (options_.authorObject.empty()) {
        engine::Log::error("author '{}': --object names the object to run it on",
                           options_.authorCommand);
        return false;
    }
    return engine::runAuthoringCommand(engine_, assets_, options_.authorScene,
                                       options_.authorObject, options_.authorCommand,
                                       options_.authorArgs);
}

void GameHost::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    engine_.unloadScene();
    for (engine::FrameSystem* s : std::initializer_list<engine::FrameSystem*>{
             inputSystem_.get(), touchSwitch_.get(), &ui_, &cameraPointers_, &physics_,
             renderer_.get(), uiDraw_.get(), audio_.get()})
        if (s) engine_.removeSystem(s);
    saves_.reset();
    dialogueLink_.reset();
    dialogue_.setSceneBridge(nullptr);
    animation_.reset();
    if (settings_) settings_->save();
    engine::Log::setFile("");
}

}  // namespace app
