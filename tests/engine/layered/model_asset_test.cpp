// Model files: what loads, and errors that name the file and the field.
#include "engine/layered/model_asset.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/layered/layered_registration.h"
#include "engine/scene/asset_cache.h"
#include "engine/settings/data_folder.h"
#include "tests/engine/layered/layered_fixture.h"
#include "tests/support/temp_data_folder.h"

namespace engine {
namespace {

// Loads "a.png" and "b.png" from a pretend folder; anything else is missing.
std::shared_ptr<Texture> fakeTexture(const std::string& path, std::string& error) {
    // The map outlives the call, so a path gives the same texture object each time it is asked
    // for, much as a cache would.
    static std::map<std::string, std::shared_ptr<Texture>> made;
    // The paths include the "models" folder, so a parser that passed on the bare file name from
    // the model text would get an error here.
    if (path != "models/a.png" && path != "models/b.png") {
        error = "cannot load the image '" + path + "'";
        return nullptr;
    }
    auto& t = made[path];
    if (!t) t = Texture::create(4, 4, TextureFormat::Rgba32, path);
    return t;
}

// A well-formed model with one keyed drawable; cases replace one part of it.
std::string modelText(const std::string& textures = R"(["a.png", "b.png"])",
                      const std::string& parameters = R"([{"id": "P", "min": -1, "max": 1}])",
                      const std::string& drawable = R"({"name": "Quad", "texture": 1,
      "vertices": [[0, 0], [1, 0], [0, 1]], "uvs": [[0, 0], [1, 0], [0, 1]],
      "triangles": [[0, 1, 2]],
      "deformers": [{"parameter": "P", "keys": [{"value": 1, "offsets": [[1, 0], [1, 0], [1, 0]]}]}]})") {
    // The arguments are pasted in as raw JSON. A case can thus supply broken values, but it must
    // also keep the parts consistent: the default drawable needs texture 1 and a parameter "P".
    return R"({"textures": )" + textures + R"(, "parameters": )" + parameters +
           R"(, "drawables": [)" + drawable + "]}";
}

// The second argument is the name that errors must begin with, the third the folder in which image
// names are looked up: "a.png" becomes "models/a.png".
AssetLoad<LayeredModelAsset> parse(const std::string& text) {
    return parseLayeredModelAsset(text, "content/models/m.model.json", "models", fakeTexture);
}

TEST(ModelAssetTest, AWellFormedModelLoadsWithItsTexturesParametersAndDrawables) {
    auto r = parse(modelText());
    ASSERT_TRUE(r) << r.error;
    const LayeredModelAsset& m = *r.asset;
    ASSERT_EQ(m.textures.size(), 2u);
    EXPECT_EQ(m.textures[1]->name(), "models/b.png");
    ASSERT_EQ(m.parameters.size(), 1u);
    // The text gives min -1 and max 1 but no default. A fallback to 0 would also lie in the range,
    // so the exact value matters here.
    EXPECT_EQ(m.parameters[0].defaultValue, -1) << "without a default a parameter rests at min";
    ASSERT_EQ(m.drawables.size(), 1u);
    EXPECT_EQ(m.drawables[0].texture, 1);
    EXPECT_EQ(m.drawables[0].opacity, 1);
    EXPECT_EQ(m.drawables[0].triangles, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m.parameterIndex("P"), 0);
    // An unknown id gives -1, so callers have to check the result before using it as an index.
    EXPECT_EQ(m.parameterIndex("Q"), -1);
}

TEST(ModelAssetTest, BadFilesAreRefusedWithTheFileAndTheField) {
    // A valid triangle's points without the "triangles" key. The cases add their own, so one of
    // them can name vertex 3 of a mesh whose indices end at 2.
    const std::string quad =
        R"("vertices": [[0, 0], [1, 0], [0, 1]], "uvs": [[0, 0], [1, 0], [0, 1]])";
    // Each case is meant to trip over the one field it names. Those that shorten the textures to
    // "a.png" and keep the default drawable, which asks for texture 1, also rely on the parameter
    // error being reported in spite of that second mistake.
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"not JSON", "{", "not valid JSON"},
        {"unknown key", R"({"textures": ["a.png"], "drawables": [], "scale": 2})",
         "unknown key 'scale'"},
        {"no textures", modelText("[]"), "textures: a model needs at least one texture"},
        {"missing image", modelText(R"(["a.png", "gone.png"])"),
         "texture 1: cannot load the image 'models/gone.png'"},
        {"min above max", modelText(R"(["a.png"])", R"([{"id": "P", "min": 2, "max": 1}])"),
         "parameter 'P': 'min' is above 'max'"},
        {"default outside",
         modelText(R"(["a.png"])", R"([{"id": "P", "min": 0, "max": 1, "default": 3}])"),
         "parameter 'P': 'default' is outside min..max"},
        {"two ids",
         modelText(R"(["a.png"])",
                   R"([{"id": "P", "min": 0, "max": 1}, {"id": "P", "min": 0, "max": 1}])"),
         "parameter 'P': two parameters share this id"},
        {"texture index",
         modelText(R"(["a.png"])", "[]",
                   R"({"name": "Q", "texture": 1, )" + quad + R"(, "triangles": [[0, 1, 2]]})"),
         "drawable 'Q': 'texture' 1 is not one of the model's 1 textures"},
        {"uv count",
         modelText(
             R"(["a.png"])", "[]",
             R"({"name": "Q", "texture": 0, "vertices": [[0, 0], [1, 0], [0, 1]], "uvs": [[0, 0]], "triangles": [[0, 1, 2]]})"),
         "drawable 'Q': 'uvs' has 1 entries for 3 vertices"},
        {"triangle index",
         modelText(R"(["a.png"])", "[]",
                   R"({"name": "Q", "texture": 0, )" + quad + R"(, "triangles": [[0, 1, 3]]})"),
         "drawable 'Q': triangle 0: a vertex index is not below 3"},
        {"point shape",
         modelText(
             R"(["a.png"])", "[]",
             R"({"name": "Q", "texture": 0, "vertices": [[0, 0], [1], [0, 1]], "uvs": [[0, 0], [1, 0], [0, 1]], "triangles": [[0, 1, 2]]})"),
         "drawable 'Q': 'vertices' 1: expected two finite numbers [x, y]"},
        {"opacity",
         modelText(R"(["a.png"])", "[]",
                   R"({"name": "Q", "texture": 0, "opacity": 1.5, )" + quad +
                       R"(, "triangles": [[0, 1, 2]]})"),
         "drawable 'Q': 'opacity' is outside 0..1"},
        {"unknown parameter",
         modelText(
             R"(["a.png"])", "[]",
             R"({"name": "Q", "texture": 0, )" + quad +
                 R"(, "triangles": [[0, 1, 2]], "deformers": [{"parameter": "Z", "keys": [{"value": 0, "offsets": [[0, 0], [0, 0], [0, 0]]}]}]})"),
         "drawable 'Q': deformer 0: parameter 'Z' does not exist"},
        {"offset count",
         modelText(
             R"(["a.png"])", R"([{"id": "P", "min": 0, "max": 1}])",
             R"({"name": "Q", "texture": 0, )" + quad +
                 R"(, "triangles": [[0, 1, 2]], "deformers": [{"parameter": "P", "keys": [{"value": 0, "offsets": [[0, 0]]}]}]})"),
         "drawable 'Q': deformer 0: key 0: 'offsets' has 1 entries for 3 vertices"},
        {"two keys at one value",
         modelText(
             R"(["a.png"])", R"([{"id": "P", "min": 0, "max": 1}])",
             R"({"name": "Q", "texture": 0, )" + quad +
                 R"(, "triangles": [[0, 1, 2]], "deformers": [{"parameter": "P", "keys": [{"value": 0, "offsets": [[0, 0], [0, 0], [0, 0]]}, {"value": 0, "offsets": [[0, 0], [0, 0], [0, 0]]}]}]})"),
         "drawable 'Q': deformer 0: key 1: two keys share this value"},
        {"two drawables of one name",
         R"({"textures": ["a.png"], "drawables": [{"name": "Q", "texture": 0, )" + quad +
             R"(, "triangles": [[0, 1, 2]]}, {"name": "Q", "texture": 0, )" + quad +
             R"(, "triangles": [[0, 1, 2]]}]})",
         "drawable 'Q': two drawables share this name"},
    };
    for (const Case& c : cases) {
        auto r = parse(c.text);
        EXPECT_FALSE(r) << c.name;
        // The file prefix and the field message are looked for separately, so a failure shows
        // which of the two is absent. Both searches accept extra text around the match.
        EXPECT_NE(r.error.find("content/models/m.model.json: "), std::string::npos)
            << c.name << ": " << r.error;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.name << ": " << r.error;
    }
}

TEST(ModelAssetTest, DrawingOrderFollowsDrawOrderThenTheFile) {
    // The four drawables share one mesh, so nothing but their draw order and their place in the
    // file can decide the sequence.
    const std::string mesh =
        R"("texture": 0, "vertices": [[0, 0], [1, 0], [0, 1]], "uvs": [[0, 0], [1, 0], [0, 1]], "triangles": [[0, 1, 2]])";
    auto r = parse(R"({"textures": ["a.png"], "drawables": [
      {"name": "Front", "drawOrder": 5, )" +
                   mesh + R"(},
      {"name": "BackA", "drawOrder": -1, )" +
                   mesh + R"(},
      {"name": "Middle", )" +
                   mesh + R"(},
      {"name": "BackB", "drawOrder": -1, )" +
                   mesh + R"(}]})");
    ASSERT_TRUE(r) << r.error;
    // The draw orders by index are 5, -1, 0 (the default) and -1. Sorting gives the two at -1
    // first, then 0, then 5. Indices 1 and 3 tie and keep their file order, so the sort has to be
    // stable or compare indices as well.
    EXPECT_EQ(r.asset->drawingSequence(), (std::vector<size_t>{1, 3, 2, 0}));
}

TEST(ModelAssetTest, TheContentModelLoadsThroughTheCacheWithItsTexturesAsContentAssets) {
    testing_support::LayeredWorld w;
    auto m = w.testModel();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->textures.size(), 2u);
    // Pointer equality is the point: asking the cache for the same path must return the very
    // object the model holds, not a second texture loaded from the same image.
    EXPECT_EQ(m->textures[0], w.world.assets.load<Texture>("models/test_model_skin.png"))
        << "the model's textures are the cache's, so scenes can name them";
    EXPECT_EQ(m->drawables.size(), 4u);
    // A missing parameter would give -1, so any index from 0 up shows that it exists without
    // fixing its place in the file.
    EXPECT_GE(m->parameterIndex("ArmRaise"), 0);
}

TEST(ModelAssetTest, AModelNamingAMissingImageIsRefusedNotDrawnWithThePlaceholder) {
    // The folder holds the model file and no image. It is declared before the cache that reads
    // from it, so it is still there when the cache is destroyed.
    test::TempDataFolder folder;
    auto root = folder.path();
    // The "models" folder has to exist before the file is written into it.
    std::filesystem::create_directories(root / "models");
    engine::writeFileAtomic(
        root / "models/m.model.json",
        modelText(
            R"(["a.png"])", "[]",
            R"({"name": "Q", "texture": 0, "vertices": [[0, 0], [1, 0], [0, 1]], "uvs": [[0, 0], [1, 0], [0, 1]], "triangles": [[0, 1, 2]]})"));
    AssetCache cache(root);
    // Both sets of loaders are needed: the model comes from the layered loader and its images from
    // the render one. Without the render loaders the test would fail for lack of a texture loader,
    // not for the missing image.
    registerRenderAssetLoaders(cache);
    registerLayeredAssetLoaders(cache);
    std::string error;
    EXPECT_EQ(cache.load<LayeredModelAsset>("models/m.model.json", &error), nullptr);
    EXPECT_NE(error.find("m.model.json: texture 0: cannot load the image 'models/a.png'"),
              std::string::npos)
        << error;
}

}  // namespace
}  // namespace engine
