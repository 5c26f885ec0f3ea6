// The graphics settings screen: vertical sync, anti-aliasing and render scale restored from the
// store when it starts (each control set before its listener is added), applied to the device
// and the pipeline, written back and flushed at once; later changes likewise.
#include <gtest/gtest.h>

#include "tests/game/settings/settings_fixture.h"

namespace settings_test {
namespace {

class GraphicsSettingsTest : public SettingsTest {
protected:
    /// The screen "Graphics" with the controls it is given (all by default): the toggle "VSync",
    /// the dropdown "AA" (four options), the slider "Scale" (0.5..2), the text "ScaleText".
    void loadScreen(bool toggle = true, bool dropdown = true, bool slider = true,
                    bool pipelineSet = true) {
        json objects = json::array(
            {{{"id", 2}, {"name", "VSync"}, {"components", {{{"type", "Toggle"}}}}},
             {{"id", 3},
              {"name", "AA"},
              {"components", {{{"type", "Dropdown"}, {"options", {"Off", "2x", "4x", "8x"}}}}}},
             {{"id", 4},
              {"name", "Scale"},
              {"components", {{{"type", "Slider"}, {"minValue", 0.5}, {"maxValue", 2}}}}},
             {{"id", 5}, {"name", "ScaleText"}, {"components", {{{"type", "Text"}}}}}});
        json screen = {{"type", "GraphicsSettingsManager"},
                       {"renderScaleValueText", {{"object", 5}, {"type", "Text"}}}};
        if (toggle) screen["vSyncToggle"] = {{"object", 2}, {"type", "Toggle"}};
        if (dropdown) screen["antiAliasingDropdown"] = {{"object", 3}, {"type", "Dropdown"}};
        if (slider) screen["renderScaleSlider"] = {{"object", 4}, {"type", "Slider"}};
        if (pipelineSet) screen["pipelineAsset"] = kPipeline;
        objects.push_back({{"id", 1}, {"name", "Graphics"}, {"components", {screen}}});
        load(objects);
        world.frames(1, 0.02f);  // onStart, then a render with the pipeline
    }
    engine::Toggle& toggle() { return get<engine::Toggle>("VSync"); }
    engine::Dropdown& dropdown() { return get<engine::Dropdown>("AA"); }
    engine::Slider& slider() { return get<engine::Slider>("Scale"); }
    std::string scaleText() { return get<engine::Text>("ScaleText").text; }
};

// An empty store: vertical sync on and 1 written, anti-aliasing off and 0 written, render scale
// 1 written and shown "1.00"; all of it flushed at start.
TEST_F(GraphicsSettingsTest, AnEmptyStoreStartsWithTheDefaultsWrittenAndFlushed) {
    device.setVSyncCount(0);
    loadScreen();
    EXPECT_TRUE(toggle().isOn());
    EXPECT_EQ(device.vSyncCount(), 1);
    EXPECT_EQ(dropdown().value(), 0);
    EXPECT_EQ(device.multisampleCount(), 0);
    EXPECT_FLOAT_EQ(slider().value(), 1);
    EXPECT_FLOAT_EQ(pipeline->renderScale(), 1);
    EXPECT_EQ(scaleText(), "1.00");
    engine::SettingsStore onDisk = reread();
    EXPECT_EQ(onDisk.getInt("VSync", -1), 1);
    EXPECT_EQ(onDisk.getInt("AntiAliasing", -1), 0);
    EXPECT_FLOAT_EQ(onDisk.getFloat("RenderScale", -1), 1);
}

// Stored values are read, mapped and written back as applied: a sample count that is no
// dropdown option gives index 0 and 0; a vertical-sync value other than 1 is off and 0; a
// render scale outside the slider's range is applied and stored as it was, the slider clamped.
TEST_F(GraphicsSettingsTest, StoredValuesAreRestoredMappedAndWrittenBack) {
    struct Case {
        const char* name;
        int vSync, aa;
        float scale;
        bool toggleOn;
        int vSyncWritten, index, aaWritten;
        float sliderShows;
        const char* text;
    };
    const Case cases[] = {
        {"valid values", 0, 4, 1.5f, false, 0, 2, 4, 1.5f, "1.50"},
        {"eight samples", 1, 8, 0.75f, true, 1, 3, 8, 0.75f, "0.75"},
        {"AntiAliasing 3 is no count; VSync 5 is off", 5, 3, 1, false, 0, 0, 0, 1, "1.00"},
        {"a render scale above the slider's range", 1, 2, 2.5f, true, 1, 1, 2, 2, "2.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.setInt("VSync", c.vSync);
        settings.setInt("AntiAliasing", c.aa);
        settings.setFloat("RenderScale", c.scale);
        loadScreen();
        EXPECT_EQ(toggle().isOn(), c.toggleOn);
        EXPECT_EQ(device.vSyncCount(), c.vSyncWritten);
        EXPECT_EQ(dropdown().value(), c.index);
        EXPECT_EQ(device.multisampleCount(), c.aaWritten);
        EXPECT_FLOAT_EQ(slider().value(), c.sliderShows);
        EXPECT_FLOAT_EQ(pipeline->renderScale(), c.scale) << "applied as stored";
        EXPECT_FLOAT_EQ(device.renderScale(), c.scale) << "the renderer drew with it";
        EXPECT_EQ(scaleText(), c.text);
        engine::SettingsStore onDisk = reread();
        EXPECT_EQ(onDisk.getInt("VSync", -1), c.vSyncWritten);
        EXPECT_EQ(onDisk.getInt("AntiAliasing", -1), c.aaWritten);
        EXPECT_FLOAT_EQ(onDisk.getFloat("RenderScale", -1), c.scale);
    }
}

// After start the controls' changes go through the listeners: applied, written and flushed.
TEST_F(GraphicsSettingsTest, ChangesAreAppliedStoredAndFlushedAtOnce) {
    loadScreen();
    toggle().setIsOn(false);
    EXPECT_EQ(device.vSyncCount(), 0);
    EXPECT_EQ(reread().getInt("VSync", -1), 0);
    dropdown().setValue(2);
    EXPECT_EQ(device.multisampleCount(), 4);
    EXPECT_EQ(reread().getInt("AntiAliasing", -1), 4);
    slider().setValue(0.6f);
    EXPECT_FLOAT_EQ(pipeline->renderScale(), 0.6f);
    EXPECT_EQ(scaleText(), "0.60");
    EXPECT_FLOAT_EQ(reread().getFloat("RenderScale", -1), 0.6f);
    world.frames(1, 0.02f);
    EXPECT_FLOAT_EQ(device.renderScale(), 0.6f);
}

// A missing control skips its block: its stored value is neither applied nor rewritten. Without
// the pipeline asset the render scale is neither applied nor stored.
TEST_F(GraphicsSettingsTest, MissingControlsAndPipelineSkipTheirPart) {
    settings.setInt("VSync", 5);
    settings.setInt("AntiAliasing", 3);
    loadScreen(false, false, true, false);
    EXPECT_EQ(settings.getInt("VSync"), 5);
    EXPECT_EQ(settings.getInt("AntiAliasing"), 3);
    EXPECT_FALSE(settings.hasKey("RenderScale"));
    EXPECT_FLOAT_EQ(pipeline->renderScale(), 1);
    slider().setValue(1.5f);
    EXPECT_FALSE(settings.hasKey("RenderScale"));
    EXPECT_FLOAT_EQ(pipeline->renderScale(), 1);
    EXPECT_EQ(scaleText(), "");
}

// A screen destroyed before its controls leaves them harmless.
TEST_F(GraphicsSettingsTest, ControlsOutlivingTheScreenCallNothing) {
    loadScreen();
    find("Graphics")->destroy();
    world.frames(1, 0.02f);
    toggle().setIsOn(false);
    EXPECT_EQ(device.vSyncCount(), 1);
    EXPECT_EQ(settings.getInt("VSync"), 1);
}

}  // namespace
}  // namespace settings_test
