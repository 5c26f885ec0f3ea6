/*
 * Checks the dialogue variables as one store seen from two sides: the typed C++ accessors and the
 * Lua table named Variable. Each test starts from a small database loaded in SetUp, then writes on
 * one side and reads on the other or converts between types. The tests also fix what happens at
 * the edges: unknown names, nil, tables and a second load.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "dialogue/runtime.h"
#include "engine/core/log.h"

namespace {

using dialogue::Runtime;
using dialogue::Value;

// Pelk.Money has a type but no value, so it must exist and read as 0.
constexpr const char* kDatabase = R"({
  "variables": [
    {"name": "System.Day", "type": "number", "value": 3},
    {"name": "System.PauseOff", "type": "bool", "value": true},
    {"name": "Selection", "type": "text", "value": "Crate"},
    {"name": "Pelk.Money", "type": "number"}
  ]
})";

class VariablesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(runtime.loadDatabaseText(kDatabase, "vars.json")); }
    /// Runs a Lua script and returns a global it left behind.
    Value lua(const std::string& script, const char* result = "r") {
        auto r = runtime.lua().runScript(script);
        // A fatal assertion cannot be used in a function that returns a value, so after a failed
        // script the global is still read and returned.
        EXPECT_TRUE(r.ok) << r.error;
        return runtime.lua().global(result);
    }
    Runtime runtime;
};

TEST_F(VariablesTest, DeclaredDefaultsAreReadableFromCppAndLua) {
    auto& vars = runtime.variables();
    EXPECT_EQ(vars.integer("System.Day"), 3);
    EXPECT_TRUE(vars.boolean("System.PauseOff"));
    EXPECT_EQ(vars.text("Selection"), "Crate");
    EXPECT_TRUE(vars.exists("Pelk.Money"));
    EXPECT_EQ(vars.number("Pelk.Money"), 0);
    EXPECT_EQ(lua(R"(r = Variable["System.Day"] + 1)").asInt(), 4);
    EXPECT_EQ(lua(R"(r = Variable["Selection"] .. "!")").asText(), "Crate!");
    // In Lua only a real boolean equals true; a 1 or the text "true" would make this false.
    EXPECT_EQ(lua(R"(r = Variable["System.PauseOff"] == true)").asBool(), true);
}

TEST_F(VariablesTest, EveryTypeCrossesBetweenCppAndLua) {
    struct Case {
        const char* name;
        Value written;         // written from C++
        const char* luaCheck;  // Lua expression that must hold for "V"
        const char* luaWrite;  // Lua value expression written back to "W"
        Value expected;        // what C++ reads back from "W"
    };
    // Each row makes a round trip: 7 goes to Lua as V, is doubled there into W and is read back as
    // 14. Whole numbers must arrive as Lua integers, or 10 would turn into the text "10.0".
    const Case cases[] = {
        {"integer", Value(7), R"(math.type(Variable.V) == "integer" and Variable.V == 7)",
         "Variable.V * 2", Value(14.0)},
        {"number", Value(2.5), "Variable.V == 2.5", "Variable.V / 2", Value(1.25)},
        {"bool", Value(true), "Variable.V == true", "not Variable.V", Value(false)},
        {"text", Value("Пелк"), R"(Variable.V == "Пелк")", R"(Variable.V .. " 2")",
         Value("Пелк 2")},
        {"integer text form", Value(10), R"(tostring(Variable.V) == "10")", R"(Variable.V .. "")",
         Value("10")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // V and W are reused by all rows, so a variable also has to accept a value of another type
        // than it held before.
        runtime.variables().set("V", c.written);
        auto cond = runtime.lua().evaluateCondition(c.luaCheck);
        EXPECT_TRUE(cond.ok) << cond.error;
        EXPECT_TRUE(cond.value);
        auto r = runtime.lua().runScript(std::string("Variable.W = ") + c.luaWrite);
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(runtime.variables().get("W"), c.expected);
    }
}

TEST_F(VariablesTest, TypedSettersAndReadsUseTheNumberRules) {
    auto& vars = runtime.variables();
    vars.setNumber("Drink.Rum", 10.0);
    EXPECT_EQ(vars.text("Drink.Rum"), "10");
    vars.setNumber("Drink.Rum", -3.9);
    EXPECT_EQ(vars.integer("Drink.Rum"), -3);
    vars.setInteger("Drink.Cola", 5);
    EXPECT_EQ(vars.text("Drink.Cola"), "5");
    // The database declares this variable as a number, but it takes text, which is then parsed and
    // truncated: "12.5" reads 12.
    vars.setText("Pelk.Money", "12.5");
    EXPECT_EQ(vars.integer("Pelk.Money"), 12);
    vars.setBool("System.PauseOff", false);
    EXPECT_EQ(vars.text("System.PauseOff"), "false");
    vars.setNumber("Odd", std::nan(""));
    EXPECT_EQ(vars.integer("Odd"), 0);
}

TEST_F(VariablesTest, UnknownVariablesReadAsZeroValuesSilently) {
    auto& vars = runtime.variables();
    engine::LogCapture log;
    EXPECT_FALSE(vars.exists("Nope.Never"));
    EXPECT_EQ(vars.integer("Nope.Never"), 0);
    EXPECT_EQ(vars.number("Nope.Never"), 0);
    EXPECT_FALSE(vars.boolean("Nope.Never"));
    EXPECT_EQ(vars.text("Nope.Never"), "");
    EXPECT_TRUE(lua(R"(r = Variable["Nope.Never"] == nil)").asBool());
    EXPECT_TRUE(log.lines().empty());
    // Asked again after the reads, which must not have created the variable.
    EXPECT_FALSE(vars.exists("Nope.Never"));
}

TEST_F(VariablesTest, LuaNilRemovesAndTablesAreRefused) {
    lua(R"(Variable["Selection"] = nil)");
    EXPECT_FALSE(runtime.variables().exists("Selection"));
    // The refused assignment makes the script itself fail, and the variable removed above stays
    // removed.
    auto r = runtime.lua().runScript(R"(Variable["Selection"] = {})");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("cannot hold a table"), std::string::npos) << r.error;
    EXPECT_FALSE(runtime.variables().exists("Selection"));
}

TEST_F(VariablesTest, LoadingADatabaseResetsVariablesToItsDefaults) {
    // One declared variable is changed and one undeclared is added: the reload must set the first
    // back to 3 and drop the second.
    runtime.variables().setInteger("System.Day", 6);
    runtime.variables().setText("Extra", "x");
    ASSERT_TRUE(runtime.loadDatabaseText(kDatabase, "vars.json"));
    EXPECT_EQ(runtime.variables().integer("System.Day"), 3);
    EXPECT_FALSE(runtime.variables().exists("Extra"));
}

}  // namespace
