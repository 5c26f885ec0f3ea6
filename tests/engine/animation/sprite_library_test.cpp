// Sprite libraries: lookups, overrides, copying one library into another, and the resolver
// that puts the chosen sprite on its renderer.
#include "engine/animation/sprite_library.h"

#include <gtest/gtest.h>

#include "animation_world.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace engine::test {
namespace {

// Shows both ways to write a label: a plain string takes the library's own sheet, while an object
// names another sheet and a frame, as "Side" does.
const char* kLibrary = R"({
  "sheet": "hero.png",
  "categories": {
    "Body": {"Front": "body_front", "Side": {"sheet": "extra.png", "frame": "body_side"}},
    "Head": {"Front": "head_front"}
  }
})";

class SpriteLibraryTest : public ::testing::Test {
protected:
    SpriteLibraryTest() {
        // The catalog is passed in because parsing also checks that the sprites exist, so a wrong
        // name is an error here and not at draw time.
        auto r = parseSpriteLibraryAsset(kLibrary, "hero.library.json", &world.catalog);
        EXPECT_TRUE(r) << r.error;
        asset = r.asset;
    }
    AnimationWorld world;
    // Shared, so that one test can give the same asset to two libraries and tell their overrides
    // apart.
    std::shared_ptr<SpriteLibraryAsset> asset;
};

// Name of the sprite on the object's renderer, or an empty string when there is no renderer or no
// sprite, so callers can compare without null checks.
std::string shown(SceneObject& o) {
    auto* r = o.getComponent<SpriteRenderer>();
    return r && r->sprite ? r->sprite->name() : "";
}

TEST_F(SpriteLibraryTest, OverridesComeBeforeTheAsset) {
    auto* library = world.scene->createObject("Hero").addComponent<SpriteLibrary>();
    library->setAsset(asset);
    ASSERT_NE(library->sprite("Body", "Side"), nullptr);
    EXPECT_EQ(library->sprite("Body", "Side")->sheet, "extra.png");
    // An unknown label in a known category and an unknown category both give null.
    EXPECT_EQ(library->sprite("Body", "Back"), nullptr);
    EXPECT_EQ(library->sprite("Legs", "Front"), nullptr);
    // This override replaces an entry of the asset, while the next one adds a category the asset
    // lacks. The null sprite does not matter, as only sheet and frame are compared.
    library->addOverride({"hero.png", "body_front_red", nullptr}, "Body", "Front");
    library->addOverride({"hero.png", "legs", nullptr}, "Legs", "Front");
    EXPECT_EQ(library->sprite("Body", "Front")->frame, "body_front_red");
    // Names from the asset and the overrides are merged: "Legs" appears, and "Front", present in
    // both, is listed once below.
    EXPECT_EQ(library->categoryNames(), (std::vector<std::string>{"Body", "Head", "Legs"}));
    EXPECT_EQ(library->labelNames("Body"), (std::vector<std::string>{"Front", "Side"}));
    // Removing the override uncovers the asset's entry again, so the lookup goes back to
    // "body_front".
    library->removeOverride("Body", "Front");
    EXPECT_EQ(library->sprite("Body", "Front")->frame, "body_front");
    EXPECT_EQ(asset->find("Legs", "Front"), nullptr);  // the shared asset never changes
}

TEST_F(SpriteLibraryTest, CopyingALibraryMakesTheCopyShowWhatTheSourceShows) {
    auto* source = world.scene->createObject("Hero").addComponent<SpriteLibrary>();
    source->setAsset(asset);
    SpriteFrameRef hat{"hero.png", "head_hat", nullptr};
    // The sprite itself is looked up here because the renderer will show it, and the test reads
    // the name from there.
    hat.sprite = world.catalog.find(hat);
    source->addOverride(hat, "Head", "Front");
    auto& copyObject = world.scene->createObject("HeroReflex");
    auto* copy = copyObject.addComponent<SpriteLibrary>();
    // Both libraries have the same asset, so the override is the one difference that copyFrom has
    // to carry over.
    copy->setAsset(asset);
    // The part has no library of its own: its resolver uses the one on the parent object.
    auto& part = world.scene->createObject("Head", &copyObject);
    part.addComponent<SpriteRenderer>();
    auto* resolver = part.addComponent<SpriteResolver>();
    resolver->setCategoryAndLabel("Head", "Front");
    world.frame();
    EXPECT_EQ(shown(part), "head_front");
    copy->copyFrom(*source);
    world.frame();  // the library changed: the resolver applies again
    EXPECT_EQ(shown(part), "head_hat");
    // Walks the source's merged names, so asset entries and overrides are both compared.
    for (const std::string& category : source->categoryNames())
        for (const std::string& label : source->labelNames(category))
            EXPECT_TRUE(copy->sprite(category, label)->sameFrame(*source->sprite(category, label)));
}

TEST_F(SpriteLibraryTest, ResolverAppliesOnChangeAndReportsAMissingChoiceOnce) {
    auto& hero = world.scene->createObject("Hero");
    hero.addComponent<SpriteLibrary>()->setAsset(asset);
    auto* renderer = hero.addComponent<SpriteRenderer>();
    auto* resolver = hero.addComponent<SpriteResolver>();
    resolver->setCategoryAndLabel("Body", "Side");
    world.frame();
    EXPECT_EQ(shown(hero), "body_side");
    // Clears the renderer behind the resolver's back. If the resolver applied on every frame, the
    // sprite would return.
    renderer->sprite = nullptr;
    world.frame();  // nothing changed: the resolver leaves the renderer alone
    EXPECT_EQ(renderer->sprite, nullptr);
    LogCapture log;
    resolver->setCategoryAndLabel("Body", "Back");
    // Three frames with the same missing choice give one warning in total.
    world.frames(3);
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains(
        LogLevel::Warning,
        "Sprite resolver on 'Hero': library 'hero.library.json' has no sprite 'Body' / 'Back'"));
    // Sets the choice by method name through the registry, the route a caller without the C++ type
    // would take.
    std::vector<Value> args{std::string("Body"), std::string("Front")};
    EXPECT_TRUE(world.engine.registry().call(*resolver, "SetCategoryAndLabel", args));
    // Applies the choice at once, with no frame in between, and returns true when a sprite was
    // found.
    EXPECT_TRUE(resolver->resolve());
    EXPECT_EQ(shown(hero), "body_front");
}

TEST(SpriteLibraryAssetTest, BadAssetsNameTheAssetAndTheItem) {
    struct Case {
        const char* name;
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {"missing sprite",
         R"({"sheet": "a.png", "categories": {"Body": {"Front": "missing_front"}}})",
         "lib.json: category 'Body': label 'Front': sprite 'missing_front' of sheet 'a.png' does "
         "not exist"},
        {"no sheet", R"({"categories": {"Body": {"Front": "front"}}})",
         "lib.json: category 'Body': label 'Front': names no sheet"},
        {"labels not an object", R"({"sheet": "a.png", "categories": {"Body": ["front"]}})",
         "lib.json: category 'Body': expected an object of labels"},
        {"no categories", R"({"sheet": "a.png"})",
         "lib.json: 'categories' must be an object of categories"},
    };
    // Decides whether a sprite exists, which the first case depends on. The other cases fail on
    // the shape of the JSON.
    PermissiveCatalog catalog;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto r = parseSpriteLibraryAsset(k.json, "lib.json", &catalog);
        EXPECT_FALSE(r);
        // Matches from the first character, so the message must begin with the asset name and the
        // path to the faulty item.
        EXPECT_EQ(r.error.rfind(k.error, 0), 0u) << r.error;
    }
}

}  // namespace
}  // namespace engine::test
