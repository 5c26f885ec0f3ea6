// The model in a scene: its drawable objects, parameters posed each frame (animation tracks,
// look-at), and the meshes it draws.
#include <gtest/gtest.h>

#include "engine/animation/animation_controller.h"
#include "engine/animation/controller_loader.h"
#include "engine/core/scene.h"
#include "engine/layered/look_at_controller.h"
#include "engine/layered/look_parameter.h"
#include "engine/layered/model_drawable.h"
#include "tests/engine/layered/layered_fixture.h"

namespace engine {
namespace {

using testing_support::solidTexture;

// A unit quad per drawable (two triangles), on textures red (0) and green (1).
// "A" (texture 0, draw order 1) moves right by 1 at "Shift" = 1; "B" (texture 1, draw order 0).
std::shared_ptr<LayeredModelAsset> twoQuads(float opacityB = 1) {
    auto m = std::make_shared<LayeredModelAsset>();
    m->textures = {solidTexture({1, 0, 0, 1}), solidTexture({0, 1, 0, 1})};
    // The fields are id, min, max and default. "Turn" rests at 2, not 0, so a test can tell a
    // reset to the default from a value that was merely zeroed. "Shift" sits at index 0, the index
    // the deformer below refers to.
    m->parameters = {{"Shift", 0, 1, 0}, {"Turn", -10, 10, 2}};
    auto quad = [](std::string name, int texture, int order, float opacity) {
        DrawableDef d;
        d.name = std::move(name);
        d.texture = texture;
        d.drawOrder = order;
        d.opacity = opacity;
        d.vertices = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        d.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        d.triangles = {0, 1, 2, 0, 2, 3};
        return d;
    };
    m->drawables = {quad("A", 0, 1, 1), quad("B", 1, 0, opacityB)};
    // Both keys carry one offset for each of the four vertices, so the whole quad slides without
    // changing shape. Halfway, at "Shift" = 0.5, the offset is (0.5, 0) and the first vertex goes
    // from x -0.5 to 0.
    m->drawables[0].deformers.push_back(
        {0, {{0, std::vector<Vec2>(4, Vec2{0, 0})}, {1, std::vector<Vec2>(4, Vec2{1, 0})}}});
    // Called once the drawables are in place, since it works from their draw orders. The list
    // itself stays in file order: drawables()[0] is still A, though B with draw order 0 is drawn
    // first.
    m->sortDrawables();
    return m;
}

class LayeredModelTest : public testing::Test {
protected:
    // The world is declared before the capture, so it is built first and destroyed last. The
    // capture therefore counts nothing logged while the types and loaders were being registered.
    testing_support::LayeredWorld w;
    LogCapture log;
};

TEST_F(LayeredModelTest, CreationMakesOneChildPerDrawableInOrderWithItsTexture) {
    auto asset = twoQuads();
    LayeredModel& model = w.model(asset);
    ASSERT_EQ(model.drawableCount(), 2u);
    const char* names[] = {"A", "B"};
    for (size_t i = 0; i < 2; ++i) {
        ModelDrawable* d = model.drawables()[i].get();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->gameObject().name(), names[i]);
        EXPECT_EQ(d->name, names[i]);
        EXPECT_EQ(d->textureIndex, static_cast<int>(i));
        EXPECT_EQ(d->transform().parent(), &model.transform());
        auto* r = d->gameObject().getComponent<ModelRenderer>();
        ASSERT_NE(r, nullptr);
        // This compares pointers: the renderer shares the asset's texture object and does not hold
        // a copy with the same pixels.
        EXPECT_EQ(r->mainTexture, asset->textures[i]);
    }
}

TEST_F(LayeredModelTest, ACopyOfAModelKeepsItsOwnDrawablesInsteadOfGrowingMore) {
    LayeredModel& model = w.model(w.testModel());
    // Instantiating the object brings its drawable children along. If the new model built its
    // drawables again on creation, it would end up with 8 children in place of 4.
    SceneObject* made = w.world.scenes.loader().instantiate(model.gameObject(), {});
    ASSERT_NE(made, nullptr);
    SceneObject& copy = *made;
    auto* copied = copy.getComponent<LayeredModel>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->drawableCount(), 4u);
    EXPECT_EQ(copy.transform().childCount(), 4) << "the copy adopted the drawables it brought";
    // The copy must refer to its own children. References still pointing at the source's drawables
    // would give the right count but pose the wrong object.
    EXPECT_NE(copied->drawables()[0].get(), model.drawables()[0].get());
}

TEST_F(LayeredModelTest, ParametersAreClampedUnknownIdsWarnOnceAndEveryFrameStartsFromDefaults) {
    LayeredModel& model = w.model(twoQuads());
    EXPECT_EQ(model.parameter("Turn"), 2) << "the default";
    EXPECT_TRUE(model.setParameter("Turn", 40));
    EXPECT_EQ(model.parameter("Turn"), 10) << "clamped to max";
    // The sum is 10 - 25 = -15, which is below the minimum of -10, so the result stops there.
    EXPECT_TRUE(model.addParameter("Turn", -25));
    EXPECT_EQ(model.parameter("Turn"), -10) << "a sum is clamped too";
    // The return value says whether the id is known, not whether the value changed, so NaN on an
    // existing parameter still gives true.
    EXPECT_TRUE(model.setParameter("Turn", std::nanf("")));
    EXPECT_EQ(model.parameter("Turn"), -10) << "NaN leaves the value";
    EXPECT_FALSE(model.setParameter("Nope", 1));
    // Reading an unknown id gives 0. This is the second use of "Nope", after the refused write,
    // and the log may still hold one warning for both.
    EXPECT_EQ(model.parameter("Nope"), 0);
    EXPECT_EQ(log.count(LogLevel::Warning, "has no parameter 'Nope'"), 1);
    // Nothing poses the model during this frame, so the value left at -10 has to return to the
    // default of 2. Code that wants a lasting pose must write it again in every frame.
    w.world.frames(1);
    EXPECT_EQ(model.parameter("Turn"), 2) << "a new frame starts from the defaults";
}

TEST_F(LayeredModelTest, AnimationTracksSetParametersByIdAndUnknownIdsWarnWhenPlayed) {
    const std::string text = R"({
      "clips": [{"name": "pose", "length": 1, "loop": true, "tracks": [
        {"property": "LayeredModel.parameters.Shift", "keys": [{"time": 0, "value": 0.5}]},
        {"property": "LayeredModel.parameters.Missing", "keys": [{"time": 0, "value": 1}]}]}],
      "default": "Pose", "states": [{"name": "Pose", "clip": "pose"}]})";
    // Parsing needs the bindings because tracks name their properties by text. The track for
    // "Missing" parses without error, since the parameter ids belong to a model that is not known
    // here; the warning comes when the clip plays.
    auto loaded = parseControllerAsset(text, "pose.json", {&w.animation.bindings(), nullptr});
    ASSERT_TRUE(loaded) << loaded.error;
    LayeredModel& model = w.model(twoQuads());
    auto* controller = model.gameObject().addComponent<AnimationController>();
    controller->setAsset(loaded.asset);
    // Two frames play the bad track twice, which is what makes the single warning counted below
    // meaningful.
    w.world.frames(2);
    EXPECT_FLOAT_EQ(model.parameter("Shift"), 0.5f);
    EXPECT_NEAR(model.deformedVertices(0)[0].x, 0.0f, 1e-6f) << "-0.5 moved by half of 1";
    EXPECT_EQ(log.count(LogLevel::Warning, "has no parameter 'Missing'"), 1);
    EXPECT_NE(w.animation.bindings().find("LayeredModel.parameters.Anything"), nullptr);
    EXPECT_EQ(w.animation.bindings().find("LayeredModel.parameters."), nullptr)
        << "a family member needs an id";
}

// Look-at: a model with AngleX/AngleY parameters and a target placed around it.
TEST_F(LayeredModelTest, LookAtTurnsTheModelTowardItsTargetLimitedToOneAndNotWhenDisabled) {
    // Each target is given relative to the model. The expected values are the direction times the
    // factor of 10: an offset of 0.5 gives 5, while (30, 40) has length 50, is shortened to (0.6,
    // 0.8) and gives 6 and 8.
    struct Case {
        const char* name;
        Vec3 target;
        bool enabled;
        float x, y;
    } cases[] = {
        {"to the right", {0.5f, 0, 0}, true, 5, 0},
        {"to the left", {-0.25f, 0, 0}, true, -2.5f, 0},
        {"above", {0, 0.8f, 0}, true, 0, 8},
        {"far away is limited to length 1", {30, 40, 0}, true, 6, 8},
        {"disabled adds nothing", {0.5f, 0.5f, 0}, false, 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps the targets, components and parameter values of the
        // previous case out of this one. The fixture's own world stays idle beside it.
        testing_support::LayeredWorld world;
        auto asset = twoQuads();
        asset->parameters = {{"AngleX", -30, 30, 0}, {"AngleY", -30, 30, 0}};
        // The deformer refers to its parameter by index, and index 0 is now "AngleX". It is
        // removed so that the look does not also slide the quad.
        asset->drawables[0].deformers.clear();
        LayeredModel& model = world.model(asset);
        // The model stands away from the origin, so a look computed from the target's world
        // position alone, without subtracting the model's, would fail these cases.
        model.transform().setPosition({1, 1, 0});
        SceneObject& target = world.scene().createObject("Target");
        target.transform().setPosition(Vec3{1, 1, 0} + c.target);
        auto* look = model.gameObject().addComponent<LookAtController>();
        look->target = &target;
        // Without damping the look arrives within the first frame, so one frame is enough to
        // compare with the full value.
        look->damping = 0;
        for (auto [id, axis] : {std::pair{"AngleX", LookAxis::X}, {"AngleY", LookAxis::Y}}) {
            auto* p = model.gameObject().addComponent<LookParameter>();
            p->parameterId = id;
            p->axis = axis;
            p->factor = 10;
        }
        // Disabling comes before the first frame, so the disabled case never gets a look value and
        // both angles stay at their default of 0.
        look->setEnabled(c.enabled);
        world.world.frames(1);
        EXPECT_NEAR(model.parameter("AngleX"), c.x, 1e-4f) << c.name;
        EXPECT_NEAR(model.parameter("AngleY"), c.y, 1e-4f) << c.name;
    }
}

TEST_F(LayeredModelTest, DampingSmoothsTheLookOverFrames) {
    auto asset = twoQuads();
    asset->parameters = {{"AngleX", -30, 30, 0}};
    asset->drawables[0].deformers.clear();
    LayeredModel& model = w.model(asset);
    SceneObject& target = w.scene().createObject("Target");
    target.transform().setPosition({1, 0, 0});
    auto* look = model.gameObject().addComponent<LookAtController>();
    look->target = &target;
    look->damping = 0.1f;
    // Axis and factor keep their defaults here. The expected values rest on those being the X axis
    // and a factor of 1, so that the angle approaches 1 for a target one unit to the right.
    auto* p = model.gameObject().addComponent<LookParameter>();
    p->parameterId = "AngleX";
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        // The frame time equals the damping time, which makes the exponent -0.1 / 0.1 = -1. The
        // values seen are about 0.632, 0.865 and 0.950. They build on each other although
        // parameters restart from their defaults, so the controller keeps the smoothed look
        // itself.
        w.world.frames(1, 0.1f);
        seen.push_back(model.parameter("AngleX"));
    }
    // Each 0.1 s frame closes 1 - e^-1 of the rest of the way.
    const float k = 1 - std::exp(-1.0f);
    EXPECT_NEAR(seen[0], k, 1e-4f);
    EXPECT_NEAR(seen[1], k + (1 - k) * k, 1e-4f);
    EXPECT_LT(seen[2], 1.0f);
}

TEST_F(LayeredModelTest, DrawsOneMeshPerShownDrawableInDrawOrderWithOpacityAndSorting) {
    // The layers are project-wide state, not part of this model. The fixture's world puts the
    // empty project back when it is destroyed, so later tests do not inherit them.
    SortingLayers::setProject(
        *SortingLayers::fromJson(R"({"sortingLayers": ["Back", "Default", "Front"]})", "t").value);
    LayeredModel& model = w.model(twoQuads(0.25f));
    model.sortingLayerId = SortingLayers::project().idOf("Front");
    model.sortingOrder = 7;
    model.transform().setPosition({2, 0, 0});
    // The draws are collected directly, with no frame in between: a frame would put "Shift" back
    // to 0 before the mesh was built.
    model.setParameter("Shift", 1);
    FrameContent content;
    model.appendDraws(content);
    ASSERT_EQ(content.meshes.size(), 2u);
    const MeshDraw& first = content.meshes[0];
    const MeshDraw& second = content.meshes[1];
    EXPECT_EQ(first.texture, model.model->textures[1].get()) << "B has the lower draw order";
    EXPECT_FLOAT_EQ(first.color.a, 0.25f);
    EXPECT_EQ(second.texture, model.model->textures[0].get());
    EXPECT_EQ(second.indexCount, 6u);
    // The rank is the position in the project's list: Back is 0, Default 1 and Front 2.
    EXPECT_EQ(first.layerRank, 2);
    EXPECT_EQ(second.order, 7);
    EXPECT_FLOAT_EQ(content.meshVertices[second.firstVertex].position.x, 2.5f)
        << "A's first vertex: -0.5 + 1 (Shift) + 2 (the model's position)";

    // A drawable whose object is inactive or whose renderer is disabled is not drawn.
    model.drawables()[1]->gameObject().setActive(false);
    model.drawables()[0]->gameObject().getComponent<ModelRenderer>()->setEnabled(false);
    // appendDraws adds to what the content already holds, so without this the two meshes from
    // above would still be counted.
    content.clear();
    model.appendDraws(content);
    EXPECT_TRUE(content.meshes.empty());
}

TEST_F(LayeredModelTest, TheTestModelIsDrawnIntoTheCaptureAndMovesWithItsParameters) {
    w.camera();
    LayeredModel& model = w.model(w.testModel());
    w.world.frames(1);
    // The left arm hangs at x -0.62..-0.38 below the shoulder; raised, its hand is in front of
    // the chest and the place it hung is empty.
    const Vec2 hangingHand{-0.5f, -0.45f};
    EXPECT_NE(w.colourAt(hangingHand), (Color32{0, 0, 0, 255})) << "the arm is drawn";
    EXPECT_EQ(w.colourAt({0.9f, 0.9f}), (Color32{0, 0, 0, 255})) << "around the model";
    // A value written from outside before the frame would be lost to the reset at its start. This
    // component writes during the frame, late enough for the raised arm to be in the picture.
    struct RaiseArms : Component {
        Ref<LayeredModel> model;
        void onLateFrame() override { model->setParameter("ArmRaise", 1); }
    };
    model.gameObject().addComponent<RaiseArms>()->model = &model;
    w.world.frames(1);
    // The same pixel that showed the arm must now be plain background, which proves that the mesh
    // moved and that the previous frame was cleared.
    EXPECT_EQ(w.colourAt(hangingHand), (Color32{0, 0, 0, 255})) << "the arm has moved away";
}

}  // namespace
}  // namespace engine
