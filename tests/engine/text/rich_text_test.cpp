/*
 * Drives a rich text object through its life: text or settings change, update() rebuilds if
 * something changed, and subscribers hear about it. A rebuild runs the preparse hooks, parses and
 * lays out the result, announces the rebuild and then raises one event for each character inside
 * an event tag. The tests record these calls in order, because subscribers depend on the rebuild
 * notice arriving before the events. Changes made from inside a handler wait for the next update.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/utf8.h"
#include "font_fixture.h"

namespace {

using engine::CharacterData;
using engine::RichText;
using engine::testing::FontTest;

/// Every notification of a text, in order: "rebuild", or "event:TEXT:CHAR@INDEX".
struct Recorder {
    std::vector<std::string> calls;
    int rebuildId = 0, eventId = 0;
    // Both handlers capture this recorder by address, so it has to stay in place while the text
    // can still call them. The returned ids are what a test passes back to unsubscribe.
    void attach(RichText& text) {
        rebuildId = text.addRebuildHandler([this] { calls.push_back("rebuild"); });
        eventId =
            text.addCharacterEventHandler([this](const std::string& event, const CharacterData& c) {
                calls.push_back("event:" + event + ":" + engine::utf8(c.character) + "@" +
                                std::to_string(c.index));
            });
    }
};

/// The rewrite a link controller does before parsing, without its pattern matching.
void rewriteLinks(std::string& text) {
    // The search resumes after the inserted text, so a replacement that contained its own search
    // string would not be replaced again.
    auto replaceAll = [&](const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    };
    replaceAll("</link>", "</e2><clear>");
    // For "<link=door>" at position 0 the '>' is at 10, so the label is 10 - 0 - 6 = 4 characters
    // from position 6, "door". The tag becomes "<e2=link,door><c=blue>", and the search moves past
    // it.
    for (size_t at = text.find("<link="); at != std::string::npos; at = text.find("<link=", at)) {
        const size_t close = text.find('>', at);
        const std::string label = text.substr(at + 6, close - at - 6);
        const std::string replacement = "<e2=link," + label + "><c=blue>";
        text.replace(at, close - at + 1, replacement);
        at += replacement.size();
    }
}

class RichTextTest : public FontTest {};

TEST_F(RichTextTest, EventPairRaisesOncePerCharacterSpacesIncluded) {
    RichText text(settings());
    Recorder rec;
    rec.attach(text);
    // The index counts the tags too: "a " takes 0 and 1, the opening tag takes 2 to 12, so 'b' is
    // 13. In the layout the tags are gone and 'b' is character 2.
    text.setText("a <e2=link,x>b c</e2>d");
    EXPECT_TRUE(text.update());
    const std::vector<std::string> expected = {"rebuild", "event:link,x:b@13", "event:link,x: @14",
                                               "event:link,x:c@15"};
    EXPECT_EQ(rec.calls, expected);
    // Each event's character carries its layout data.
    const auto& layout = text.layout();
    EXPECT_EQ(layout.characters[2].event, 0);
    EXPECT_EQ(layout.characters[1].event, -1);
    EXPECT_EQ(layout.characters[5].event, -1);
}

TEST_F(RichTextTest, RebuildNotificationComesFirstAndEventsOncePerRebuild) {
    RichText text(settings());
    Recorder rec;
    rec.attach(text);
    text.setText("<e2=t>ab</e2>");
    // Only the first of the three updates finds a change; the others neither rebuild nor raise
    // events.
    for (int frame = 0; frame < 3; ++frame) text.update();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"rebuild", "event:t:a@6", "event:t:b@7"}));
    EXPECT_EQ(text.rebuildCount(), 1);

    rec.calls.clear();
    text.setText("<e2=t>ab</e2>");  // same text: nothing to do
    EXPECT_FALSE(text.update());
    EXPECT_TRUE(rec.calls.empty());

    // Two changes before one update, text and font size, are merged into a single rebuild with a
    // single set of events.
    text.setText("<e2=u>Ж</e2>");
    engine::TextSettings bigger = text.settings();
    bigger.fontSize = 30;
    text.setSettings(bigger);
    EXPECT_TRUE(text.update());
    EXPECT_FALSE(text.update());
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"rebuild", "event:u:Ж@6"}));
}

TEST_F(RichTextTest, UnsubscribedHandlersAreNotCalled) {
    RichText text(settings());
    Recorder rec;
    rec.attach(text);
    int lateCalls = 0;
    const int late = text.addCharacterEventHandler(
        [&](const std::string&, const CharacterData&) { ++lateCalls; });
    // Removing a handler inside the rebuild notification keeps it out of that rebuild's events.
    text.addRebuildHandler([&] { text.removeCharacterEventHandler(late); });
    text.setText("<e2=t>ab</e2>");
    text.update();
    EXPECT_EQ(lateCalls, 0);

    EXPECT_TRUE(text.removeCharacterEventHandler(rec.eventId));
    EXPECT_TRUE(text.removeRebuildHandler(rec.rebuildId));
    EXPECT_FALSE(text.removeRebuildHandler(rec.rebuildId));
    rec.calls.clear();
    // The text has not changed, so an explicit rebuild is requested; without it the silence could
    // simply mean that nothing ran.
    text.rebuild();
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(RichTextTest, PreparseHookRewritesBeforeParsingAndIndicesFollowIt) {
    RichText text(settings());
    Recorder rec;
    rec.attach(text);
    const int hook = text.addPreparseHook(rewriteLinks);
    text.setText("go <link=door>in</link>!");
    text.update();
    EXPECT_EQ(text.text(), "go <link=door>in</link>!");
    // The hook works on a copy: text() still returns what was set, and the rewritten form is kept
    // separately.
    EXPECT_EQ(text.preparsedText(), "go <e2=link,door><c=blue>in</e2><clear>!");
    // Indices count code points of the rewritten text.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"rebuild", "event:link,door:i@25",
                                                   "event:link,door:n@26"}));
    // Decoded to code points first, since a character's index is no byte offset and would miss its
    // target after any multi-byte character.
    const std::u32string rewritten = engine::decodeUtf8(text.preparsedText());
    for (const auto& c : text.layout().characters) EXPECT_EQ(rewritten[c.index], c.character);
    const auto& chars = text.layout().characters;
    ASSERT_EQ(chars.size(), 6u);
    // Character 3 is the 'i' of the link and blue; character 5 is the '!' after <clear>, back to
    // white.
    EXPECT_EQ(chars[3].color, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(chars[5].color, engine::Color::white());

    // Without the hook the native link tag is parsed instead: no events, one link box.
    rec.calls.clear();
    // Removing a hook counts as a change in itself, so the update below rebuilds without a new
    // setText().
    EXPECT_TRUE(text.removePreparseHook(hook));
    text.update();
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"rebuild"}));
    ASSERT_EQ(text.layout().linkBoxes.size(), 1u);
}

TEST_F(RichTextTest, HooksRunInOrder) {
    RichText text(settings());
    // Each hook receives the previous one's output, so "x" becomes "x1" and then "x12"; the
    // reverse order would give "x21".
    text.addPreparseHook([](std::string& s) { s += "1"; });
    text.addPreparseHook([](std::string& s) { s += "2"; });
    text.setText("x");
    text.update();
    EXPECT_EQ(text.preparsedText(), "x12");
    EXPECT_EQ(text.layout().characters.size(), 3u);
}

TEST_F(RichTextTest, ChangingTheTextInsideAnEventSchedulesTheNextRebuild) {
    RichText text(settings());
    int events = 0;
    // The rebuild under way finishes with the text it started from: 'a', 'b' and 'c' raise three
    // events even though the first already replaced the text. The next update lays out "z" and
    // raises the fourth.
    text.addCharacterEventHandler([&](const std::string&, const CharacterData&) {
        ++events;
        text.setText("<e2=t>z</e2>");
        text.rebuild();  // only schedules while a rebuild runs
    });
    text.setText("<e2=t>abc</e2>");
    text.update();
    EXPECT_EQ(events, 3);
    EXPECT_EQ(text.rebuildCount(), 1);
    EXPECT_TRUE(text.dirty());
    text.update();
    EXPECT_EQ(events, 4);
    EXPECT_EQ(text.layout().characters.size(), 1u);
}

TEST_F(RichTextTest, CustomTagsLineHeightsUiModeAndHits) {
    RichText text(settings());
    // The leading true registers a tag that needs its closing tag. The handler changes the style
    // for the characters in between, and returning true accepts the tag.
    ASSERT_TRUE(text.registerTag("tall", {true, [](engine::TagContext& c) {
                                              c.style.lineHeight = 50;
                                              return true;
                                          }}));
    text.setText("<tall>one</tall>\ntwo <link=k>link</link>");
    text.update();
    const auto& heights = text.lineHeights();
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_FLOAT_EQ(heights[0], 50);
    EXPECT_FLOAT_EQ(heights[1], static_cast<float>(family_->font(false, false, 24)->lineSkip()));
    EXPECT_EQ(text.layout().characters[0].character, U'o');

    // The rectangle's y is its lower edge, as y grows upward, so adding 2 to both coordinates
    // lands just inside the lower left corner, on the 'l'.
    const auto& link = text.layout().linkBoxes.at(0).rect;
    const engine::Vec2 inside{link.x + 2, link.y + 2};
    ASSERT_NE(text.linkAt(inside), nullptr);
    EXPECT_EQ(*text.linkAt(inside), "k");
    EXPECT_EQ(text.layout().characters[text.hitCharacter(inside)].character, U'l');

    EXPECT_FALSE(text.uiMode());
    text.setUiMode(true);
    EXPECT_TRUE(text.uiMode());
    // The mode switch alone makes update() rebuild, although text and settings are the same.
    EXPECT_TRUE(text.update());  // subscribers rebuild their boxes for the other mode
}

}  // namespace
