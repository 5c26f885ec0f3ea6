// Keyed deformation: linear between the keys around a value, end keys beyond them, summed over
// parameters.
#include "engine/layered/deformation.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// One vertex at (1, 1). "X" moves it right by 2 at value 10 (and left by 1 at -10, none at 0);
// "Y" moves it up by 4 at 1 with a single other key (0: nothing).
DrawableDef keyedVertex() {
    DrawableDef d;
    d.vertices = {{1, 1}};
    d.uvs = {{0, 0}};
    d.deformers.push_back({0, {{-10, {{-1, 0}}}, {0, {{0, 0}}}, {10, {{2, 0}}}}});
    d.deformers.push_back({1, {{0, {{0, 0}}}, {1, {{0, 4}}}}});
    return d;
}

TEST(DeformationTest, OffsetsAreLinearBetweenKeysHeldAtTheEndsAndSummedOverParameters) {
    struct Case {
        const char* name;
        float x, y;
        Vec2 expected;
    } cases[] = {
        {"both at rest", 0, 0, {1, 1}},
        {"halfway to the upper key", 5, 0, {2, 1}},
        {"on a key", 10, 0, {3, 1}},
        {"past the last key holds it", 25, 0, {3, 1}},
        {"between the lower keys", -5, 0, {0.5f, 1}},
        {"before the first key holds it", -40, 0, {0, 1}},
        {"the second parameter alone", 0, 0.25f, {1, 2}},
        {"both add up", 5, 0.5f, {2, 3}},
        {"NaN holds the first key", std::nanf(""), 0, {0, 1}},
    };
    const DrawableDef d = keyedVertex();
    for (const Case& c : cases) {
        std::vector<float> values{c.x, c.y};
        Vec2 out;
        deformVertices(d, values, &out);
        EXPECT_NEAR(out.x, c.expected.x, 1e-5f) << c.name;
        EXPECT_NEAR(out.y, c.expected.y, 1e-5f) << c.name;
    }
}

TEST(DeformationTest, KeyedOffsetAgreesWithTheWholeMesh) {
    const DrawableDef d = keyedVertex();
    EXPECT_NEAR(keyedOffset(d.deformers[0], 7.5f, 0).x, 1.5f, 1e-6f);
    KeySpan s = keySpan(d.deformers[0], 2.5f);
    EXPECT_EQ(s.lower, 1u);
    EXPECT_EQ(s.upper, 2u);
    EXPECT_FLOAT_EQ(s.weight, 0.25f);
}

}  // namespace
}  // namespace engine
