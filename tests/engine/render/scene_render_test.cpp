// Components drawn through the scene renderer: renderers, materials, cameras, particles, assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_registration.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sheet.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// Also the background set in SetUp, so a black pixel in these tests means that no renderer covered
// it.
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

// 80 x 60 headless screen, a main camera of size 3 at the origin: ten pixels per unit.
class SceneRenderTest : public testing::Test {
protected:
    void SetUp() override {
        // Scene data names component types by text, so the types are registered before a test
        // loads any.
        registerRenderTypes(world.registry());
        registerRenderAssetLoaders(world.assets);
        device = RenderDevice::openHeadless(80, 60);
        renderer = std::make_unique<SceneRenderer>(*device);
        // Registered twice by raw pointer: as a system it draws in each frame, as a service
        // components can ask for it. TearDown has to undo both.
        world.engine.addSystem(renderer.get());
        world.engine.services().provide(renderer.get());
        SceneObject& cam = world.scene().createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        camera = cam.addComponent<Camera>();
        // Half the visible height: 6 units over 60 pixels. The world origin lands on pixel (40,
        // 30), and a world point (x, y) on (40 + 10x, 30 + 10y).
        camera->orthographicSize = 3;
        camera->backgroundColor = Color::black();
    }
    // The engine holds plain pointers to the renderer, and members are destroyed in reverse order,
    // so the renderer would go before the world that still refers to it. The sorting layers are
    // shared by the whole process and would carry over into the next test.
    void TearDown() override {
        world.engine.removeSystem(renderer.get());
        world.engine.services().remove<SceneRenderer>();
        SortingLayers::setProject({});
    }
    // Ten pixels at ten per unit make a 1 x 1 unit sprite. With the default pivot one placed at
    // the origin covers pixels 40 to 49 across and 30 to 39 up, so (45, 35) is inside it.
    static std::shared_ptr<Sprite> solid(Color c, Vec2 pivot = pivots::lowerLeft) {
        auto t = Texture::create(10, 10);
        t->fill(c);
        t->apply();
        return Sprite::wholeTexture(t, pivot, 10);
    }
    // The scene object owns the renderer; the returned pointer is only for changing it. The sprite
    // may be null when a test fills it in later.
    SpriteRenderer* addSprite(const std::string& name, std::shared_ptr<Sprite> sprite, Vec3 at) {
        SceneObject& o = world.scene().createObject(name);
        o.transform().setPosition(at);
        auto* r = o.addComponent<SpriteRenderer>();
        r->sprite = std::move(sprite);
        return r;
    }
    // Reads the last drawn frame, so a change to the scene shows only after world.frames() or
    // runFor(). Rows count from the bottom.
    Color32 shot(int x, int y) {
        auto frame = device->captureFrame();
        return frame->pixel32(x, y);
    }

    // The order matters for destruction: the renderer refers to the device and therefore has to be
    // declared after it.
    testing_support::TestWorld world;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<SceneRenderer> renderer;
    Camera* camera = nullptr;
};

TEST_F(SceneRenderTest, EnabledRenderersOnActiveObjectsAreDrawnEachFrame) {
    SpriteRenderer* red = addSprite("Red", solid({1, 0, 0, 1}), {0, 0, 0});
    world.frames(1);
    EXPECT_EQ(shot(45, 35), kRed);
    EXPECT_EQ(shot(5, 5), kBlack);
    red->setEnabled(false);
    world.frames(1);
    EXPECT_EQ(shot(45, 35), kBlack) << "a disabled renderer is hidden";
    red->setEnabled(true);
    red->gameObject().setActive(false);
    world.frames(1);
    EXPECT_EQ(shot(45, 35), kBlack) << "so is one on an inactive object";
    red->gameObject().setActive(true);
    red->transform().setPosition({-2, -2, 0});
    world.frames(1);
    // Moved to (-2, -2), the sprite covers pixels 20 to 29 across and 10 to 19 up.
    EXPECT_EQ(shot(25, 15), kRed) << "it follows its transform";
}

TEST_F(SceneRenderTest, NewRendererIsOpaqueWhiteWithTheDefaultMaterial) {
    SpriteRenderer* r = addSprite("R", solid({1, 1, 1, 1}), {0, 0, 0});
    EXPECT_EQ(r->color, Color::white());
    // Compares pointers: new renderers share one default material object.
    EXPECT_EQ(r->sharedMaterial, Material::defaultSprite());
    EXPECT_EQ(r->sortingLayerName(), "Default");
}

TEST_F(SceneRenderTest, MaterialsAreSharedUntilARendererAsksForItsOwn) {
    auto shared = Material::create("Shadow");
    // At x = -3 this covers columns 10 to 19, and its partner at x = 1 covers 50 to 59; the probes
    // at 15 and 55 tell them apart.
    SpriteRenderer* a = addSprite("A", solid({1, 1, 1, 1}), {-3, 0, 0});
    SpriteRenderer* b = addSprite("B", solid({1, 1, 1, 1}), {1, 0, 0});
    a->setSharedMaterial(shared);
    b->setSharedMaterial(shared);
    // Set after both renderers took the material, so both turn green only if they hold the same
    // object.
    shared->color = {0, 1, 0, 1};
    world.frames(1);
    EXPECT_EQ(shot(15, 35), kGreen);
    EXPECT_EQ(shot(55, 35), kGreen);
    // b's own copy: changes to it leave a alone, and later calls return the same copy.
    auto own = b->material();
    // Asking for its own material replaces the shared one on b, which is why the use count below
    // no longer includes b.
    EXPECT_NE(own, shared);
    EXPECT_EQ(b->material(), own);
    EXPECT_EQ(own->name, "Shadow (Instance)");
    own->color = {1, 0, 0, 1};
    world.frames(1);
    EXPECT_EQ(shot(15, 35), kGreen);
    EXPECT_EQ(shot(55, 35), kRed);
    EXPECT_EQ(shared.use_count(), 2) << "held by the test and by a";
    // A sprite copy shares its source's material, so an offset on it shows on both.
    SpriteRenderer* copy = addSprite("Copy", nullptr, {-3, -2.5f, 0});
    // Takes over a's sprite and material but not its place: the copy is probed at its own
    // position, rows 5 to 14.
    copy->copyFrom(*a);
    EXPECT_EQ(copy->sharedMaterial, shared);
    shared->color = {1, 1, 1, 0.5f};
    world.frames(1);
    // White at half alpha over black gives 127.5, stored as 128, while the frame itself stays
    // opaque.
    EXPECT_EQ(shot(15, 10), (Color32{128, 128, 128, 255}));
    EXPECT_EQ(shot(15, 35), (Color32{128, 128, 128, 255}));
}

TEST_F(SceneRenderTest, SortingLayersFromTheProjectListOrderRenderers) {
    auto layers =
        SortingLayers::fromJson(R"({"sortingLayers": ["Background", "Default", "Front"]})", "l");
    ASSERT_TRUE(layers);
    SortingLayers::setProject(*layers.value);
    SpriteRenderer* front = addSprite("Front", solid({1, 0, 0, 1}), {0, 0, 0});
    // Half a unit to the right, so the two overlap in columns 45 to 49; the probe at 47 shows
    // whichever is drawn last.
    SpriteRenderer* back = addSprite("Back", solid({0, 1, 0, 1}), {0.5f, 0, 0});
    front->setSortingLayerName("Front");
    // Would win within one layer, and does so at the end of the test, once both renderers are in
    // 'Default'.
    back->sortingOrder = 100;
    world.frames(1);
    EXPECT_EQ(shot(47, 35), kRed) << "a later layer beats any order";
    LogCapture log;
    front->setSortingLayerName("Nowhere");
    // The id of 'Default' is 0 although the project lists it second, so an id is not a position in
    // the list.
    EXPECT_EQ(front->sortingLayerId, 0);
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "Unknown sorting layer 'Nowhere'; using 'Default'"));
    world.frames(1);
    EXPECT_EQ(shot(47, 35), kGreen);
}

TEST_F(SceneRenderTest, SceneDataSetsRendererFields) {
    auto layers = SortingLayers::fromJson(R"({"sortingLayers": ["Default", "Characters"]})", "l");
    // Set before the scene is loaded, so that the name "Characters" is known when the renderer's
    // data is read.
    SortingLayers::setProject(*layers.value);
    auto r = world.loadJson(R"({"objects": [{"id": 1, "name": "Hero", "components": [
        {"type": "SpriteRenderer", "flipX": true, "color": [1, 0.5, 0, 0.25], "sortingLayer": "Characters",
         "sortingOrder": 7, "spriteSortPoint": "Pivot", "maskInteraction": "VisibleOutsideMask"}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    auto* hero = r.objects.at(0)->getComponent<SpriteRenderer>();
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->flipX);
    EXPECT_EQ(hero->color, (Color{1, 0.5f, 0, 0.25f}));
    EXPECT_EQ(hero->sortingLayerName(), "Characters");
    EXPECT_EQ(hero->sortingOrder, 7);
    EXPECT_EQ(hero->spriteSortPoint, SpriteSortPoint::Pivot);
    EXPECT_EQ(hero->maskInteraction, MaskInteraction::VisibleOutsideMask);
}

TEST_F(SceneRenderTest, BoundsAreWorldSpaceWithScaleAndFlip) {
    SpriteRenderer* r = addSprite("R", solid({1, 1, 1, 1}, pivots::bottomCenter), {2, 1, 0});
    r->transform().setLocalScale({2, 3, 1});
    // The 1 x 1 sprite becomes 2 x 3. Its pivot, the middle of the bottom edge, stays at (2, 1),
    // so x runs from 2 - 1 = 1 to 3 and y from 1 to 4.
    Rect b = r->bounds();
    EXPECT_NEAR(b.x, 1, 1e-5f);
    EXPECT_NEAR(b.y, 1, 1e-5f);
    EXPECT_NEAR(b.width, 2, 1e-5f);
    EXPECT_NEAR(b.height, 3, 1e-5f);
    r->sprite.reset();
    // Without a sprite the bounds shrink to an empty rectangle at the object's position.
    EXPECT_EQ(r->bounds(), (Rect{2, 1, 0, 0}));
}

TEST_F(SceneRenderTest, MasksAndLightsComeFromTheirComponents) {
    SpriteRenderer* r = addSprite("Wall shadow", solid({1, 1, 1, 1}), {0, 0, 0});
    r->maskInteraction = MaskInteraction::VisibleInsideMask;
    world.frames(1);
    EXPECT_EQ(shot(45, 35), kBlack) << "no mask, nothing inside one";
    SceneObject& m = world.scene().createObject("Mask");
    m.transform().setPosition({0, 0, 0});
    auto* mask = m.addComponent<SpriteMask>();
    // Same size and place as the wall shadow, so the probed pixel is inside the mask.
    mask->sprite = solid({1, 1, 1, 1});
    world.frames(1);
    EXPECT_EQ(shot(45, 35), kWhite);
    SceneObject& l = world.scene().createObject("Light");
    auto* light = l.addComponent<Light2D>();
    light->lightType = LightType::Global;
    light->intensity = 0.5f;
    world.frames(1);
    // A global light of 0.5 halves white: 127.5, with one step allowed for rounding.
    EXPECT_NEAR(shot(45, 35).r, 128, 1);
    light->setEnabled(false);
    world.frames(1);
    // With no enabled light sprites show at full brightness again, not in the dark.
    EXPECT_EQ(shot(45, 35), kWhite);
}

TEST_F(SceneRenderTest, CameraRendersIntoItsTextureOnDemandFromOnFrame) {
    // The shape of a capture component: render a camera into a target each frame, read it back.
    struct Capture : Component {
        Camera* source = nullptr;
        std::shared_ptr<Texture> last;
        std::shared_ptr<Sprite> sprite;
        void onFrame() override {
            auto target = RenderTexture::create(20, 20);
            // The target has to be set before render(), which then draws into it instead of the
            // screen.
            source->targetTexture = target;
            source->render();
            auto* r = services().get<SceneRenderer>();
            // Pixels are read from the active render target, so the capture makes its own target
            // active for the read and puts the earlier one back afterwards; otherwise later
            // drawing could end up in the capture.
            auto previous = r->device().activeRenderTarget();
            r->device().setActiveRenderTarget(target);
            last = Texture::create(20, 20, TextureFormat::Rgba32, "capture");
            r->device().readPixels({0, 0, 20, 20}, *last, 0, 0);
            last->apply();
            // Cleared again so the camera does not hold on to this frame's target; the next frame
            // creates a new one.
            source->targetTexture = nullptr;
            r->device().setActiveRenderTarget(previous);
            sprite = Sprite::wholeTexture(last, pivots::lowerLeft, 100);
        }
    };
    addSprite("Red", solid({1, 0, 0, 1}), {0, 0, 0});
    SceneObject& eye = world.scene().createObject("Eye");
    eye.transform().setPosition({0, 0, -10});
    auto* eyeCamera = eye.addComponent<Camera>();
    // Two units over 20 pixels are again ten pixels per unit, with the origin at (10, 10). The red
    // sprite fills the upper right quarter, which is why (15, 15) is red and (5, 5) shows the blue
    // background.
    eyeCamera->orthographicSize = 1;
    eyeCamera->backgroundColor = {0, 0, 1, 1};
    eyeCamera->setEnabled(false);  // drawn only on demand
    auto* capture = eye.addComponent<Capture>();
    capture->source = eyeCamera;
    world.frames(2);
    ASSERT_TRUE(capture->last);
    EXPECT_EQ(capture->last->pixel32(15, 15), kRed);
    EXPECT_EQ(capture->last->pixel32(5, 5), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(capture->sprite->pivot(), pivots::lowerLeft);
    EXPECT_EQ(shot(45, 35), kRed) << "the screen is drawn as usual";
}

TEST_F(SceneRenderTest, ConversionsUseTheScreenOrTheTargetTexture) {
    world.frames(1);
    // The third value is the distance in front of the camera, which stands at z = -10.
    EXPECT_EQ(camera->worldToScreenPoint({0, 0, 0}), (Vec3{40, 30, 10}));
    // Ten pixels right of and above the centre are one unit each way, and a depth of 11 from z =
    // -10 gives z = 1.
    Vec3 w = camera->screenToWorldPoint({50, 40, 11});
    EXPECT_NEAR(w.x, 1, 1e-5f);
    EXPECT_NEAR(w.y, 1, 1e-5f);
    EXPECT_NEAR(w.z, 1, 1e-5f);
    camera->targetTexture = RenderTexture::create(20, 20);
    // The same world point is now the centre of the 20 x 20 target instead of the 80 x 60 screen.
    EXPECT_EQ(camera->worldToScreenPoint({0, 0, 0}), (Vec3{10, 10, 10}));
    EXPECT_EQ(Camera::main(world.scene()), camera);
}

TEST_F(SceneRenderTest, ParticleEmitterPlaysStopsAndColoursNewParticles) {
    SceneObject& o = world.scene().createObject("Pour");
    auto* e = o.addComponent<ParticleEmitter>();
    e->rate = 10;
    e->lifetime = 0.5f;
    // Without speed the particles stay at the origin, where one of size 1 covers the probed pixel
    // (40, 30).
    e->speed = 0;
    e->size = 1;
    EXPECT_TRUE(e->isPlaying()) << "plays on awake";
    e->stop();
    EXPECT_FALSE(e->isPlaying());
    world.runFor(0.5f);
    // At ten a second a playing emitter would have made about five by now.
    EXPECT_TRUE(e->particles().empty());
    e->startColor = {0, 1, 0, 1};
    e->play();
    e->play();  // a no-op while playing
    world.runFor(0.4f);
    // 0.4 seconds at ten a second make four, and none has reached its lifetime of 0.5. The
    // tolerance covers where the frame steps fall. A second play() that started another stream
    // would give about eight.
    EXPECT_NEAR(static_cast<int>(e->particles().size()), 4, 1);
    for (const auto& p : e->particles()) EXPECT_EQ(p.color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(shot(40, 30), kGreen) << "particles are drawn as sprites";
    e->startColor = {1, 0, 0, 1};
    world.runFor(0.3f);
    bool both = false;
    // Turns true as soon as one living particle has the new start colour.
    for (const auto& p : e->particles()) both |= p.color == Color{1, 0, 0, 1};
    EXPECT_TRUE(both);
    e->stop();
    // Longer than the lifetime of 0.5, so even a particle born just before stop() is gone.
    world.runFor(0.6f);
    EXPECT_TRUE(e->particles().empty()) << "the last ones live out their time";
    EXPECT_EQ(shot(40, 30), kBlack);
}

TEST_F(SceneRenderTest, AssetPathsLoadSheetsSpritesTexturesAndMaterials) {
    auto root = std::filesystem::temp_directory_path() / "render_assets_test";
    std::filesystem::create_directories(root / "sprites");
    auto t = Texture::create(8, 4);
    t->fill({0, 0, 1, 1});
    auto png = t->encodeToPng();
    // Binary mode keeps the bytes unchanged on platforms that translate line ends in text files.
    std::ofstream(root / "sprites/door.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // The sheet description has the image's name with a .json ending; it gives the rectangles that
    // can be asked for by name.
    std::ofstream(root / "sprites/door.json")
        << R"({"sprites": [{"name": "open", "rect": [0, 0, 4, 4]}]})";
    std::ofstream(root / "glow.material.json")
        << R"({"color": [1, 0, 0, 0.5], "mainTextureOffset": [0.25, 0]})";
    AssetCache assets(root);
    registerRenderAssetLoaders(assets);
    std::string error;
    // The part after '#' picks one sprite out of the sheet.
    auto open = assets.load<Sprite>("sprites/door.png#open", &error);
    ASSERT_TRUE(open) << error;
    EXPECT_EQ(open->rect(), (Rect{0, 0, 4, 4}));
    auto texture = assets.load<Texture>("sprites/door.png", &error);
    // Pointer equality: the sprite and a direct load of the image share one texture.
    EXPECT_EQ(texture, open->texture()) << "one texture for the file";
    // The image exists but the sprite name does not, so this is a failed load with a message,
    // unlike the missing image below.
    EXPECT_FALSE(assets.load<Sprite>("sprites/door.png#shut", &error));
    EXPECT_EQ(error, "sprite 'shut' is not in 'sprites/door.png'");
    auto material = assets.load<Material>("glow.material.json", &error);
    ASSERT_TRUE(material) << error;
    EXPECT_EQ(material->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(material->mainTextureOffset, (Vec2{0.25f, 0}));
    LogCapture log;
    auto missing = assets.load<Sprite>("sprites/gone.png#any", &error);
    ASSERT_TRUE(missing) << "a missing image still gives a visible sprite";
    // A missing image file does not fail the load: the sprite is made on the shared placeholder,
    // and the error goes to the log once.
    EXPECT_EQ(missing->texture(), placeholderTexture());
    EXPECT_EQ(log.count(LogLevel::Error, "gone.png"), 1);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine
