/*
 * Checks that a text in the world becomes a sprite drawn by a SpriteRenderer on its own object,
 * while a text on a canvas is in UI mode. The first test follows the text's fields through a frame
 * into the layout, the sprite and the drawn bounds. The second runs no frame: it reads the mode
 * and looks up the registered WorldText type.
 */
#include <gtest/gtest.h>

#include "engine/core/component_registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/render_registration.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_types.h"
#include "engine/ui/world_text.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

TEST(WorldTextTest, DrawsThroughItsSpriteRendererWhereItsLayoutStands) {
    uitest::UiWorld w;
    SceneObject& o = w.scene->createObject("Sign");
    o.transform().setPosition({2, 3, 0});
    auto* text = o.addComponent<WorldText>();
    // The RectBox was not added by hand; it is there once WorldText has been added.
    o.getComponent<RectBox>()->setSizeDelta({4, 1});
    text->text = "Hello";
    text->fontSize = 20;
    text->pixelsPerUnit = 50;
    EXPECT_FALSE(text->richText().uiMode()) << "a text in the world is not in UI mode";
    w.engine.runFrame(0.02f);

    auto* renderer = o.getComponent<SpriteRenderer>();
    ASSERT_NE(renderer, nullptr) << "added with the text";
    ASSERT_TRUE(renderer->sprite);
    EXPECT_EQ(renderer->sprite, text->sprite());
    const LaidOutText& layout = text->richText().layout();
    // 50 pixels per unit make one pixel 0.02 units.
    EXPECT_FLOAT_EQ(layout.unitsPerPixel, 1.0f / 50);
    // The sprite covers the layout's bounds, moved to the object's position.
    Rect drawn = renderer->bounds();
    EXPECT_NEAR(drawn.x, 2 + layout.bounds.x, 1e-4);
    EXPECT_NEAR(drawn.y, 3 + layout.bounds.y, 1e-4);
    EXPECT_NEAR(drawn.width, layout.bounds.width, 1e-4);
    EXPECT_NEAR(drawn.height, layout.bounds.height, 1e-4);
    // The font size is 20 / 50 = 0.4 units, so half of that is a loose lower bound that does not
    // depend on exact glyph shapes.
    EXPECT_GT(drawn.height, 0.2f) << "20 font pixels at 50 a unit";

    // A changed text is drawn anew; an empty one draws nothing.
    auto first = renderer->sprite;
    text->text = "Hello again";
    w.engine.runFrame(0.02f);
    EXPECT_NE(renderer->sprite, first);
    text->text = "";
    w.engine.runFrame(0.02f);
    // The renderer component stays on the object; only its sprite is gone.
    EXPECT_FALSE(renderer->sprite);
}

TEST(WorldTextTest, TextsOnACanvasAreInUiModeAndSceneDataBuildsWorldTexts) {
    uitest::UiWorld w;
    Canvas* canvas = w.canvas();
    RectBox* label = w.box(canvas->gameObject(), "Label", {0, 0}, {100, 20});
    // The mode is already right when the component has just been added, before any frame or
    // layout.
    EXPECT_TRUE(label->gameObject().addComponent<Text>()->richText().uiMode());

    ComponentRegistry registry;
    registerRenderTypes(registry);
    registerUiTypes(registry);
    const ComponentType* type = registry.find("WorldText");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->field("pixelsPerUnit"), nullptr);
    EXPECT_NE(type->field("text"), nullptr);
    // Compares the whole list, so a further required component would fail here too.
    EXPECT_EQ(type->requires_, std::vector<std::string>{"SpriteRenderer"});
}

}  // namespace
