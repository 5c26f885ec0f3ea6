// The order sprites are drawn in: layer, order, distance along the sort axis, then as given.
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

// The fields that decide the order, plus a name so that a failure prints readable labels instead
// of indices.
struct Entry {
    const char* name;
    int layerRank;
    int order;
    Vec3 sortPoint;
};

// Draws are built in the same sequence as the entries, so an index returned by drawOrder also
// finds the matching name. No sprite is set on them: ordering has to work from layer, order and
// sort point alone.
std::vector<std::string> sorted(const std::vector<Entry>& entries, const CameraView& camera) {
    std::vector<SpriteDraw> draws;
    for (const auto& e : entries) {
        SpriteDraw d;
        d.layerRank = e.layerRank;
        d.order = e.order;
        d.sortPoint = e.sortPoint;
        draws.push_back(d);
    }
    std::vector<std::string> names;
    for (uint32_t i : drawOrder(draws, camera)) names.emplace_back(entries[i].name);
    return names;
}

TEST(DrawOrder, Table) {
    CameraView depth;  // sorts along z, the default for a 2D camera
    CameraView byHeight;
    // Distance now runs along y, so a larger y counts as farther away and is drawn earlier.
    byHeight.sortAxis = {0, 1, 0};
    struct Case {
        const char* behaviour;
        CameraView camera;
        std::vector<Entry> entries;
        std::vector<std::string> expected;
    };
    // Expected names run from back to front, the first drawn being the one others may cover.
    // Inputs other than the ties are listed out of that order, so returning them unchanged would
    // fail. In the tie case x and y differ but z does not, and only z counts there. NaN compares
    // false with everything, so it would seem equal to both 20 and -20, which are not equal to
    // each other; treating it as zero gives it a fixed place between them.
    const Case cases[] = {
        {"a later layer is in front whatever the order",
         depth,
         {{"front", 2, -100, {}}, {"back", 0, 100, {}}, {"middle", 1, 0, {}}},
         {"back", "middle", "front"}},
        {"within a layer a higher order is in front",
         depth,
         {{"o5", 1, 5, {}}, {"o-3", 1, -3, {}}, {"o0", 1, 0, {}}},
         {"o-3", "o0", "o5"}},
        {"same layer and order: farther along z is drawn first",
         depth,
         {{"near", 0, 0, {0, 0, -1}}, {"far", 0, 0, {0, 0, 3}}, {"mid", 0, 0, {0, 0, 0}}},
         {"far", "mid", "near"}},
        {"a custom y axis puts higher sprites behind",
         byHeight,
         {{"low", 0, 0, {0, -2, 0}}, {"high", 0, 0, {0, 4, 0}}, {"level", 0, 0, {5, 0, 0}}},
         {"high", "level", "low"}},
        {"full ties keep the order given",
         depth,
         {{"first", 0, 0, {1, 1, 0}}, {"second", 0, 0, {-1, 2, 0}}, {"third", 0, 0, {3, 0, 0}}},
         {"first", "second", "third"}},
        {"order decides before distance",
         depth,
         {{"near-but-behind", 0, 0, {0, 0, -5}}, {"far-but-front", 0, 1, {0, 0, 5}}},
         {"near-but-behind", "far-but-front"}},
        {"a NaN sort point sorts as distance zero instead of breaking the order",
         depth,
         {{"nan", 0, 0, {0, 0, NAN}}, {"far", 0, 0, {0, 0, 20}}, {"near", 0, 0, {0, 0, -20}}},
         {"far", "nan", "near"}},
    };
    for (const auto& c : cases) EXPECT_EQ(sorted(c.entries, c.camera), c.expected) << c.behaviour;
}

TEST(DrawOrder, DistanceIsMeasuredFromTheCamera) {
    CameraView camera;
    camera.position = {0, 0, -10};
    // Only the offset along the axis counts: 0 - (-10) = 10, with x 3 and y 4 ignored.
    EXPECT_FLOAT_EQ(camera.sortDistance({3, 4, 0}), 10);
    camera.sortAxis = {0, 1, 0};
    camera.position = {0, 2, -10};
    // Along y the distance is 5 - 2 = 3, and the 10 units of depth no longer matter.
    EXPECT_FLOAT_EQ(camera.sortDistance({0, 5, 0}), 3);
}

}  // namespace
}  // namespace engine
