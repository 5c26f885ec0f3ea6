// Teleport's point text: split at each comma, the first two parts read as decimal numbers with
// '.' whatever the locale; anything else warns and moves nothing.
#include "game/world/teleport.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/game/doors/doors_fixture.h"

namespace doors_test {
namespace {

using engine::LogLevel;
using engine::Vec2;
using engine::Vec3;

// One input and the point it must give; nullopt marks text that must be refused with a warning and
// no move.
struct Case {
    const char* text;
    std::optional<Vec2> point;
};

// Blanks around a number are accepted, but not between a sign and its digits. A third part is
// ignored even when empty, as in "0,0,". Text that reads as nan or infinity is refused, and so is
// 1e39, which is beyond the largest float (about 3.4e38).
const Case kCases[] = {
    {"1.5,2", Vec2{1.5f, 2}},      {"1,2,3", Vec2{1, 2}},        {"1.5,-2", Vec2{1.5f, -2}},
    {"+3,-0.25", Vec2{3, -0.25f}}, {" 4.5 , 6 ", Vec2{4.5f, 6}}, {"1e2,-3E-1", Vec2{100, -0.3f}},
    {"0,0,", Vec2{0, 0}},          {"7", std::nullopt},          {"", std::nullopt},
    {"1.5;2", std::nullopt},       {"1,5,2", Vec2{1, 5}},  // a decimal comma is a separator like
                                                           // any other
    {",2", std::nullopt},          {"1,", std::nullopt},         {"abc,2", std::nullopt},
    {"1,2x", std::nullopt},        {"1.5.2,3", std::nullopt},    {"- 1,2", std::nullopt},
    {"nan,1", std::nullopt},       {"1,inf", std::nullopt},      {"-infinity,1", std::nullopt},
    {"1e39,0", std::nullopt},      {"0x10,1", std::nullopt},
};

TEST_F(DoorsTest, TeleportReadsTheFirstTwoPartsOrMovesNothing) {
    engine::SceneObject& o = object("Ghost");
    auto* t = o.addComponent<game::Teleport>();
    const Vec3 start{9, 9, 9};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // The rows share one object, so each starts again from (9, 9, 9), a point no row expects;
        // a leftover position could otherwise pass for a move, or for none.
        o.transform().setPosition(start);
        // A new capture per row keeps the counts below to this one call.
        engine::LogCapture lines;
        t->TeleportXiYCherezZapatuyu(c.text);
        if (c.point) {
            // The expected z is 0 although the start had 9, so a move replaces z too.
            EXPECT_EQ(o.transform().position(), Vec3(c.point->x, c.point->y, 0));
            EXPECT_EQ(lines.count(LogLevel::Warning), 0);
            EXPECT_EQ(lines.count(LogLevel::Info, "Teleport on 'Ghost'"), 2)
                << "the texts, then the numbers";
        } else {
            EXPECT_EQ(o.transform().position(), start);
            EXPECT_EQ(lines.count(LogLevel::Warning, "Teleport on 'Ghost': cannot read a point"),
                      1);
        }
    }
}

}  // namespace
}  // namespace doors_test
