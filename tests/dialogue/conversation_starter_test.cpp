// Using an object starts its conversation between the user and the object; the position saver
// keeps where its object stands.
#include "dialogue/conversation_starter.h"

#include <gtest/gtest.h>

#include <map>

#include "dialogue/nearby_selector.h"
#include "dialogue/position_saver.h"
#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "tests/support/test_world.h"

namespace {

using engine::LogLevel;

// Entry 0 has no text and serves to link to entry 1, the line Mara speaks. Both names used as
// actor and conversant must be in the actor list, since a conversation that names an unknown actor
// fails to load.
constexpr const char* kDatabase =
    R"({"actors": [{"name": "Hero", "player": true}, {"name": "Mara"}],
  "conversations": [{"title": "Mara/Hello", "actor": "Hero", "conversant": "Mara", "entries": [
    {"id": 0, "links": [1]}, {"id": 1, "actor": "Mara", "text": "Hello."}]}]})";

// Hands out a handle per scene object, as the game's bridge does.
class ObjectBridge : public dialogue::SceneBridge {
public:
    // Looks an object up by pointer before numbering it, so asking twice gives the same handle:
    // the first object gets 1, the second 2, and the first again 1. A null object gets a default
    // handle and is not stored.
    dialogue::ObjectHandle handleOf(engine::SceneObject* o) override {
        if (!o) return {};
        for (auto& [id, object] : objects)
            if (object == o) return {id};
        objects[next] = o;
        // The object was stored under the value of next before this increment, so the handle's id
        // is also its key in the map.
        return {next++};
    }
    // The reverse lookup. An id that was never handed out gives null, which
    // sendConversationStarted relies on to skip it.
    engine::SceneObject* sceneObject(dialogue::ObjectHandle h) const override {
        auto it = objects.find(h.id);
        return it == objects.end() ? nullptr : it->second;
    }
    dialogue::ObjectHandle findObject(std::string_view) override { return {}; }
    bool callMethod(dialogue::ObjectHandle, std::string_view, std::string_view,
                    std::span<const std::string>) override {
        return false;
    }
    void sendConversationStarted(dialogue::ObjectHandle who,
                                 const dialogue::ConversationInfo&) override {
        if (auto* o = sceneObject(who)) started.push_back(o->name());
    }
    // Borrowed pointers: the scene owns the objects, and nothing removes an entry when one is
    // destroyed.
    std::map<uint64_t, engine::SceneObject*> objects;
    uint64_t next = 1;
    // One name per notified participant, in the order of the calls, so a single start adds two.
    std::vector<std::string> started;
};

class ConversationStarterTest : public ::testing::Test {
protected:
    // Builds a user with a selector and, one unit away, an object that can be used and has a
    // conversation.
    void SetUp() override {
        ASSERT_TRUE(runtime.loadDatabaseText(kDatabase, "starter test"));
        runtime.setSceneBridge(&bridge);
        auto& player = world.scene().createObject("Player");
        player.setTag("Player");
        selector = player.addComponent<dialogue::NearbySelector>();
        auto& mara = world.scene().createObject("Mara");
        mara.transform().setPosition({1, 0, 0});
        mara.addComponent<dialogue::Interactable>();
        starter = mara.addComponent<dialogue::ConversationStarter>();
        starter->conversation = "Mara/Hello";
        // The selection is made while frames run, so the tests find Mara already selected.
        world.frames(1);
    }
    // The bridge is declared after the runtime and so is destroyed before it; clearing the pointer
    // keeps the runtime from holding a dead bridge.
    void TearDown() override { runtime.setSceneBridge(nullptr); }

    testing_support::TestWorld world;
    dialogue::Runtime runtime;
    ObjectBridge bridge;
    dialogue::NearbySelector* selector = nullptr;
    dialogue::ConversationStarter* starter = nullptr;
};

TEST_F(ConversationStarterTest, UsingTheObjectStartsItsConversationWithTheUserAsActor) {
    ASSERT_NE(selector->currentSelection(), nullptr);
    selector->useCurrentSelection();
    ASSERT_TRUE(runtime.isConversationActive());
    EXPECT_EQ(runtime.activeConversation(), "Mara/Hello");
    EXPECT_EQ(bridge.started, (std::vector<std::string>{"Player", "Mara"}));
}

// The log capture begins after the first use, so it sees what the second one logs.
TEST_F(ConversationStarterTest, AUseDuringAConversationIsIgnoredQuietly) {
    selector->useCurrentSelection();
    engine::LogCapture log;
    selector->useCurrentSelection();
    EXPECT_EQ(log.count(LogLevel::Warning), 0);
    EXPECT_EQ(bridge.started.size(), 2u) << "no second start";
}

// No user is passed here, so the actor has to come from the "Player" tag set in SetUp.
TEST_F(ConversationStarterTest, FromSceneEventsTheTaggedPlayerIsTheActor) {
    starter->startConversation();
    EXPECT_EQ(bridge.started, (std::vector<std::string>{"Player", "Mara"}));
}

// An empty title is reported with a fixed phrase, an unknown one by quoting the title itself.
TEST_F(ConversationStarterTest, AMissingOrUnknownTitleStartsNothingAndSaysSo) {
    struct Case {
        const char* title;
        const char* logged;
    } cases[] = {{"", "no conversation is set"}, {"Nobody/Here", "Nobody/Here"}};
    for (const Case& c : cases) {
        starter->conversation = c.title;
        engine::LogCapture log;
        EXPECT_FALSE(starter->startWith(world.scene().find("Player"))) << c.title;
        EXPECT_FALSE(runtime.isConversationActive()) << c.title;
        bool said = false;
        // One matching line of any level is enough; the others may say something else.
        for (const auto& line : log.lines()) said |= line.text.find(c.logged) != std::string::npos;
        EXPECT_TRUE(said) << c.title;
    }
}

// Moving the object between recording and applying proves that the text brings the position back.
TEST(PositionSaverTest, ThePositionComesBackAndBadTextsChangeNothing) {
    testing_support::TestWorld world;
    auto& hero = world.scene().createObject("Hero");
    auto* saver = hero.addComponent<dialogue::PositionSaver>();
    hero.transform().setPosition({2.5f, -1, 0});
    const std::string kept = saver->recordData();
    hero.transform().setPosition({9, 9, 0});
    saver->applyData(kept);
    EXPECT_EQ(hero.transform().position(), (engine::Vec3{2.5f, -1, 0}));

    struct Case {
        const char* text;
        bool error;
    } cases[] = {{"", false}, {"not json", true}, {R"({"position": "here"})", true}};
    // Empty text means nothing was saved and stays quiet, while unreadable text or a position of
    // the wrong type logs exactly one error. The capture is new in each round, so counts do not
    // add up across cases.
    for (const Case& c : cases) {
        engine::LogCapture log;
        saver->applyData(c.text);
        EXPECT_EQ(hero.transform().position(), (engine::Vec3{2.5f, -1, 0})) << c.text;
        EXPECT_EQ(log.count(LogLevel::Error, "PositionSaver on 'Hero'"), c.error ? 1 : 0) << c.text;
    }
}

}  // namespace
