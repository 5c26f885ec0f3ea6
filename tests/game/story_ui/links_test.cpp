// Rich-text links: the tag rewrite, the boxes over linked runs and their pointer events.
#include <map>

#include "engine/physics/box_collider.h"
#include "engine/ui/image.h"
#include "game/ui/link_collider_2d.h"
#include "game/ui/link_controller.h"
#include "game/ui/link_object_ui.h"
#include "story_ui_fixture.h"

namespace story_ui_test {
namespace {

using engine::LogLevel;
using game::LinkController;
using game::LinkObject;

// The listeners set up here write into clicks and events, so a test reads there what the pointer
// caused. The text factories, the frame stepping and the mouse helpers come from StoryUiWorld.
class LinksTest : public StoryUiWorld {
protected:
    /// A controller beside `text` with links "a" and "b" counting their clicks.
    LinkController& controllerOn(engine::Text& text) {
        auto* c = text.gameObject().addComponent<LinkController>();
        // The order counts: "a" becomes link 0 and "b" link 1, which the linkIndex and hoveredLink
        // checks rely on.
        for (const char* label : {"a", "b"}) {
            game::Link link;
            link.label = label;
            // The label is captured by value, because the loop variable is gone when a click
            // arrives. The map creates a missing count as 0, so reading clicks["b"] before a click
            // is fine.
            link.onClick.addListener([this, label] { ++clicks[label]; });
            c->links.push_back(std::move(link));
        }
        c->onEnter.addListener([this] { events.push_back("enter"); });
        c->onExit.addListener([this] { events.push_back("exit"); });
        return *c;
    }
    // Gives the boxes that still exist, in the controller's order, leaving out references whose
    // box is gone.
    static std::vector<LinkObject*> boxes(const LinkController& c) {
        std::vector<LinkObject*> out;
        for (auto& b : c.boxes())
            if (b.get()) out.push_back(b.get());
        return out;
    }
    /// The screen point of a local point of `object` (overlay canvas: world is screen).
    static Vec2 screenOf(const engine::Transform& object, Vec3 local) {
        Vec3 w = object.localToWorld().transformPoint(local);
        return {w.x, w.y};
    }
    /// The characters of the text's layout with this event, in order.
    static std::vector<engine::CharacterData> linkedCharacters(engine::Text& text) {
        // Returns copies, so they stay valid after a later rebuild of the text. A character inside
        // any event tag counts, not just one in a link, so use it on texts whose tags are links.
        std::vector<engine::CharacterData> out;
        for (const auto& c : text.richText().layout().characters)
            if (c.event >= 0) out.push_back(c);
        return out;
    }

    std::map<std::string, int> clicks;
    std::vector<std::string> events;
};

// Calls the rewrite directly, without a frame or a layout. With the style "<c=blue>", "<link=a>"
// becomes "<e2=link,a><c=blue>" and "</link>" becomes "</e2><clear>". With an empty style both the
// style and the "<clear>" are left out.
TEST_F(LinksTest, RewriteTable) {
    struct Case {
        const char* name;
        const char* word;
        const char* style;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"defaults", "link", "<c=blue>", "<link=a>x</link>", "<e2=link,a><c=blue>x</e2><clear>"},
        {"empty style: no <clear>", "link", "", "<link=a>x</link>", "<e2=link,a>x</e2>"},
        {"another tag word", "url", "<c=blue>", "<url=a>x</url> <link=b>y</link>",
         "<e2=url,a><c=blue>x</e2><clear> <link=b>y</link>"},
        {"the word is case-sensitive", "link", "<c=blue>", "<LINK=a>x</LINK>", "<LINK=a>x</LINK>"},
        {"the label ends at the first '>'", "link", "<c=blue>", "<link=a>b>c</link>",
         "<e2=link,a><c=blue>b>c</e2><clear>"},
        {"a label holding a comma is kept whole", "link", "", "<link=a,b>x</link>",
         "<e2=link,a,b>x</e2>"},
        {"no line break inside a label", "link", "", "<link=a\nb>x", "<link=a\nb>x"},
        {"an empty label is no tag", "link", "", "<link=>x", "<link=>x"},
        {"a word with pattern characters means itself", "a.b", "", "<a.b=x>y</a.b> <axb=x>",
         "<e2=a.b,x>y</e2> <axb=x>"},
        {"a style holding '$' is inserted as it is", "link", "<c=$1>", "<link=a>x</link>",
         "<e2=link,a><c=$1>x</e2><clear>"},
        {"every pair", "link", "", "<link=a>x</link><link=b>y</link>",
         "<e2=link,a>x</e2><e2=link,b>y</e2>"},
    };
    // The text can be empty, since the controller is needed here just for its linkString and
    // tagStyle.
    engine::Text& text = canvasText("");
    LinkController& c = controllerOn(text);
    for (const Case& k : cases) {
        // Both settings are changed on one controller between rows, so the rewrite must follow
        // their current values and not keep anything built from an earlier word.
        c.linkString = k.word;
        c.tagStyle = k.style;
        // PreparseTags edits its argument in place, so it gets a copy of the row's text.
        std::string raw = k.text;
        c.PreparseTags(raw);
        EXPECT_EQ(raw, k.expected) << k.name;
    }
    // Texts that are left as they were, such as the one with an empty label, must not log an error
    // either.
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(LinksTest, EventTextsOtherThanTheTagWordAndOneLabelAreIgnoredSilently) {
    // Five event texts, none giving a box: "link" has no label, "link,a,b" has a part too many,
    // "other,a" has another word, and "link,zzz" names an unknown label. The last tag is rewritten
    // to "link,a,b" first and then fails like the second.
    engine::Text& text = canvasText("<e2=link>x</e2><e2=link,a,b>y</e2><e2=other,a>z</e2>"
                                    "<e2=link,zzz>pq</e2><link=a,b>r</link>");
    LinkController& c = controllerOn(text);
    frames(1);
    EXPECT_TRUE(boxes(c).empty());
    EXPECT_EQ(log.count(LogLevel::Info, "No link with tag 'zzz' found!"), 2) << "once per character";
    // The same total for any label shows that the other four texts logged nothing; the two
    // messages come from the "p" and the "q".
    EXPECT_EQ(log.count(LogLevel::Info, "No link with tag"), 2);
}

TEST_F(LinksTest, OneBoxPerRunWithTheNameAndSizeOfItsCharacters) {
    engine::Text& text = canvasText("Go <link=a>here</link> now");
    LinkController& c = controllerOn(text);
    frames(1);
    EXPECT_EQ(text.richText().preparsedText(), "Go <e2=link,a><c=blue>here</e2><clear> now");
    std::vector<LinkObject*> made = boxes(c);
    ASSERT_EQ(made.size(), 1u);
    // The cast tells which kind of box the controller chose for this text.
    auto* box = dynamic_cast<game::LinkObjectUI*>(made[0]);
    ASSERT_NE(box, nullptr) << "a text on a canvas gets UI boxes";
    const auto chars = linkedCharacters(text);
    ASSERT_EQ(chars.size(), 4u);
    // The index in the name is taken from the layout instead of being written out, so the check
    // does not depend on how tags are counted.
    EXPECT_EQ(box->gameObject().name(),
              "Link for tag 'a' at index " + std::to_string(chars[0].index) + " with character h");
    EXPECT_EQ(box->lastCharacterIndex, chars[3].index);
    EXPECT_EQ(box->linkIndex, 0);
    // As a child of the text, the box shares its local space, so the layout's positions can be
    // compared with the bounds directly.
    EXPECT_EQ(box->transform().parent(), &text.transform());

    // Padding (0.1, 0): 0.2 wider than the characters, exactly as tall as the line.
    const float lineHeight = text.richText().lineHeights()[0];
    // A character's position is its lower-left corner here: the bounds start at its y and rise by
    // one line height. In x they start 0.1 before the first character and end 0.1 after the last.
    const engine::Vec3 size = box->bounds.size();
    EXPECT_FLOAT_EQ(size.x, chars[3].bottomRight.x - chars[0].position.x + 0.2f);
    EXPECT_FLOAT_EQ(size.y, lineHeight);
    EXPECT_FLOAT_EQ(box->bounds.min.y, chars[0].position.y);
    EXPECT_FLOAT_EQ(box->bounds.min.x, chars[0].position.x - 0.1f);
    EXPECT_EQ(box->bounds.min.z, 0);
    // The UI box: centred on the bounds, their size, transparent.
    EXPECT_EQ(box->tr->sizeDelta(), (Vec2{size.x, size.y}));
    // The UI box stands at the middle of its bounds, unlike the collider box of a world text,
    // which stands at their min.
    const Vec3 centre = box->bounds.min + size / 2;
    EXPECT_EQ(box->transform().localPosition(), centre);
    EXPECT_EQ(box->image->color, engine::Color::clear());
    EXPECT_EQ(log.count(LogLevel::Info, "No link with tag"), 0);
}

// Feeds GenerateLink by hand, so indexes and heights can be chosen that a real layout would hardly
// give.
TEST_F(LinksTest, RunsBreakAtAnotherHeightAnotherLinkOrAGapInTheIndexes) {
    engine::Text& text = canvasText("");
    LinkController& c = controllerOn(text);
    frames(1);  // the text is subscribed and rebuilt once
    // Makes a character 10 wide: one at x = 0 ends at 10, where the next one at x = 10 touches it.
    auto character = [](int index, float x, float y) {
        engine::CharacterData d;
        d.index = index;
        d.character = U'x';
        d.position = {x, y};
        d.bottomRight = {x + 10, y};
        return d;
    };
    struct Case {
        const char* name;
        // The event text and character of each GenerateLink call, in order. The order matters,
        // because a call may extend the run left by the one before.
        std::vector<std::pair<std::string, engine::CharacterData>> calls;
        size_t boxes;
    };
    // In the gap row the characters touch at x = 10, yet 5 and 7 are not consecutive, so there are
    // two boxes. A height difference of 0.0001 splits as well, so heights are not compared with a
    // loose tolerance. In the last row the ignored "other,a" uses index 6, and the link's own 6
    // still follows its 5: an ignored event neither ends the run nor moves its last index.
    const std::vector<Case> cases = {
        {"consecutive indexes at one height: one box",
         {{"link,a", character(5, 0, 0)}, {"link,a", character(6, 10, 0)}, {"link,a", character(7, 20, 0)}},
         1},
        {"a gap in the indexes", {{"link,a", character(5, 0, 0)}, {"link,a", character(7, 10, 0)}}, 2},
        {"another link touching it", {{"link,a", character(5, 0, 0)}, {"link,b", character(6, 10, 0)}}, 2},
        {"another height, however close",
         {{"link,a", character(5, 0, 0)}, {"link,a", character(6, 10, 0.0001f)}}, 2},
        {"a run carries across event tags and ignored events",
         {{"link,a", character(5, 0, 0)}, {"other,a", character(6, 10, 0)}, {"link,a", character(6, 10, 0)}},
         1},
    };
    for (const Case& k : cases) {
        // Drops the boxes of the row before, which would otherwise be counted again. No frame runs
        // in between, so the controller's list has to be empty at once.
        c.ClearLinks();
        for (auto& [eventText, data] : k.calls) c.GenerateLink(eventText, data);
        EXPECT_EQ(boxes(c).size(), k.boxes) << k.name;
    }
    // The single run spans all three characters.
    c.ClearLinks();
    // The characters start at 0, 10 and 20 and the last ends at 30. With 0.1 of padding on each
    // side the box runs from -0.1 to 30.1.
    for (int i = 0; i < 3; ++i) c.GenerateLink("link,a", character(5 + i, 10.0f * i, 0));
    ASSERT_EQ(boxes(c).size(), 1u);
    EXPECT_FLOAT_EQ(boxes(c)[0]->bounds.min.x, -0.1f);
    EXPECT_FLOAT_EQ(boxes(c)[0]->bounds.max.x, 30.1f);
}

TEST_F(LinksTest, AWrappedLinkGivesTwoBoxesThatClickTheSameLink) {
    // Narrow enough that "one two" wraps between its words.
    engine::Text& text = canvasText("<link=a>onewordlong twowordlong</link>", 180);
    LinkController& c = controllerOn(text);
    frames(1);
    // Guards the premise: if the font or the width stopped giving two lines, the rest would prove
    // nothing.
    ASSERT_EQ(text.richText().layout().lines.size(), 2u);
    std::vector<LinkObject*> made = boxes(c);
    ASSERT_EQ(made.size(), 2u);
    // The two parts lie at different heights, which is what splits the run although both belong to
    // one link.
    EXPECT_NE(made[0]->bounds.min.y, made[1]->bounds.min.y);
    // Clicks the centre of each box once, so link "a" must count two.
    for (LinkObject* box : made) clickAt(screenOf(text.transform(), box->bounds.min + box->bounds.size() / 2));
    EXPECT_EQ(clicks["a"], 2);
    EXPECT_EQ(clicks["b"], 0);
}

TEST_F(LinksTest, TouchingLinksGiveTwoBoxesAndEachClicksItsOwn) {
    engine::Text& text = canvasText("<link=a>ab</link><link=b>cd</link>");
    LinkController& c = controllerOn(text);
    frames(1);
    std::vector<LinkObject*> made = boxes(c);
    ASSERT_EQ(made.size(), 2u);
    // The two runs share a height and their characters follow on directly, so the change of link
    // alone separates them.
    EXPECT_EQ(made[0]->linkIndex, 0);
    EXPECT_EQ(made[1]->linkIndex, 1);
    // Aims 2 right of the centre of the second box, well away from the edge the boxes share. The
    // padding widens both, so near that edge a point could lie in either.
    clickAt(screenOf(text.transform(), made[1]->bounds.min + made[1]->bounds.size() / 2 + Vec3{2, 0, 0}));
    EXPECT_EQ(clicks["b"], 1);
    EXPECT_EQ(clicks["a"], 0);
}

TEST_F(LinksTest, UiBoxesClickOnPressAndReleaseAndTrackTheHover) {
    engine::Text& text = canvasText("Go <link=a>here</link> now");
    LinkController& c = controllerOn(text);
    frames(1);
    LinkObject* box = boxes(c).at(0);
    // A box has events of its own beside those of the controller and the link; one pointer action
    // must raise both sets, once each.
    int codeClicks = 0, codeEnters = 0, codeExits = 0;
    box->OnClickEvent.addListener([&] { ++codeClicks; });
    box->OnEnterEvent.addListener([&] { ++codeEnters; });
    box->OnExitEvent.addListener([&] { ++codeExits; });
    const Vec2 on = screenOf(text.transform(), box->bounds.min + box->bounds.size() / 2);
    // The second argument says whether the button is held. Moving on without it must raise the
    // hover alone, with no click.
    mouseAt(on, false);
    EXPECT_EQ(c.hoveredLink(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"enter"}));
    mouseAt(on, true);
    EXPECT_EQ(clicks["a"], 0) << "a UI box clicks on the release";
    mouseAt(on, false);
    EXPECT_EQ(clicks["a"], 1);
    EXPECT_EQ(codeClicks, 1);
    // A point off the text ends the hover; hoveredLink then gives -1 for no link.
    mouseAt({5, 5}, false);
    EXPECT_EQ(c.hoveredLink(), -1);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(codeEnters, 1);
    EXPECT_EQ(codeExits, 1);
}

TEST_F(LinksTest, TheLastLinkedCharacterOfAScaledTextIsHit) {
    engine::Text& text = canvasText("Go <link=a>here</link>", 300);
    // Set before the controller is added, so the boxes are made under a text that is already
    // scaled.
    text.transform().setLocalScale({2, 2, 1});
    LinkController& c = controllerOn(text);
    frames(1);
    ASSERT_EQ(boxes(c).size(), 1u);
    const engine::CharacterData last = linkedCharacters(text).back();
    const float lineHeight = text.richText().lineHeights()[0];
    // Halfway across the character and half a line above its bottom, in the text's local space;
    // screenOf then applies the scale of 2.
    const Vec3 middleOfLast{(last.position.x + last.bottomRight.x) / 2, last.position.y + lineHeight / 2, 0};
    clickAt(screenOf(text.transform(), middleOfLast));
    EXPECT_EQ(clicks["a"], 1);
    // The box inherits the 2 from its parent, so its own scale must stay 1. A box made to keep a
    // world scale of 1 would be half as large as the text and miss the last characters.
    EXPECT_EQ(boxes(c)[0]->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(LinksTest, ARebuildDestroysEveryBoxAndADisableNone) {
    engine::Text& text = canvasText("<link=a>ab</link> <link=b>cd</link>");
    LinkController& c = controllerOn(text);
    frames(1);
    // Copies the references first, since the rebuild replaces the controller's list.
    std::vector<engine::Ref<LinkObject>> old(c.boxes().begin(), c.boxes().end());
    ASSERT_EQ(old.size(), 2u);
    text.text = "<link=b>x</link>";
    // Rebuilds at once, with no frame. The old boxes are then marked for destruction but still
    // exist, which lets the loop below look at them.
    text.refresh();
    for (auto& b : old) {
        ASSERT_TRUE(b.get());
        EXPECT_TRUE(b->gameObject().destroyRequested());
        EXPECT_TRUE(b->gameObject().activeSelf()) << "destroyed, never disabled";
    }
    // The new box is already there while the old two wait for their end, so the list must not mix
    // them.
    ASSERT_EQ(boxes(c).size(), 1u);
    frames(1);
    // After a frame the references have turned empty by themselves.
    for (auto& b : old) EXPECT_FALSE(b.get());

    engine::Ref<LinkObject> kept = boxes(c).at(0);
    // Only the controller is disabled; its object and the text stay active, so the refresh below
    // really rebuilds the text, this time without the rewrite.
    c.setEnabled(false);
    text.refresh();
    frames(1);
    EXPECT_TRUE(kept.get()) << "disabling the controller keeps its boxes, even over a rebuild";
    EXPECT_EQ(text.richText().preparsedText(), "<link=b>x</link>") << "and its rewrite is gone";
}

TEST_F(LinksTest, AWorldTextGetsColliderBoxesThatClickOnPress) {
    engine::WorldText& text = worldText("Go <link=a>here</link>");
    LinkController& c = controllerOn(text);
    frames(1);
    std::vector<LinkObject*> made = boxes(c);
    ASSERT_EQ(made.size(), 1u);
    auto* box = dynamic_cast<game::LinkCollider2D*>(made[0]);
    ASSERT_NE(box, nullptr) << "a text in the world gets collider boxes";
    EXPECT_TRUE(box->handlesPointer());
    // The object stands at the min; the collider spans min to max.
    const Vec3 size = box->bounds.size();
    EXPECT_EQ(box->transform().localPosition(), box->bounds.min);
    // The object stands at the lower-left corner of the bounds, so the collider is shifted by half
    // its size to cover them.
    EXPECT_EQ(box->box->size(), (Vec2{size.x, size.y}));
    EXPECT_EQ(box->box->offset(), (Vec2{size.x / 2, size.y / 2}));
    EXPECT_NEAR(size.x, linkedCharacters(text).back().bottomRight.x - linkedCharacters(text)[0].position.x + 0.2f, 1e-5);

    const Vec3 middle = text.transform().localToWorld().transformPoint(box->bounds.min + size / 2);
    // In this world one unit is 100 pixels and both origins coincide, so world (1.5, 0.5) is
    // screen (150, 50). Another camera setup would need another mapping.
    const Vec2 screen{middle.x * 100, middle.y * 100};
    mouseAt(screen, false);
    EXPECT_EQ(c.hoveredLink(), 0);
    // The pointer is already on the box, so the press alone has to bring the click.
    mouseAt(screen, true);
    EXPECT_EQ(clicks["a"], 1) << "a collider box clicks on the press";
    // The release must not count as a second click.
    mouseAt(screen, false);
    EXPECT_EQ(clicks["a"], 1);
    mouseAt({1, 1}, false);
    EXPECT_EQ(c.hoveredLink(), -1);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(LinksTest, InEditModeTheTextShowsTheRewriteAndNoBoxIsMade) {
    auto editing = world.engine.makeScene("Editing");
    // Must come before the load and the edit pass, so the components come up in a scene that is
    // not playing. The scene is separate from the world's active one, so frames would not drive
    // it.
    editing->setPlaying(false);
    engine::LoadResult loaded = world.scenes.loader().load(*editing, nlohmann::json::parse(R"({"objects": [
        {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectBox"}]},
        {"id": 2, "name": "Label", "parent": 1, "components": [
          {"type": "RectBox", "sizeDelta": [400, 100]},
          {"type": "Text", "text": "Go <link=a>here</link>"},
          {"type": "LinkController", "links": [{"label": "a"}]}]}]})"), "edit scene");
    ASSERT_TRUE(loaded.ok) << loaded.error;
    editing->runEditPass();
    auto* text = editing->find("Label")->getComponent<engine::Text>();
    auto* c = editing->find("Label")->getComponent<LinkController>();
    EXPECT_EQ(c->richText.get(), text) << "the text beside it, taken at creation";
    // Nothing else triggers a rebuild here, so the test asks for one.
    text->refresh();
    EXPECT_EQ(text->richText().preparsedText(), "Go <e2=link,a><c=blue>here</e2><clear>");
    EXPECT_TRUE(c->boxes().empty());
    // Looks through the scene by name as well, to catch a box object that was made but is not in
    // the controller's list.
    for (auto& o : editing->objects()) EXPECT_EQ(o->name().find("Link for tag"), std::string::npos);
}

TEST_F(LinksTest, SceneDataWiresTheLinksClickTargets) {
    // Sets linkString to "url" and an empty tagStyle in the data, so "<url=Door>" is the tag that
    // gets rewritten. The onClick entry points at object 3 by its id.
    world.loadJson(R"({"objects": [
        {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectBox"}]},
        {"id": 2, "name": "Label", "parent": 1, "components": [
          {"type": "RectBox", "sizeDelta": [400, 100]},
          {"type": "Text", "text": "<url=Door>open</url>"},
          {"type": "LinkController", "linkString": "url", "tagStyle": "", "padding": [0, 0],
           "links": [{"label": "Door", "onClick": [{"target": 3, "method": "SetActive", "args": [false]}]}]}]},
        {"id": 3, "name": "Door"}]})");
    frames(1);
    auto* c = scene().find("Label")->getComponent<LinkController>();
    ASSERT_EQ(c->boxes().size(), 1u);
    LinkObject* box = c->boxes()[0].get();
    auto* text = scene().find("Label")->getComponent<engine::Text>();
    clickAt(screenOf(text->transform(), box->bounds.min + box->bounds.size() / 2));
    // The click calls SetActive(false) on Door, after which find no longer returns it.
    EXPECT_EQ(scene().find("Door"), nullptr) << "the click ran the scene target";
}

}  // namespace
}  // namespace story_ui_test
