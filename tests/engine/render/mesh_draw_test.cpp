// Textured meshes: drawn in one order with sprites, textured, culled, faded by their colour.
#include <gtest/gtest.h>

#include "engine/render/frame_renderer.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// Equals the clear colour that draw() passes, so reading it back means that nothing was drawn at
// that point.
constexpr Color32 kBlack{0, 0, 0, 255};

// One colour all over, so the result does not depend on which texel a UV picks. Meshes take a raw
// pointer to the texture, so the caller keeps the returned owner alive until the draw is done.
std::shared_ptr<Texture> solid(Color c) {
    auto t = Texture::create(4, 4);
    t->fill(c);
    t->apply();
    return t;
}

// A square of `size` world units centred at `at`, as two triangles.
void addSquare(FrameContent& content, Texture* texture, Vec2 at, float size, int order,
               Color color = Color::white()) {
    MeshDraw m;
    m.texture = texture;
    // Taken before the new vertices are added, so it is the index the first of them will get: 0
    // for the first square, 4 for the second.
    m.firstVertex = static_cast<uint32_t>(content.meshVertices.size());
    m.vertexCount = 4;
    // Likewise read before the insert; the second square starts at index 6.
    m.firstIndex = static_cast<uint32_t>(content.meshIndices.size());
    m.indexCount = 6;
    m.order = order;
    m.color = color;
    float h = size / 2;
    content.meshVertices.insert(content.meshVertices.end(), {{{at.x - h, at.y - h}, {0, 0}},
                                                             {{at.x + h, at.y - h}, {1, 0}},
                                                             {{at.x + h, at.y + h}, {1, 1}},
                                                             {{at.x - h, at.y + h}, {0, 1}}});
    // These count from the mesh's own firstVertex, which is why every square can add the same six
    // numbers. The two triangles share the diagonal from lower left to upper right and both run
    // counter-clockwise.
    content.meshIndices.insert(content.meshIndices.end(), {0, 1, 2, 0, 2, 3});
    content.meshes.push_back(m);
}

// 100 x 100 headless target, a camera of size 1 at the origin: 50 pixels per unit.
class MeshDrawTest : public testing::Test {
protected:
    void draw(const FrameContent& content) {
        device->beginFrame();
        CameraView view;
        view.orthographicSize = 1;
        renderer.drawCamera(view, content, Color::black());
        device->endFrame();
    }
    Color32 at(Vec2 world) {
        // The world origin is pixel (50, 50) and y counts upwards: {0.5, 0} becomes (75, 50). Each
        // call captures the frame again, so draw() has to come first.
        return device->captureFrame()->pixel32(static_cast<int>(50 + world.x * 50),
                                               static_cast<int>(50 + world.y * 50));
    }
    // Declared before the renderer, whose initializer dereferences it; the reverse order of
    // destruction also lets the renderer go first.
    std::unique_ptr<RenderDevice> device = RenderDevice::openHeadless(100, 100);
    FrameRenderer renderer{*device};
};

TEST_F(MeshDrawTest, AMeshIsDrawnWithItsTextureWhereItsTrianglesAre) {
    auto red = solid({1, 0, 0, 1});
    FrameContent content;
    // Covers x from 0.25 to 0.75, so the probe at 0.5 is its centre and the one at -0.5 is well
    // outside.
    addSquare(content, red.get(), {0.5f, 0}, 0.5f, 0);
    draw(content);
    EXPECT_EQ(at({0.5f, 0}), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(at({-0.5f, 0}), kBlack);
    EXPECT_EQ(renderer.lastStats().drawn, 1);
}

TEST_F(MeshDrawTest, UvsPickTheTexturePartFromTheLowerLeft) {
    // Bottom row green, top row blue: a mesh showing only the lower half is green.
    auto t = Texture::create(2, 2);
    t->setPixel(0, 0, {0, 1, 0, 1});
    t->setPixel(1, 0, {0, 1, 0, 1});
    t->setPixel(0, 1, {0, 0, 1, 1});
    t->setPixel(1, 1, {0, 0, 1, 1});
    t->apply();
    FrameContent content;
    addSquare(content, t.get(), {0, 0}, 1, 0);
    // The top edge now samples v = 0.5 instead of 1, which leaves only the lower texture row in
    // use.
    for (auto& v : content.meshVertices) v.uv.y *= 0.5f;
    draw(content);
    // At y = 0.3 the square, which runs from -0.5 to 0.5, has v = 0.8 * 0.5 = 0.4, in the green
    // row. Without the halving it would be 0.8, in the blue one.
    EXPECT_EQ(at({0, 0.3f}), (Color32{0, 255, 0, 255}));
}

TEST_F(MeshDrawTest, SpritesAndMeshesShareOneDrawingOrderAndColourFadesAMesh) {
    auto red = solid({1, 0, 0, 1});
    auto white = solid({1, 1, 1, 1});
    auto sprite = Sprite::wholeTexture(solid({0, 0, 1, 1}), pivots::center, 4);  // 1 x 1 units
    FrameContent content;
    SpriteDraw s;
    s.sprite = sprite.get();
    // Lies between the orders of the meshes, so a renderer that drew all sprites before or after
    // all meshes would fail.
    s.order = 1;
    content.sprites.push_back(s);
    addSquare(content, red.get(), {0, 0}, 0.5f, 2);                             // over the sprite
    addSquare(content, white.get(), {0.4f, 0.4f}, 0.5f, 0);                     // under it
    addSquare(content, white.get(), {-0.7f, -0.7f}, 0.4f, 3, {1, 1, 1, 0.5f});  // half faded
    addSquare(content, white.get(), {5, 5}, 0.5f, 4);                           // off screen
    // Each number is an index into that kind's own list, sorted here by orders 0 to 4. The
    // off-screen mesh is still listed, so culling is a later step than ordering.
    EXPECT_EQ(drawOrder(content, CameraView{}), (std::vector<DrawItem>{{DrawItem::Kind::Mesh, 1},
                                                                       {DrawItem::Kind::Sprite, 0},
                                                                       {DrawItem::Kind::Mesh, 0},
                                                                       {DrawItem::Kind::Mesh, 2},
                                                                       {DrawItem::Kind::Mesh, 3}}));
    draw(content);
    EXPECT_EQ(at({0, 0}), (Color32{255, 0, 0, 255}));
    // This point is inside both the sprite, which ends at 0.5, and the white mesh, which spans
    // 0.15 to 0.65.
    EXPECT_EQ(at({0.45f, 0.45f}), (Color32{0, 0, 255, 255})) << "the sprite covers the mesh";
    Color32 faded = at({-0.7f, -0.7f});
    // Half of white over black is 127.5; the tolerance leaves room for rounding in the blend.
    EXPECT_NEAR(faded.r, 128, 2);
    EXPECT_EQ(renderer.lastStats().culled, 1);
    // Five items went in: four drawn and one culled.
    EXPECT_EQ(renderer.lastStats().drawn, 4);
}

}  // namespace
}  // namespace engine
