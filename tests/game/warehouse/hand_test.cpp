// The hand and the box: picking from the shelves, putting back, the refusals with their
// warnings, boxing, and the alert line (hidden first when picking, not when boxing).
#include <gtest/gtest.h>

#include "tests/game/warehouse/warehouse_fixture.h"

namespace warehouse_test {
namespace {

using HandTest = WarehouseTest;

// Plays short scripts of picks, boxing and box taking against the warehouse job and checks the
// hand, the alert calls and the log after each step. A case loads the scene anew, and its steps
// then build on one another, because the held item and the carried box persist between them. Log
// and alerts are cleared before a step, so it is judged by its own output alone. A second test
// follows the box's contents through several placements.
TEST_F(HandTest, PickingFromTheShelves) {
    struct Step {
        enum { Pick, Box, Take } action;
        // Matters to Pick alone; the Box and Take rows just carry 0.
        int shelf;
        // Checked after every step, so an empty value means the hand must be empty, not that the
        // check is skipped.
        std::optional<Fish> held;  // after the step
        const char* info;          // the info line logged, or null
        const char* warning;       // the warning logged, or null
        std::vector<std::string> alerts;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const char* invalid = "Invalid item index.";
    const char* busy = "You are already holding something.";
    const std::vector<std::string> none;
    // Putting back is decided before the busy check. With Tuna in hand and the box carried, shelf
    // 3 still takes the Tuna back, but the same call again finds an empty hand and is refused
    // because of the box. Shelf 4 does not match the Tuna, so it is refused and the Tuna stays
    // held.
    const Case cases[] = {
        {"shelf 0 and shelf 6 are refused",
         {{Step::Pick, 0, {}, nullptr, invalid, none},
          {Step::Pick, 6, {}, nullptr, invalid, none}}},
        {"each shelf holds its type",
         {{Step::Pick,
           1,
           Fish::Mussels,
           "Picked up Mussels",
           nullptr,
           {"hide", "show Вы взяли товар"}},
          {Step::Pick,
           1,
           {},
           "Put back Mussels",
           nullptr,
           {"hide", "show Вы положили товар обратно"}},
          {Step::Pick,
           5,
           Fish::Shrimp,
           "Picked up Shrimp",
           nullptr,
           {"hide", "show Вы взяли товар"}}}},
        {"the same shelf twice puts back",
         {{Step::Pick, 3, Fish::Tuna, "Picked up Tuna", nullptr, {"hide", "show Вы взяли товар"}},
          {Step::Pick,
           3,
           {},
           "Put back Tuna",
           nullptr,
           {"hide", "show Вы положили товар обратно"}}}},
        {"putting back works while carrying the box",
         {{Step::Pick, 3, Fish::Tuna, "Picked up Tuna", nullptr, {"hide", "show Вы взяли товар"}},
          {Step::Take, 0, Fish::Tuna, "Picked up box. Now go to pallet.", nullptr, none},
          {Step::Pick, 3, {}, "Put back Tuna", nullptr, {"hide", "show Вы положили товар обратно"}},
          {Step::Pick, 3, {}, nullptr, busy, none}}},
        {"another shelf with a full hand is refused",
         {{Step::Pick, 3, Fish::Tuna, "Picked up Tuna", nullptr, {"hide", "show Вы взяли товар"}},
          {Step::Pick, 4, Fish::Tuna, nullptr, busy, none}}},
        {"carrying the box, nothing can be picked",
         {{Step::Take, 0, {}, "Picked up box. Now go to pallet.", nullptr, none},
          {Step::Pick, 1, {}, nullptr, busy, none},
          {Step::Take, 0, {}, "Picked up box. Now go to pallet.", nullptr, none}}},
        {"boxing with an empty hand",
         {{Step::Box,
           0,
           {},
           nullptr,
           "You are not holding anything to place in the box.",
           {"show Вам нечего положить"}}}},
        {"boxing does not hide the alert line first",
         {{Step::Pick,
           2,
           Fish::Octopus,
           "Picked up Octopus",
           nullptr,
           {"hide", "show Вы взяли товар"}},
          {Step::Box,
           0,
           {},
           "Placed Octopus in box. Total in box: 1",
           nullptr,
           {"show Вы положили товар в коробку"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            SCOPED_TRACE(testing::Message() << "step " << i);
            log.clear();
            alerts.calls.clear();
            // A copy taken before the action, so a refused step can be compared with the contents
            // as they were.
            const auto boxBefore = job->box();
            switch (s.action) {
                case Step::Pick:
                    job->PickItem(s.shelf);
                    break;
                case Step::Box:
                    job->PutItemInBox();
                    break;
                case Step::Take:
                    job->TakeBox();
                    break;
            }
            EXPECT_EQ(job->held(), s.held);
            EXPECT_EQ(alerts.calls, s.alerts);
            // Compares the whole list, so an extra info line fails the step just as a missing one
            // does.
            EXPECT_EQ(infoLines(), s.info ? std::vector<std::string>{s.info} : none);
            EXPECT_EQ(log.count(LogLevel::Warning), s.warning ? 1 : 0);
            if (s.warning) {
                EXPECT_TRUE(log.contains(LogLevel::Warning, s.warning));
                EXPECT_EQ(job->box(), boxBefore) << "a refusal changes nothing";
            }
        }
        // Ends the scene so that the next case loads into an empty engine with no held item or box
        // left over.
        world.engine.unloadScene();
    }
}

TEST_F(HandTest, TheBoxCountsByTypeCarriedOrNot) {
    load();
    fill(Fish::Tuna, 2);
    job->PickItem(4);
    // Taken with the Squid still in hand, so the next call has to box an item while the box is
    // being carried.
    job->TakeBox();
    job->PutItemInBox();
    EXPECT_EQ(job->box(), (std::map<Fish, int>{{Fish::Tuna, 2}, {Fish::Squid, 1}}));
    // The total counts one type: the second Tuna reports 2, and the Squid added later reports 1
    // and not 3.
    EXPECT_TRUE(log.contains(LogLevel::Info, "Placed Tuna in box. Total in box: 2"));
    EXPECT_EQ(infoLines().back(), "Placed Squid in box. Total in box: 1");
    EXPECT_EQ(log.count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace warehouse_test
