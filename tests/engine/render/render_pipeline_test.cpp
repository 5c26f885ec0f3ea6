// Render-pipeline settings: the file format, and the renderer handing the render scale to the
// device at the start of each scene render.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/render_device.h"
#include "engine/render/render_pipeline_asset.h"
#include "engine/render/render_registration.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/asset_cache.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

using nlohmann::json;

// Runs a table of settings texts through the parser. A good row must yield an asset with the given
// scale, a bad one no asset and exactly the given message.
TEST(RenderPipelineAsset, ReadsTheRenderScaleAndNamesBadData) {
    struct Case {
        const char* name;
        const char* text;
        float scale;        // when read
        const char* error;  // "" when read
    };
    // The scale of a failing row is a filler that no check reads.
    const Case cases[] = {
        {"a render scale", R"({"renderScale": 1.5})", 1.5f, ""},
        {"kept as given, out of the drawn range too", R"({"renderScale": 7})", 7, ""},
        {"left out: 1", R"({})", 1, ""},
        {"not a number", R"({"renderScale": "big"})", 0,
         "pipeline.json: \"renderScale\" must be a number"},
        {"an unknown member", R"({"renderScale": 1, "msaa": 4})", 0,
         "pipeline.json: unknown member \"msaa\""},
        {"not an object", R"([1])", 0, "pipeline.json: render pipeline settings must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // The second argument is the name put in front of each message, so an error tells which
        // file to mend.
        auto asset = RenderPipelineAsset::fromJson(json::parse(c.text), "pipeline.json", error);
        if (*c.error) {
            EXPECT_EQ(asset, nullptr);
            EXPECT_EQ(error, c.error);
        } else {
            // Ends the test on a null asset, before the next line would dereference it.
            ASSERT_NE(asset, nullptr) << error;
            EXPECT_FLOAT_EQ(asset->renderScale(), c.scale);
        }
    }
}

TEST(RenderPipelineAsset, LoadsThroughTheAssetCacheOnceAndTheRendererDrawsWithIt) {
    test::TempDataFolder dir;
    std::filesystem::create_directories(dir.path() / "render");
    // Each temporary stream closes at its semicolon, so the files are complete before the cache
    // reads them.
    std::ofstream(dir.path() / "render/pipeline.json") << R"({"renderScale": 0.5})";
    // Cut off after the colon, so the JSON parser itself must fail, before the settings are looked
    // at.
    std::ofstream(dir.path() / "render/broken.json") << R"({"renderScale": )";
    AssetCache assets(dir.path());
    registerRenderAssetLoaders(assets);
    std::string error;
    auto pipeline = assets.load<RenderPipelineAsset>("render/pipeline.json", &error);
    ASSERT_NE(pipeline, nullptr) << error;
    // The same pointer, not just equal settings: the second load is answered with the first asset.
    EXPECT_EQ(assets.load<RenderPipelineAsset>("render/pipeline.json"), pipeline) << "shared";
    EXPECT_EQ(assets.load<RenderPipelineAsset>("render/broken.json", &error), nullptr);
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;

    testing_support::TestWorld world;
    auto device = RenderDevice::openHeadless(40, 30);
    SceneRenderer renderer(*device);
    // Rendered before a pipeline is set, to show that the renderer then leaves the device's scale
    // alone.
    renderer.renderScene(world.scene());
    EXPECT_FLOAT_EQ(device->renderScale(), 1) << "no pipeline: the device keeps its own";
    renderer.setPipeline(pipeline);
    // The scale is checked after a render because that is when the renderer hands it to the
    // device.
    renderer.renderScene(world.scene());
    EXPECT_FLOAT_EQ(device->renderScale(), 0.5f);
    // Changes the shared asset without another setPipeline call. The renderer must read the scale
    // from the asset at each render; a copy taken in setPipeline would still give 0.5.
    pipeline->setRenderScale(1.25f);
    renderer.renderScene(world.scene());
    EXPECT_FLOAT_EQ(device->renderScale(), 1.25f) << "a change shows in the next render";
}

}  // namespace
}  // namespace engine
