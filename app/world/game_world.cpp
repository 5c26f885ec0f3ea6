#include "app/world/game_world.h"

#include "app/registration.h"
#include "app/world/camera_pointer_to_world.h"
#include "app/world/input_pointer_source.h"
#include "app/world/touch_controls_switch.h"
#include "app/world/ui_draw_pass.h"
#include "dialogue/engine_link.h"
#include "dialogue/runtime.h"
#include "dialogue/save_system.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_registration.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_frame_system.h"
#include "engine/input/input_system.h"
#include "engine/layered/layered_registration.h"
#include "engine/physics/physics_system.h"
#include "engine/render/render_device.h"
#include "engine/render/render_pipeline_asset.h"
#include "engine/render/render_registration.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/asset_cache.h"
#include "engine/scene/platform.h"
#include "engine/scene/scene_manager.h"
#include "engine/settings/data_folder.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/input/use_test.h"
#include "game/player/register_player_types.h"
#include "game/shared/engine_scene_bridge.h"
#include "game/ui/graphics_settings_manager.h"

namespace app {

namespace {

/// The render-pipeline settings the game draws with, under content/.
constexpr const char* kPipelineFile = "render/pipeline.json";

/// The UI properties clip tracks may animate (faders, pictures, panels), under the names the
/// UI types are registered with.
void bindUiProperties(engine::PropertyBindings& bindings) {
    bindings.addField("CanvasGroup", "alpha", &engine::CanvasGroup::alpha);
    // Each graphic type by its own class, not the shared base, so "Image.color" is the image's.
    bindings.addField<engine::UiImage, engine::Color>("Image", "color", &engine::UiImage::color);
    bindings.addField<engine::RawImage, engine::Color>("RawImage", "color",
                                                       &engine::RawImage::color);
    bindings.addField<engine::Text, engine::Color>("Text", "color", &engine::Text::color);
    bindings.addSetter("RectBox", "anchoredPosition", &engine::RectBox::setAnchoredPosition);
    bindings.addSetter("RectBox", "sizeDelta", &engine::RectBox::setSizeDelta);
}

std::unique_ptr<engine::SettingsStore> openSettings(const engine::DataFolder& folder) {
    // Without a usable folder the store keeps its values in memory for the run.
    return std::make_unique<engine::SettingsStore>(folder);
}

std::unique_ptr<engine::Platform> makePlatform(bool desktop) {
    if (desktop) return std::make_unique<engine::Platform>();
    return std::make_unique<engine::HeadlessPlatform>();
}

}  // namespace

/// Members in construction order; what is made later may use what is made earlier.
struct GameWorld::Parts {
    explicit Parts(const WorldOptions& o)
        : options(o),
          dataFolder(engine::DataFolder::open(o.dataDir)),
          logFile(o.logToDataFolder && dataFolder.usable()),
          settings(openSettings(dataFolder)),
          assets(o.contentDir),
          platform(makePlatform(o.desktop)) {}

    WorldOptions options;
    engine::Engine engine;
    engine::DataFolder dataFolder;
    bool logFile;
    std::unique_ptr<engine::SettingsStore> settings;
    engine::AssetCache assets;
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::SceneManager> scenes;
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::SceneRenderer> renderer;
    std::unique_ptr<UiDrawPass> uiDraw;
    engine::InputSystem input;
    std::unique_ptr<engine::InputFrameSystem> inputFrames;
    std::unique_ptr<TouchControlsSwitch> touchSwitch;
    std::unique_ptr<InputPointerSource> pointers;
    engine::UiSystem ui;
    engine::PhysicsSystem physics;
    CameraPointerSystem cameraPointers;
    std::unique_ptr<engine::AudioSystem> audio;
    dialogue::Runtime dialogue;
    std::unique_ptr<dialogue::EngineLink> dialogueLink;
    std::unique_ptr<dialogue::SaveSystem> saves;
    std::unique_ptr<game::EngineSceneBridge> bridge;
    std::unique_ptr<engine::AnimationSystem> animation;
    bool shutDown = false;
};

GameWorld::GameWorld(const WorldOptions& options) : parts_(std::make_unique<Parts>(options)) {
    Parts& p = *parts_;
    if (p.logFile) engine::Log::setFile((p.dataFolder.path() / "adventure.log").string());
    p.engine.context().random.seed(options.seed);
    registerAllTypes(p.engine.registry());
    p.scenes = std::make_unique<engine::SceneManager>(p.engine, p.assets, *p.platform);

    engine::WindowSettings window;
    window.title = "Adventure";
    // Multisampling is a hint a window takes when it is made: the anti-aliasing chosen on the
    // settings screen shows from the next start.
    window.multisampleCount = game::GraphicsSettingsManager::validSampleCount(
        p.settings->getInt(game::GraphicsSettingsManager::AAKey, 0));
    p.device = engine::RenderDevice::open(window, !options.window);
    const bool windowed = !p.device->headless();

    // Systems in frame order: input first, then the UI's pointer pass; the camera pointer
    // system before physics (it fills each new scene's pointer conversion); the scene renderer
    // draws, then the UI's own drawing pass on top; audio advances at the end of the frame.
    p.input.addKeyboard();
    p.input.addMouse();
    if (windowed) p.input.addSdlDevices();
    p.input.setScreenSize(p.device->screenSize().width, p.device->screenSize().height);
    p.inputFrames = std::make_unique<engine::InputFrameSystem>(p.engine, p.input, windowed,
                                                               [&p] { p.platform->quit(); });
    p.engine.addSystem(p.inputFrames.get());
    p.touchSwitch = std::make_unique<TouchControlsSwitch>(p.input);
    p.engine.addSystem(p.touchSwitch.get());
    p.pointers = std::make_unique<InputPointerSource>(p.input, p.ui);
    p.ui.setPointerSource(p.pointers.get());
    p.engine.addSystem(&p.ui);
    p.engine.addSystem(&p.cameraPointers);
    p.engine.addSystem(&p.physics);
    p.renderer = std::make_unique<engine::SceneRenderer>(*p.device);
    p.engine.addSystem(p.renderer.get());
    p.uiDraw = std::make_unique<UiDrawPass>(p.ui, p.renderer->frameRenderer());
    p.engine.addSystem(p.uiDraw.get());
    engine::registerRenderAssetLoaders(p.assets);
    // The project's render-pipeline settings; a settings screen refers to the same file.
    if (std::filesystem::exists(p.assets.contentRoot() / kPipelineFile))
        p.renderer->setPipeline(p.assets.load<engine::RenderPipelineAsset>(kPipelineFile));
    // The audio system joins the frame itself (adding it again would mix every frame twice).
    p.audio = std::make_unique<engine::AudioSystem>(p.engine, !options.audioDevice,
                                                    options.audioSampleRate);
    engine::registerAudioAssets(p.assets, p.audio->mixer());

    p.bridge = std::make_unique<game::EngineSceneBridge>(p.engine);
    p.dialogue.setSceneBridge(p.bridge.get());
    p.dialogueLink = std::make_unique<dialogue::EngineLink>(p.engine, p.dialogue);
    const std::filesystem::path database = p.assets.contentRoot() / "dialogue/database.json";
    if (std::filesystem::exists(database)) p.dialogue.loadDatabase(database.string());
    p.saves = std::make_unique<dialogue::SaveSystem>(p.engine, *p.scenes, p.dialogue, p.dataFolder);
    p.animation = std::make_unique<engine::AnimationSystem>(p.engine);
    bindUiProperties(p.animation->bindings());
    engine::bindLayeredProperties(p.animation->bindings());
    engine::registerLayeredAssetLoaders(p.assets);
    engine::registerAnimationAssetLoaders(p.assets, *p.animation);
    game::registerPlayerAssetLoaders(p.assets);
    game::installUseTest();

    auto& services = p.engine.services();
    services.provide(p.device.get());
    services.provide(&p.input);
    services.provide(&p.ui);
    services.provide<engine::PointerSource>(p.pointers.get());
    services.provide(p.bridge.get());
    services.provide(p.renderer.get());
    services.provide(&p.assets);
    services.provide(&p.dataFolder);
    services.provide(p.settings.get());
    services.provide(p.platform.get());
    services.provide(p.scenes.get());
}

GameWorld::~GameWorld() { shutdown(); }

void GameWorld::shutdown() {
    Parts& p = *parts_;
    if (p.shutDown) return;
    p.shutDown = true;
    // The scene goes first, while physics and every other system can still see it go.
    p.engine.unloadScene();
    for (engine::FrameSystem* s : std::initializer_list<engine::FrameSystem*>{
             p.inputFrames.get(), p.touchSwitch.get(), &p.ui, &p.cameraPointers, &p.physics,
             p.renderer.get(), p.uiDraw.get(), p.audio.get()})
        p.engine.removeSystem(s);
    p.saves.reset();
    p.dialogueLink.reset();
    p.dialogue.setSceneBridge(nullptr);
    p.animation.reset();
    p.settings->save();
    if (p.logFile) engine::Log::setFile("");
}

const WorldOptions& GameWorld::options() const { return parts_->options; }
engine::Engine& GameWorld::engine() { return parts_->engine; }
engine::AssetCache& GameWorld::assets() { return parts_->assets; }
engine::DataFolder& GameWorld::dataFolder() { return parts_->dataFolder; }
engine::SettingsStore& GameWorld::settings() { return *parts_->settings; }
engine::Platform& GameWorld::platform() { return *parts_->platform; }
engine::SceneManager& GameWorld::scenes() { return *parts_->scenes; }
engine::RenderDevice& GameWorld::renderDevice() { return *parts_->device; }
engine::SceneRenderer& GameWorld::renderer() { return *parts_->renderer; }
engine::InputSystem& GameWorld::input() { return parts_->input; }
engine::UiSystem& GameWorld::ui() { return parts_->ui; }
engine::PhysicsSystem& GameWorld::physics() { return parts_->physics; }
engine::AudioSystem& GameWorld::audio() { return *parts_->audio; }
engine::AnimationSystem& GameWorld::animation() { return *parts_->animation; }
dialogue::Runtime& GameWorld::dialogue() { return parts_->dialogue; }
dialogue::SaveSystem& GameWorld::saves() { return *parts_->saves; }
game::EngineSceneBridge& GameWorld::bridge() { return *parts_->bridge; }

}  // namespace app
