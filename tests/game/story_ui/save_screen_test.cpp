// The save screen's screenshot and preview, and the load panel's slot pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/engine_link.h"
#include "dialogue/menu_panel.h"
#include "dialogue/runtime.h"
#include "dialogue/save_menu.h"
#include "dialogue/save_slot_panel.h"
#include "dialogue/save_system.h"
#include "dialogue/slot_button.h"
#include "dialogue/dialogue_types.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/render_registration.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/settings/data_folder.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_types.h"
#include "game/ui/custom_bench_example.h"
#include "game/ui/custom_save_info.h"
#include "game/ui/register_story_ui_types.h"
#include "game/ui/save_load_screen.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace story_ui_test {
namespace {

using engine::Color32;
using engine::LogLevel;

// Compared exactly with pixels read back from the file, which works because PNG is lossless.
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// Makes a square of one unit: 10 pixels at 10 pixels a unit. The pivot is its lower-left corner,
// so an object's position is where that corner lies.
std::shared_ptr<engine::Sprite> solid(engine::Color c) {
    auto t = engine::Texture::create(10, 10);
    t->fill(c);
    t->apply();
    return engine::Sprite::wholeTexture(t, engine::pivots::lowerLeft, 10);
}

// An 80 x 60 headless screen seen by a camera of size 3 (ten pixels a unit, the view from
// (-4, -3) to (4, 3)), a red square in its top-left corner, the save screen and its preview.
class SaveScreenTest : public ::testing::Test {
protected:
    // The types are registered before the scene JSON that names them is loaded, and the renderer,
    // the device and the data folder are provided before the save screen starts.
    SaveScreenTest() {
        engine::Log::setStderrEnabled(false);
        engine::registerRenderTypes(world.registry());
        engine::registerUiTypes(world.registry());
        game::registerStoryUiTypes(world.registry());
        world.engine.addSystem(&renderer);
        world.engine.services().provide(&renderer);
        world.engine.services().provide(device.get());
        world.engine.services().provide(&folder);
        engine::SceneObject& cam = world.scene().createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        auto* camera = cam.addComponent<engine::Camera>();
        // This is half the visible height: 6 units over 60 pixels give the ten pixels a unit that
        // the pixel checks count on.
        camera->orthographicSize = 3;
        camera->backgroundColor = engine::Color::black();
        corner = world.scene().createObject("Corner").addComponent<engine::SpriteRenderer>();
        corner->sprite = solid({1, 0, 0, 1});
        // Covers x from -4 to -3 and y from 2 to 3, the top-left unit of the view.
        corner->transform().setPosition({-4, 2, 0});  // pixels 0..9 x 0..9 from the top-left
        world.loadJson(R"({"objects": [
            {"id": 1, "name": "Preview", "components": [{"type": "RawImage"}]},
            {"id": 2, "name": "Save", "components": [{"type": "SaveLoadScreen", "savePreviewImage": 1}]}]})");
        screen = world.scene().find("Save")->getComponent<game::SaveLoadScreen>();
        preview = world.scene().find("Preview")->getComponent<engine::RawImage>();
        // The save screen has its screenshot path only after it has started; before that the path
        // is empty.
        world.frames(1);  // started
    }
    // The scene goes first, while its components can still reach the services. The renderer and
    // the device are declared after the world and so are destroyed before it, which is why the
    // engine must let go of them here.
    ~SaveScreenTest() override {
        world.engine.unloadScene();
        world.engine.removeSystem(&renderer);
        world.engine.services().remove<engine::SceneRenderer>();
        world.engine.services().remove<engine::RenderDevice>();
        world.engine.services().remove<engine::DataFolder>();
        // The screen size is static and outlives the fixture, so it is set back for the tests that
        // follow.
        engine::Screen::setSize({1280, 720});
    }
    std::string pathOf(const std::string& name) const { return (data.path() / name).string(); }
    /// The preview's pixel counted from the top-left, as a player sees it.
    Color32 previewAt(int x, int yFromTop) const {
        const engine::Texture& t = *preview->texture;
        // Texture rows count from the bottom. In the 60-pixel picture, row 0 from the top is row
        // 59 here.
        return t.pixel32(x, t.height() - 1 - yFromTop);
    }
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> out;
        for (auto& e : std::filesystem::directory_iterator(data.path())) out.push_back(e.path().filename().string());
        // A directory is listed in no particular order, so the names are sorted to make
        // comparisons stable.
        std::sort(out.begin(), out.end());
        return out;
    }

    test::TempDataFolder data;
    // Opened from data's path, as the renderer further down is built from the device. Members are
    // initialised in the order they are declared, so neither pair may be swapped.
    engine::DataFolder folder = engine::DataFolder::open(data.path());
    testing_support::TestWorld world;
    std::unique_ptr<engine::RenderDevice> device = engine::RenderDevice::openHeadless(80, 60);
    engine::SceneRenderer renderer{*device};
    engine::LogCapture log;
    engine::SpriteRenderer* corner = nullptr;
    game::SaveLoadScreen* screen = nullptr;
    engine::RawImage* preview = nullptr;
};

TEST_F(SaveScreenTest, TheCaptureIsWrittenAtTheEndOfTheFrameAndShownUpright) {
    EXPECT_EQ(screen->screenshotPath(), pathOf("SaveScreenshot.png"));
    // Only asks for the capture. The "saved" message comes at once, but the file and its own
    // message must wait until the frame has been drawn.
    screen->SaveGame("SaveScreenshot.png");
    EXPECT_EQ(log.count(LogLevel::Info, "Игра сохранена!"), 1) << "at once";
    EXPECT_EQ(log.count(LogLevel::Info, "Скриншот сохранен по пути: "), 0);
    EXPECT_FALSE(engine::fileExists(pathOf("SaveScreenshot.png")));
    // Draws the frame, then captures and writes it.
    world.frames(1);
    EXPECT_EQ(log.count(LogLevel::Info, "Скриншот сохранен по пути: " + pathOf("SaveScreenshot.png")), 1);
    auto bytes = engine::readFile(pathOf("SaveScreenshot.png"));
    ASSERT_TRUE(bytes);
    ASSERT_GT(bytes->size(), 26u);
    // A PNG starts with an 8-byte signature, then 4 bytes of length, 4 of chunk type, 4 of width
    // and 4 of height. Byte 24 is the bit depth and byte 25 the colour type.
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[25]), 2) << "PNG colour type 2: RGB without alpha";
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"SaveScreenshot.png"}) << "no temp file left";

    screen->LoadGame();
    EXPECT_EQ(log.count(LogLevel::Info, "Скриншот загружен!"), 1);
    ASSERT_TRUE(preview->texture);
    // The preview and the screen share one texture object, not two copies.
    EXPECT_EQ(preview->texture, screen->previewTexture());
    EXPECT_EQ(preview->texture->width(), 80);
    EXPECT_EQ(preview->texture->height(), 60);
    EXPECT_EQ(preview->texture->name(), pathOf("SaveScreenshot.png"));
    // The red square fills pixels 0 to 9 both ways, so (9, 9) is its last pixel and (10, 10) the
    // first one outside. A picture shown upside down would have red at the bottom-left.
    EXPECT_EQ(previewAt(0, 0), kRed);
    EXPECT_EQ(previewAt(9, 9), kRed);
    EXPECT_EQ(previewAt(10, 10), kBlack);
    EXPECT_EQ(previewAt(0, 59), kBlack) << "upright: the bottom-left is not the corner";
}

TEST_F(SaveScreenTest, AnotherNameMovesThePathAndALaterLoadShowsThatFile) {
    screen->SaveGame("SaveScreenshot.png");
    world.frames(1);
    // Recolours the corner between the two captures, so the loaded pixel tells which file was
    // read: red for the first, green for the second.
    corner->sprite = solid({0, 1, 0, 1});
    screen->SaveGame("second.png");
    world.frames(1);
    EXPECT_EQ(screen->screenshotPath(), pathOf("second.png"));
    screen->LoadGame();
    EXPECT_EQ(previewAt(0, 0), kGreen);
    EXPECT_TRUE(engine::fileExists(pathOf("SaveScreenshot.png"))) << "the first file stays";
}

TEST_F(SaveScreenTest, NamesThatLeaveTheFolderAreRefusedAndNothingIsWritten) {
    // Besides paths that climb or start at the root, names with either kind of slash, the empty
    // name and the two dot names are refused.
    for (const char* name : {"../x.png", "/x.png", "a/b.png", "a\\b.png", "", ".", ".."}) {
        // Cleared for each name, so the counts below belong to this one alone.
        log.clear();
        screen->SaveGame(name);
        // Runs a frame, so that a capture wrongly left pending would be written before the checks
        // look for it.
        world.frames(1);
        EXPECT_EQ(log.count(LogLevel::Error, "is not a plain file name"), 1) << name;
        EXPECT_EQ(log.count(LogLevel::Info, "Скриншот сохранен"), 0) << name;
        // A refused name must not replace the path in use, or a later load would look in the wrong
        // place.
        EXPECT_EQ(screen->screenshotPath(), pathOf("SaveScreenshot.png")) << name;
    }
    EXPECT_TRUE(filesInFolder().empty());
    // This is where "../x.png" would have ended up.
    EXPECT_FALSE(engine::fileExists(data.path().parent_path() / "x.png"));
}

TEST_F(SaveScreenTest, AFailedWriteNamesThePathAndKeepsTheOldOne) {
    // The name itself is a plain one and is accepted, so the failure comes later, when the file is
    // written.
    std::filesystem::create_directory(data.path() / "taken.png");  // a folder cannot be replaced
    screen->SaveGame("taken.png");
    world.frames(1);
    EXPECT_GE(log.count(LogLevel::Error, pathOf("taken.png")), 1) << "an error names the path";
    EXPECT_EQ(log.count(LogLevel::Info, "Скриншот сохранен"), 0);
    // The path moves to a new name only when its file was written, so the earlier screenshot can
    // still be loaded.
    EXPECT_EQ(screen->screenshotPath(), pathOf("SaveScreenshot.png"));
}

TEST_F(SaveScreenTest, AMissingOrBrokenFileKeepsWhatThePreviewShows) {
    // No file exists yet, so the load warns and the preview stays empty.
    screen->LoadGame();
    EXPECT_EQ(log.count(LogLevel::Warning, "Скриншот не найден!"), 1);
    EXPECT_FALSE(preview->texture);

    screen->SaveGame("SaveScreenshot.png");
    world.frames(1);
    screen->LoadGame();
    auto shown = preview->texture;
    ASSERT_TRUE(shown);
    auto bytes = *engine::readFile(pathOf("SaveScreenshot.png"));
    // Half of the file still begins like a proper PNG, so the load finds it and fails only while
    // decoding.
    ASSERT_TRUE(engine::writeFileAtomic(pathOf("SaveScreenshot.png"), bytes.substr(0, bytes.size() / 2)));
    log.clear();
    screen->LoadGame();
    // The pointers are compared, so a new texture with the same pixels would fail too.
    EXPECT_EQ(preview->texture, shown) << "a truncated file leaves the preview alone";
    EXPECT_EQ(log.count(LogLevel::Info, "Скриншот загружен!"), 0);
    EXPECT_EQ(log.count(LogLevel::Warning, pathOf("SaveScreenshot.png")), 1);
}

TEST_F(SaveScreenTest, RepeatedLoadsHoldOneTextureAndTheLastGoesWithTheComponent) {
    screen->SaveGame("SaveScreenshot.png");
    world.frames(1);
    screen->LoadGame();
    // A weak pointer watches the texture without keeping it alive. It expires only if both the
    // preview and the save screen let go of the old texture on the second load.
    std::weak_ptr<engine::Texture> first = preview->texture;
    screen->LoadGame();
    EXPECT_TRUE(first.expired()) << "the replaced texture is freed";
    std::weak_ptr<engine::Texture> second = preview->texture;
    ASSERT_FALSE(second.expired());
    // Destroys the save screen's object and leaves the preview's. The frame after it carries out
    // the destruction.
    world.scene().destroy(screen->gameObject());
    world.frames(1);
    EXPECT_TRUE(second.expired()) << "freed with the component that made it";
    // The preview outlives the screen, so its reference must have been cleared for the texture to
    // be freed.
    EXPECT_FALSE(preview->texture);
}

TEST_F(SaveScreenTest, LoadingBeforeTheComponentStartsFindsNothing) {
    engine::SceneObject& late = world.scene().createObject("Late");
    // No frame runs after this, so the component exists but has not started and knows no path.
    auto* fresh = late.addComponent<game::SaveLoadScreen>();
    EXPECT_EQ(fresh->screenshotPath(), "");
    fresh->LoadGame();
    EXPECT_EQ(log.count(LogLevel::Warning, "Скриншот не найден!"), 1);
}

// The menu framework's panels with three slots, the slot pictures and a save point.
class SlotPicturesTest : public ::testing::Test {
protected:
    SlotPicturesTest() {
        engine::Log::setStderrEnabled(false);
        std::ofstream(scenes / "room.json") << R"({"name": "Room", "objects": []})";
        world.scenes.setBuildList({(scenes / "room.json").string()});
        // The path is relative, so the tests must run from the directory that holds content.
        // EXPECT is used because an ASSERT cannot return out of a constructor.
        EXPECT_TRUE(runtime.loadDatabase("content/dialogue/demo.json"));
        engine::registerRenderTypes(world.registry());
        engine::registerUiTypes(world.registry());
        dialogue::registerDialogueTypes(world.registry());
        game::registerStoryUiTypes(world.registry());
        world.engine.services().provide(&settings);
        engine::Scene& scene = world.scene();
        menu = scene.createObject("Saves").addComponent<dialogue::SaveMenu>();
        savePanel = makePanel("SavePanel", dialogue::SlotPanelMode::Save);
        loadPanel = makePanel("LoadPanel", dialogue::SlotPanelMode::Load);
        info = scene.createObject("SaveInfo").addComponent<game::CustomSaveInfo>();
        // Wired by hand, as scene data would do it, and before the frame below in which the
        // component starts.
        info->saveGamePanel = savePanel;
        info->loadGamePanel = loadPanel;
        // Slots 0 and 2 have a sprite with their name and slot 1 has none. Note that
        // benchImages[1] is therefore the picture of slot 2.
        for (const char* name : {"GameSlotButton0", "GameSlotButton2", "BenchImageName"}) {
            auto sprite = engine::Sprite::wholeTexture(engine::Texture::create(4, 4), engine::pivots::center,
                                                       100, name);
            info->benchImages.push_back(sprite);
        }
        world.frames(1);  // CustomSaveInfo starts: the hooks are in
    }
    // The settings store is declared after the world and is destroyed before it, so the service is
    // withdrawn once the scene has been unloaded.
    ~SlotPicturesTest() override {
        world.engine.unloadScene();
        world.engine.services().remove<engine::SettingsStore>();
    }
    // Builds a panel with three slot buttons, numbered 0 to 2. Its object is made inactive first,
    // so the components are added while nothing shows.
    dialogue::SaveSlotPanel* makePanel(const std::string& name, dialogue::SlotPanelMode mode) {
        auto& root = world.scene().createObject(name);
        root.setActive(false);
        root.addComponent<dialogue::MenuPanel>();
        auto* panel = root.addComponent<dialogue::SaveSlotPanel>();
        panel->mode = mode;
        for (int i = 0; i < 3; ++i) {
            auto& b = world.scene().createObject(name + " slot " + std::to_string(i), &root);
            b.addComponent<engine::UiImage>();
            panel->slotButtons.push_back(b.addComponent<dialogue::SlotButton>());
        }
        return panel;
    }
    // Gives the sprite name on a button of the load panel, or "none" for a button without a
    // picture.
    std::string pictureOf(int slot) const {
        auto sprite = loadPanel->button(slot)->picture();
        return sprite ? sprite->name() : "none";
    }
    // Reads the file and not the store, so it shows what has really been flushed. A missing file
    // gives an empty text.
    std::string settingsFileText() const {
        auto text = engine::readFile(settings.filePath());
        return text ? *text : "";
    }

    testing_support::TestWorld world;
    test::TempDataFolder scenes;
    test::TempDataFolder data;
    dialogue::Runtime runtime;
    // The link and the save system are built from the world and the runtime, so they have to stay
    // below both.
    dialogue::EngineLink link{world.engine, runtime};
    dialogue::SaveSystem saves{world.engine, world.scenes, runtime, engine::DataFolder::open(data.path())};
    engine::SettingsStore settings{data / engine::SettingsStore::kFileName};
    engine::LogCapture log;
    dialogue::SaveMenu* menu = nullptr;
    dialogue::SaveSlotPanel* savePanel = nullptr;
    dialogue::SaveSlotPanel* loadPanel = nullptr;
    game::CustomSaveInfo* info = nullptr;
};

TEST_F(SlotPicturesTest, ARecordedSlotIsShownWhenTheLoadPanelOpensAndADeleteClearsIt) {
    std::string summary;
    // Saving a slot records a picture name for it in the settings, built from the slot number:
    // slot 2 gets "GameSlotButton2".
    ASSERT_TRUE(menu->saveSlot(2));
    EXPECT_EQ(settings.getString("BenchImage_Slot2"), "GameSlotButton2");
    EXPECT_EQ(menu->slotSummary(2), "Test") << "the summary is left as it was";
    EXPECT_FALSE(settings.hasKey("BenchImage_Slot0"));
    EXPECT_EQ(settingsFileText().find("BenchImage_Slot2"), std::string::npos) << "not flushed";
    EXPECT_EQ(pictureOf(2), "none") << "pictures wait for the panel to open";

    // Opening is what turns recorded names into pictures: the key of slot 2 is read and the sprite
    // of that name is put on its button.
    loadPanel->uiPanel()->open();
    EXPECT_EQ(pictureOf(2), "GameSlotButton2");
    EXPECT_EQ(pictureOf(0), "none") << "never recorded, though a sprite carries its name";
    EXPECT_EQ(pictureOf(1), "none");

    // The panel is still open, so the picture has to go without waiting for another opening.
    ASSERT_TRUE(menu->deleteSlot(2));
    EXPECT_FALSE(settings.hasKey("BenchImage_Slot2"));
    EXPECT_EQ(pictureOf(2), "none") << "cleared at once";
}

TEST_F(SlotPicturesTest, OpeningRefreshesEverySlotByExactSpriteName) {
    settings.setString("BenchImage_Slot0", "GameSlotButton0");
    settings.setString("BenchImage_Slot1", "gameslotbutton2");  // no sprite of that exact name
    // Puts a leftover picture on slot 1. Its recorded name differs from that sprite's in case
    // only, so a lookup that ignored case would wrongly keep it.
    loadPanel->button(1)->setPicture(info->benchImages[1]);
    loadPanel->uiPanel()->open();
    EXPECT_EQ(pictureOf(0), "GameSlotButton0");
    EXPECT_EQ(pictureOf(1), "none") << "an old picture is cleared";
    loadPanel->uiPanel()->close();
    // With the key gone, opening again must clear slot 0 and not leave the picture from the first
    // time.
    settings.deleteKey("BenchImage_Slot0");
    loadPanel->uiPanel()->open();
    EXPECT_EQ(pictureOf(0), "none");
}

// The panels have buttons 0 to 2 only, so slot 7 has no picture to clear. The delete must still
// remove the key and must not look for a button.
TEST_F(SlotPicturesTest, ADeleteOutsideTheSlotsRemovesTheKeyOnly) {
    settings.setString("BenchImage_Slot7", "GameSlotButton7");
    ASSERT_TRUE(menu->saveSlot(7));
    ASSERT_TRUE(menu->deleteSlot(7));
    EXPECT_FALSE(settings.hasKey("BenchImage_Slot7"));
}

TEST_F(SlotPicturesTest, ASavePointNamesItselfAndOpensTheSavePanel) {
    engine::SceneObject& bench = world.scene().createObject("Bench near the lake");
    auto* point = bench.addComponent<game::CustomBenchExample>();
    engine::SceneObject& hero = world.scene().createObject("Hero");
    // Called directly, without a trigger or input. The save point stores its object's name in the
    // dialogue variable and asks for the save panel.
    point->onUse(hero);
    EXPECT_EQ(runtime.variables().text("BenchImageName"), "Bench near the lake");
    EXPECT_TRUE(savePanel->uiPanel()->isOpen());
    EXPECT_FALSE(loadPanel->uiPanel()->isOpen());

    // Without the slot pictures in the scene, the variable is still set and nothing opens.
    savePanel->uiPanel()->close();
    // The panel was closed first, so if it is open at the end, the second save point opened it.
    world.scene().destroy(info->gameObject());
    // Lets the destruction take effect before the next save point is used.
    world.frames(1);
    engine::SceneObject& other = world.scene().createObject("Old bench");
    other.addComponent<game::CustomBenchExample>()->onUse(hero);
    EXPECT_EQ(runtime.variables().text("BenchImageName"), "Old bench");
    EXPECT_FALSE(savePanel->uiPanel()->isOpen());
    // And the destroyed component's hooks do nothing.
    ASSERT_TRUE(menu->saveSlot(1));
    // With the component alive, this save would have recorded a key for slot 1, as the first test
    // shows for slot 2.
    EXPECT_FALSE(settings.hasKey("BenchImage_Slot1"));
}

TEST_F(SlotPicturesTest, SceneDataBuildsTheSlotPicturesAndTheSavePoint) {
    // Looks the types up by the names that scene data uses, so a lost registration fails here and
    // not while a scene loads.
    const engine::ComponentType* type = world.registry().find("CustomSaveInfo");
    ASSERT_NE(type, nullptr);
    for (const char* f : {"saveGamePanel", "loadGamePanel", "benchImages"}) EXPECT_NE(type->field(f), nullptr) << f;
    ASSERT_NE(world.registry().find("CustomBenchExample"), nullptr);
    // The registered name is "OnUse", although the C++ method is onUse; scene events need the
    // registered one.
    EXPECT_TRUE(world.registry().find("CustomBenchExample")->hasMethod("OnUse"));
    const engine::ComponentType* save = world.registry().find("SaveLoadScreen");
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->hasMethod("SaveGame"));
    EXPECT_TRUE(save->hasMethod("LoadGame"));
}

}  // namespace
}  // namespace story_ui_test
