// ModelTextureReplacer: which drawables take a new texture, and the log lines.
#include "game/effects/model_texture_replacer.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/layered/model_renderer.h"
#include "tests/game/effects/layered_effects_fixture.h"

namespace layered_test {
namespace {

using testing_support::solidTexture;

// `count` small drawables; the first `onZero` use texture 0, the rest texture 1.
std::shared_ptr<engine::LayeredModelAsset> manyDrawables(int count, int onZero) {
    auto m = std::make_shared<engine::LayeredModelAsset>();
    m->textures = {solidTexture({1, 0, 0, 1}), solidTexture({0, 1, 0, 1})};
    // For 20 drawables with 12 on texture 0, indices 0 to 11 use the red texture and 12 to 19 the
    // green one. Each is one small triangle, enough to be a valid drawable.
    for (int i = 0; i < count; ++i) {
        engine::DrawableDef d;
        d.name = "Part " + std::to_string(i);
        d.texture = i < onZero ? 0 : 1;
        d.vertices = {{0, 0}, {1, 0}, {0, 1}};
        d.uvs = d.vertices;
        d.triangles = {0, 1, 2};
        m->drawables.push_back(d);
    }
    m->sortDrawables();
    return m;
}

// The tests call `Reload` by hand and then look at two results: which renderers now hold the new
// texture, and what was written to the log.
class ModelTextureReplacerTest : public testing::Test {
protected:
    game::ModelTextureReplacer& replacer(engine::LayeredModel* model) {
        auto* r = world.scene().createObject("Replacer").addComponent<game::ModelTextureReplacer>();
        r->model = model;
        return *r;
    }
    static int countWith(const engine::LayeredModel& model,
                         const std::shared_ptr<engine::Texture>& t) {
        // Textures are compared by pointer, so two textures of the same colour still count as
        // different. Drawables without a renderer are passed over, which lets the count be used
        // after one was removed.
        int n = 0;
        for (const auto& d : model.drawables())
            if (auto* r = d->gameObject().getComponent<engine::ModelRenderer>())
                n += r->mainTexture == t ? 1 : 0;
        return n;
    }
    EffectsWorld world;
};

TEST_F(ModelTextureReplacerTest, TheTextureAtEachIndexReplacesItsDrawablesAndTheCountIsLogged) {
    engine::LayeredModel& model = world.w.model(manyDrawables(20, 12), "Girl");
    auto swap = solidTexture({0, 0, 1, 1});
    game::ModelTextureReplacer& r = replacer(&model);
    // The place in the list is the texture index it replaces, so a single entry covers index 0 and
    // leaves the 8 drawables on index 1 alone.
    r.newTextures = {swap};
    r.Reload();
    EXPECT_EQ(countWith(model, swap), 12);
    EXPECT_EQ(countWith(model, model.model->textures[1]), 8) << "index 1 is not covered";
    EXPECT_TRUE(world.log.contains(engine::LogLevel::Info,
                                   "Replaced textures for model \"Girl\" (12/20 drawables)."));
}

TEST_F(ModelTextureReplacerTest, WithoutAModelOnlyThatIsSaidAndAnEmptyListIsSaidNext) {
    game::ModelTextureReplacer& none = replacer(nullptr);
    none.Reload();
    // Exactly one line means that `Reload` stopped at the missing model and did not go on to
    // complain about the empty list as well.
    ASSERT_EQ(world.log.lines().size(), 1u);
    EXPECT_EQ(world.log.lines()[0].text, "Set model first.");

    world.log.clear();
    engine::LayeredModel& model = world.w.model(manyDrawables(2, 1));
    game::ModelTextureReplacer& empty = replacer(&model);
    empty.Reload();
    ASSERT_EQ(world.log.lines().size(), 1u);
    EXPECT_EQ(world.log.lines()[0].text, "Set replacement texture(s) first.");
}

TEST_F(ModelTextureReplacerTest, EntriesItCannotUseLeaveTheirDrawablesUntouched) {
    // The asset is kept so that its first texture can be compared later. Drawables 0 and 1 use
    // texture 0, and 2 and 3 use texture 1.
    auto asset = manyDrawables(4, 2);
    engine::LayeredModel& model = world.w.model(asset, "M");
    // Drawable 2 loses its renderer; drawable 3 gets an index below zero.
    world.scene().destroy(
        *model.drawables()[2]->gameObject().getComponent<engine::ModelRenderer>());
    // Lets the removal take effect before `Reload` looks for renderers.
    world.w.world.frames(1);
    model.drawables()[3]->textureIndex = -1;
    auto swap = solidTexture({0, 0, 1, 1});
    game::ModelTextureReplacer& r = replacer(&model);
    // The empty entry faces drawables 0 and 1. The usable one faces index 1, but drawable 2 has no
    // renderer and drawable 3 no longer has that index, so nothing changes. All four still count
    // in the total of the log line.
    r.newTextures = {nullptr, swap};
    r.Reload();
    EXPECT_EQ(countWith(model, swap), 0);
    EXPECT_EQ(countWith(model, asset->textures[0]), 2) << "the empty entry replaced nothing";
    EXPECT_TRUE(world.log.contains(engine::LogLevel::Info,
                                   "Replaced textures for model \"M\" (0/4 drawables)."));
}

}  // namespace
}  // namespace layered_test
