// The pallet: scoring a box against the order's sum per type, the three texts in the float text
// form, the log line, the event before the hand, the box and the money change, the money, and
// what a scene without its result texts still does. Lua reads the money.
#include <gtest/gtest.h>

#include "tests/game/warehouse/warehouse_fixture.h"

namespace warehouse_test {
namespace {

using PalletTest = WarehouseTest;

// One type's share of a test box. The tests put it in through `fill`, one pick and one put per
// item, so a box holding several types becomes a list of these.
struct Box {
    Fish type;
    int count;
};

// Items are scored per type: the smaller of ordered and boxed is paid, and the difference counts
// as errors. Each error costs 5, the penalty the job has when the scene sets none, and the total
// stops at zero.
TEST_F(PalletTest, ScoresTheBoxAgainstTheOrder) {
    struct Case {
        const char* name;
        std::vector<Line> order;
        std::vector<Box> box;
        float payPerItem;
        std::vector<std::string> shown;  // Earned, Error, Total
        const char* logged;
        float total;
    };
    // In the first case Tuna matches min(2, 3) = 2, so 20 is earned; one Tuna too many and one
    // Squid missing make 2 errors, which cost 10 and leave 10. In the last case one item of each
    // type matches, giving 30, and 1 + 2 + 0 errors cost 15. The empty box misses 3 items, so its
    // penalty is 15, yet the total shown is 0 and not -15.
    const Case cases[] = {
        {"the worked example: the Shrimp counts for nothing",
         {{Fish::Tuna, 2}, {Fish::Squid, 1}},
         {{Fish::Tuna, 3}, {Fish::Shrimp, 1}},
         10,
         {"20", "10", "10"},
         "Box placed. Pay: 10 (errors: 2)",
         10},
        {"two lines of one type against their sum",
         {{Fish::Tuna, 1}, {Fish::Tuna, 2}},
         {{Fish::Tuna, 3}},
         10,
         {"30", "0", "30"},
         "Box placed. Pay: 30 (errors: 0)",
         30},
        {"an empty box pays nothing",
         {{Fish::Mussels, 3}},
         {},
         10,
         {"0", "15", "0"},
         "Box placed. Pay: 0 (errors: 3)",
         0},
        {"fractional pay in the float text form",
         {{Fish::Tuna, 3}},
         {{Fish::Tuna, 3}},
         2.5f,
         {"7.5", "0", "7.5"},
         "Box placed. Pay: 7.5 (errors: 0)",
         7.5f},
        {"too few and too many on every type",
         {{Fish::Octopus, 2}, {Fish::Shrimp, 1}, {Fish::Mussels, 1}},
         {{Fish::Octopus, 1}, {Fish::Shrimp, 3}, {Fish::Mussels, 1}},
         10,
         {"30", "15", "15"},
         "Box placed. Pay: 15 (errors: 3)",
         15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        job->payPerItem = c.payPerItem;
        // A start value other than zero separates the old money from the new in the listener. It
        // is set for each case because the runtime's variables outlive the scene.
        runtime.variables().setNumber(kMoney, 5);
        std::vector<float> announced;
        std::vector<double> moneySeen;
        // The listener captures the two vectors by reference. That holds because the scene, and
        // the job with it, is unloaded before they go out of scope at the end of the pass.
        job->OnJobComplete.addListener([&](float total) {
            announced.push_back(total);
            moneySeen.push_back(money());
            EXPECT_TRUE(job->carryingBox()) << "announced before the box is cleared";
        });
        deal(c.order);
        for (const Box& b : c.box) fill(b.type, b.count);
        // This has to follow `fill`, which uses the hand for its own picks. Without an item held
        // here, the later check for an empty hand would show nothing about the pallet.
        job->PickItem(1);  // something in hand while placing
        job->TakeBox();
        // Dealing the order logs Info lines too, and `infoLines` returns every captured one, so
        // the log is emptied to leave just the pallet's line.
        log.clear();
        job->PlaceBoxOnPallet();

        EXPECT_EQ(results(), c.shown);
        EXPECT_EQ(infoLines(), std::vector<std::string>{c.logged});
        EXPECT_EQ(announced, std::vector<float>{c.total});
        EXPECT_EQ(moneySeen, std::vector<double>{5}) << "a listener reads the old money";
        EXPECT_FLOAT_EQ(float(money()), 5 + c.total);
        EXPECT_EQ(job->held(), std::nullopt);
        EXPECT_TRUE(job->box().empty());
        EXPECT_FALSE(job->carryingBox());
        EXPECT_EQ(job->order(), c.order) << "the order stays";
        world.engine.unloadScene();
    }
}

// Placing a box uses up the box but not the order. Two rounds of 2 x 10 bring the money to 40,
// while the texts show 20 both times because they are replaced, not added up.
TEST_F(PalletTest, ASecondBoxIsScoredAgainstTheSameOrderAndPaidAgain) {
    load();
    deal({{Fish::Squid, 2}});
    for (int round = 0; round < 2; ++round) {
        fill(Fish::Squid, 2);
        job->TakeBox();
        job->PlaceBoxOnPallet();
        EXPECT_EQ(results(), (std::vector<std::string>{"20", "0", "20"}));
    }
    EXPECT_EQ(money(), 40);
}

// The box can be filled without being carried, so just the missing `TakeBox` call makes the
// placement refuse. The refusal must come before any effect: the contents, texts and money stay as
// they were.
TEST_F(PalletTest, WithoutTheBoxNothingHappens) {
    load();
    deal({{Fish::Squid, 1}});
    fill(Fish::Squid, 1);
    bool announced = false;
    job->OnJobComplete.addListener([&](float) { announced = true; });
    log.clear();
    job->PlaceBoxOnPallet();
    EXPECT_TRUE(log.contains(LogLevel::Warning, "You are not carrying a box."));
    EXPECT_FALSE(announced);
    EXPECT_EQ(job->box().size(), 1u);
    EXPECT_EQ(results(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(money(), 0);
}

// A scene event with the event's own argument reaches a registered method.
TEST_F(PalletTest, TheSceneEventGetsTheTotal) {
    // The event is written into the scene data with the job itself, id 9, as its target, so the
    // float total arrives as the shelf number of `PickItem`.
    std::string sceneText = kScene;
    const std::string jobEnd = R"("invoiceParent": 3})";
    sceneText.replace(sceneText.find(jobEnd), jobEnd.size(),
                      R"("invoiceParent": 3, "OnJobComplete": [{"target": 9,
                         "component": "WarehouseJobManager", "method": "PickItem",
                         "passArgument": true}]})");
    load(sceneText);
    deal({{Fish::Shrimp, 1}});
    // The box pays 10: the event asks for shelf 10, which is refused.
    fill(Fish::Shrimp, 1);
    job->TakeBox();
    log.clear();
    job->PlaceBoxOnPallet();
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Invalid item index."));
    job->penaltyPerError = 7;
    // The first placement cleared the carried state, so the box must be taken again or the event
    // would not run. The empty box misses one Shrimp at a penalty of 7, and the total stays at 0;
    // shelf numbers start at 1, so 0 is refused as well.
    job->TakeBox();
    job->PlaceBoxOnPallet();  // empty box: total 0, shelf 0
    EXPECT_EQ(log.count(LogLevel::Warning, "Invalid item index."), 2);
}

// Without the result texts the box is still scored, logged, announced, cleared and paid.
TEST_F(PalletTest, MissingResultTextsSkipOnlyTheirDisplay) {
    for (const char* field : {"Earned", "Error", "Total"}) {
        SCOPED_TRACE(field);
        std::string sceneText = kScene;
        const std::string name = field;
        // The reference is matched together with its id and trailing comma, so that cutting it
        // leaves valid JSON. The id also keeps the match away from the scene object of the same
        // name.
        const std::string ref = "\"" + name + "\": " +
                                (name == "Earned"  ? "6"
                                 : name == "Error" ? "7"
                                                   : "8") +
                                ",";
        // Stops here when the scene text no longer holds the reference, since erasing at `npos`
        // would throw.
        ASSERT_NE(sceneText.find(ref), std::string::npos) << ref;
        sceneText.erase(sceneText.find(ref), ref.size());
        load(sceneText);
        deal({{Fish::Tuna, 1}});
        float announced = -1;
        job->OnJobComplete.addListener([&](float total) { announced = total; });
        // Two placements show that the missing text warns once per job and not once per box.
        for (int round = 0; round < 2; ++round) {
            fill(Fish::Tuna, 1);
            job->TakeBox();
            job->PlaceBoxOnPallet();
        }
        EXPECT_EQ(warnings((std::string("no ") + field + " text set").c_str()), 1);
        EXPECT_EQ(log.count(LogLevel::Info, "Box placed. Pay: 10 (errors: 0)"), 2);
        EXPECT_EQ(announced, 10);
        EXPECT_FALSE(job->carryingBox());
        EXPECT_EQ(money(), 20);
        for (const char* other : {"Earned", "Error", "Total"})
            if (std::string(other) != field) EXPECT_NE(text(other), "") << other;
        world.engine.unloadScene();
        // The runtime and the log capture outlive the scene. Without these resets the next field
        // would start with 20 in money and with this field's two pay lines already counted.
        runtime.variables().setNumber(kMoney, 0);
        log.clear();
    }
}

// The sum 2.5 + 10 = 12.5 is exact in binary floating point, so the Lua condition can compare with
// `==`. The variable's name contains a dot and is therefore looked up as a string key.
TEST_F(PalletTest, LuaConditionsReadTheMoney) {
    load();
    runtime.variables().setNumber(kMoney, 2.5);
    deal({{Fish::Mussels, 1}});
    fill(Fish::Mussels, 1);
    job->TakeBox();
    job->PlaceBoxOnPallet();
    dialogue::LuaResult lua = runtime.lua().evaluateCondition(R"(Variable["Pelk.Money"] == 12.5)");
    EXPECT_TRUE(lua.ok) << lua.error;
    EXPECT_TRUE(lua.value);
}

}  // namespace
}  // namespace warehouse_test
