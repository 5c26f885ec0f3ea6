// Dealing an order: the draws in their order and ranges, the log in member names, the invoice
// rows in localised names under the shown panel, old rows gone at the frame's end, and what a
// scene without its invoice pieces still does.
#include <gtest/gtest.h>

#include "tests/game/warehouse/warehouse_fixture.h"

namespace warehouse_test {
namespace {

using OrderTest = WarehouseTest;

/// The ranges the draws asked for, as "[min,max)".
std::vector<std::string> ranges(const engine::ScriptedRandom& script) {
    std::vector<std::string> out;
    for (const auto& d : script.draws())
        out.push_back("[" + std::to_string(int(d.min)) + "," + std::to_string(int(d.max)) + ")");
    return out;
}

// With a fixed seed and nothing scripted, the order is what the engine's generator gives for
// the count, then type and quantity line by line, each range one past its inclusive maximum.
TEST_F(OrderTest, DrawsCountThenTypeAndQuantityPerLineFromTheSeed) {
    load();
    world.engine.context().random.seed(2024);
    job->StartNewOrder();

    engine::Random replay(2024);
    const int count = replay.range(2, 6);
    std::vector<Line> expected;
    for (int i = 0; i < count; ++i) {
        const Fish type = Fish(replay.range(0, 5));
        expected.push_back({type, replay.range(1, 4)});
    }
    EXPECT_EQ(job->order(), expected);

    std::vector<std::string> asked{"[2,6)"};
    for (int i = 0; i < count; ++i) {
        asked.push_back("[0,5)");
        asked.push_back("[1,4)");
    }
    EXPECT_EQ(ranges(script), asked);
}

TEST_F(OrderTest, BoundsAreInclusiveWhicheverWayRound) {
    struct Case {
        const char* name;
        int minItems, maxItems, minQty, maxQty;
        const char* countRange;
        int lines;  // the lowest count, which the script picks
        const char* quantityRange;
    };
    const Case cases[] = {
        {"defaults", 2, 5, 1, 3, "[2,6)", 2, "[1,4)"},
        {"reversed bounds are ordered first", 5, 2, 3, 1, "[2,6)", 2, "[1,4)"},
        {"one value", 1, 1, 7, 7, "[1,2)", 1, "[7,8)"},
        {"the int maximum", 1, 1, 2147483646, 2147483647, "[1,2)", 1, "[2147483645,2147483647)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        job->minItemsPerOrder = c.minItems;
        job->maxItemsPerOrder = c.maxItems;
        job->minQuantity = c.minQty;
        job->maxQuantity = c.maxQty;
        script.clearDraws();
        script.pushLowest();
        std::vector<std::string> asked{c.countRange};
        for (int i = 0; i < c.lines; ++i) {
            script.pushHighest();
            script.pushHighest();
            asked.push_back("[0,5)");
            asked.push_back(c.quantityRange);
        }
        job->StartNewOrder();
        EXPECT_EQ(ranges(script), asked);
        ASSERT_EQ(job->order().size(), size_t(c.lines));
        for (const Line& line : job->order()) {
            EXPECT_EQ(line.type, Fish::Shrimp) << "the last type is reachable";
            EXPECT_EQ(line.quantity, std::max(c.minQty, c.maxQty)) << "so is the maximum";
        }
        world.engine.unloadScene();
    }
}

TEST_F(OrderTest, NoLinesForACountOfZeroOrBelow) {
    for (int count : {0, -3}) {
        SCOPED_TRACE(count);
        load();
        job->minItemsPerOrder = count;
        job->maxItemsPerOrder = count;
        script.clearDraws();
        job->StartNewOrder();
        EXPECT_TRUE(job->order().empty());
        EXPECT_EQ(script.draws().size(), 1u) << "only the count is drawn";
        EXPECT_TRUE(rows().empty());
        EXPECT_TRUE(find("Invoice")->activeSelf()) << "the panel shows, empty";
        world.engine.unloadScene();
    }
}

// The log names the members, the rows the localised names, each row's text switched on; the
// panel shows; the hand and the box stay.
TEST_F(OrderTest, LogInMemberNamesInvoiceInLocalisedNames) {
    load();
    EXPECT_FALSE(find("Invoice")->activeSelf());
    job->PickItem(3);
    job->TakeBox();
    log.clear();
    deal({{Fish::Tuna, 2}, {Fish::Squid, 1}, {Fish::Tuna, 3}});
    EXPECT_EQ(infoLines(),
              (std::vector<std::string>{"New Order:", "- 2 x Tuna", "- 1 x Squid", "- 3 x Tuna"}));
    EXPECT_EQ(rows(), (std::vector<std::string>{"- 2 x Тунец", "- 1 x Кальмар", "- 3 x Тунец"}));
    EXPECT_TRUE(find("Invoice")->activeInHierarchy());
    EXPECT_FALSE(find("Label")->getComponent<engine::Text>()->enabled()) << "template untouched";
    EXPECT_EQ(job->held(), Fish::Tuna) << "a new order keeps the hand";
    EXPECT_TRUE(job->carryingBox()) << "and the box";
}

TEST_F(OrderTest, ANewOrderReplacesTheOldRowsAtTheFramesEnd) {
    load();
    deal({{Fish::Mussels, 1}, {Fish::Octopus, 2}});
    world.frames(1);
    engine::Ref<engine::SceneObject> oldRow(&find("Rows")->transform().child(0)->gameObject());
    deal({{Fish::Shrimp, 3}});
    EXPECT_TRUE(oldRow) << "still there this frame";
    EXPECT_EQ(find("Rows")->transform().childCount(), 3);
    world.frames(1);
    EXPECT_FALSE(oldRow);
    EXPECT_EQ(find("Rows")->transform().childCount(), 1);
    EXPECT_EQ(rows(), std::vector<std::string>{"- 3 x Креветки"});
}

TEST_F(OrderTest, AHiddenRowTemplateGivesShownRows) {
    std::string sceneText = kScene;
    const std::string row = R"("name": "RowTemplate", "parent": 1,)";
    sceneText.replace(sceneText.find(row), row.size(), row + R"( "active": false,)");
    load(sceneText);
    deal({{Fish::Mussels, 2}});
    EXPECT_EQ(rows(), std::vector<std::string>{"- 2 x Мидии"});
    EXPECT_TRUE(find("Rows")->transform().child(0)->gameObject().activeInHierarchy());
    EXPECT_FALSE(find("RowTemplate")->activeSelf());
}

TEST_F(OrderTest, ARowWithoutTextKeepsTheTemplatesLook) {
    std::string sceneText = kScene;
    const std::string label = R"({"type": "Text", "enabled": false, "text": "row"})";
    sceneText.replace(sceneText.find(label), label.size(), R"({"type": "Image"})");
    load(sceneText);
    deal({{Fish::Squid, 2}});
    EXPECT_EQ(rows(), std::vector<std::string>{"(no text)"});
    EXPECT_EQ(infoLines().back(), "- 2 x Squid");
}

// Without its invoice pieces the order is still drawn and logged; each missing piece warns once.
TEST_F(OrderTest, MissingInvoicePiecesSkipOnlyTheirStep) {
    struct Case {
        const char* name;
        const char* cut;  // removed from the job's fields
        const char* warning;
        bool panelShown;
    };
    const Case cases[] = {
        {"no row template", R"(, "InvoiceList": 4)", "no InvoiceList set", true},
        {"no row container", R"(, "invoiceParent": 3)", "no invoiceParent set", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string sceneText = kScene;
        sceneText.erase(sceneText.find(c.cut), std::string(c.cut).size());
        load(sceneText);
        log.clear();
        deal({{Fish::Tuna, 1}, {Fish::Squid, 2}});
        deal({{Fish::Tuna, 1}});
        EXPECT_EQ(warnings(c.warning), 1);
        EXPECT_EQ(infoLines().back(), "- 1 x Tuna");
        EXPECT_TRUE(rows().empty());
        EXPECT_EQ(find("Invoice")->activeSelf(), c.panelShown);
        world.engine.unloadScene();
    }
}

TEST_F(OrderTest, ARowContainerWithoutAPanelStillGetsItsRows) {
    std::string sceneText = kScene;
    const std::string rowsParent = R"("name": "Rows", "parent": 2, )";
    sceneText.replace(sceneText.find(rowsParent), rowsParent.size(), R"("name": "Rows", )");
    load(sceneText);
    deal({{Fish::Octopus, 1}});
    deal({{Fish::Octopus, 2}});
    EXPECT_EQ(warnings("has no parent panel"), 1);
    EXPECT_EQ(rows(), std::vector<std::string>{"- 2 x Осьминог"});
}

}  // namespace
}  // namespace warehouse_test
