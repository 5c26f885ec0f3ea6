/*
 * Pins the text form of a variable list in both directions. Writing must give exact compact
 * strings, and reading must sort a text into List, NoList or Unreadable, with an error that points
 * at the fault. The round-trip test also parses with nlohmann::json, so a mistake shared by the
 * writer and the reader cannot hide. No fixture or world is needed.
 */
#include "game/shared/variable_list_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using game::GlobalVariable;
using game::StoredVariables;

// Builds a list from (name, default, current) triples.
std::vector<game::GlobalVariablePtr> flags(
    std::initializer_list<std::tuple<const char*, bool, bool>> list) {
    std::vector<game::GlobalVariablePtr> out;
    for (auto& [name, def, cur] : list) {
        out.push_back(std::make_shared<GlobalVariable>(name, def));
        // The constructor takes just the name and the default, so the current value is set
        // afterwards and may differ from it, as in {"DoorOpen", false, true}.
        out.back()->currentValue = cur;
    }
    return out;
}

TEST(VariableListJson, WritesTheCompactStoredFormExactly) {
    // An empty list still writes its "variables" member. That matters on reading: this text gives
    // List with no entries, while "{}" gives NoList.
    EXPECT_EQ(game::variableListToJson({}), R"({"variables":[]})");
    EXPECT_EQ(
        game::variableListToJson(flags({{"DoorOpen", false, true}, {"Met", true, false}})),
        R"({"variables":[{"variableName":"DoorOpen","defaultValue":false,"currentValue":true},)"
        R"({"variableName":"Met","defaultValue":true,"currentValue":false}]})");
}

TEST(VariableListJson, EscapedNamesReadBackUnchanged) {
    // Quotes, backslashes, line breaks and control characters need escaping in JSON; the non-ASCII
    // name and the empty one must survive as well.
    const char* names[] = {"say \"hi\"", "back\\slash", "line\nbreak\ttab",
                           "\x01ctl",    "Кот/猫",      ""};
    for (const char* n : names) {
        std::string text = game::variableListToJson(flags({{n, true, false}}));
        // Any JSON reader agrees with ours.
        auto doc = nlohmann::json::parse(text);
        EXPECT_EQ(doc["variables"][0]["variableName"], n);
        StoredVariables back = game::variableListFromJson(text);
        ASSERT_EQ(back.kind, StoredVariables::Kind::List) << back.error;
        ASSERT_EQ(back.list.variables.size(), 1u);
        EXPECT_EQ(back.list.variables[0]->variableName, n);
        // The default and the current value were written as opposites, so a reader that swapped
        // them would fail here.
        EXPECT_TRUE(back.list.variables[0]->defaultValue);
        EXPECT_FALSE(back.list.variables[0]->currentValue);
        // Writing what was read must give the same bytes again.
        EXPECT_EQ(game::variableListToJson(back.list.variables), text);
    }
}

TEST(VariableListJson, ReadsEachShapeAsListNoListOrUnreadable) {
    using K = StoredVariables::Kind;
    // An empty errorFragment is found in any string, so those rows leave the error text unchecked.
    // Compare the range rows: 1e309 already fails as a number, while 1e-400 gets through the
    // parser and is refused for not being an object.
    struct Case {
        const char* name;
        const char* text;
        K kind;
        size_t count;
        const char* errorFragment;
    } cases[] = {
        {"empty list", R"({"variables":[]})", K::List, 0, ""},
        {"spaces and unknown members are fine",
         R"( { "v": 1, "variables" : [ {"currentValue":true, "variableName":"A","defaultValue":false,"x":2} ] } )",
         K::List, 1, ""},
        {"duplicate names are kept",
         R"({"variables":[{"variableName":"A","defaultValue":false,"currentValue":true},{"variableName":"A","defaultValue":false,"currentValue":false}]})",
         K::List, 2, ""},
        {"json null", "null", K::NoList, 0, ""},
        {"object without list", "{}", K::NoList, 0, ""},
        {"null list", R"({"variables":null})", K::NoList, 0, ""},
        {"truncated", R"({"variables":[)", K::Unreadable, 0, "not valid JSON at byte"},
        {"a number beyond range", R"({"variables":[{"variableName":"A","x":1e309}]})",
         K::Unreadable, 0, "not valid JSON: number overflow parsing '1e309'"},
        {"a negative number beyond range", "-1e309", K::Unreadable, 0, "number overflow"},
        {"a number below range", "1e-400", K::Unreadable, 0, "expected an object"},
        {"empty text", "", K::Unreadable, 0, "not valid JSON"},
        {"plain words", "hello", K::Unreadable, 0, "not valid JSON"},
        {"top level list", "[]", K::Unreadable, 0, "expected an object"},
        {"list is a number", R"({"variables":5})", K::Unreadable, 0, "\"variables\" is number"},
        {"flag is a string", R"({"variables":["A"]})", K::Unreadable, 0, "variables[0] is string"},
        {"name missing", R"({"variables":[{"defaultValue":true,"currentValue":true}]})",
         K::Unreadable, 0, "variables[0].variableName"},
        {"bool as text",
         R"({"variables":[{"variableName":"A","defaultValue":"yes","currentValue":true}]})",
         K::Unreadable, 0, "variables[0].defaultValue"},
        {"current missing", R"({"variables":[{"variableName":"A","defaultValue":true}]})",
         K::Unreadable, 0, "variables[0].currentValue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoredVariables r = game::variableListFromJson(c.text);
        EXPECT_EQ(r.kind, c.kind) << r.error;
        // Checked for failures too: an unreadable text must leave the list empty, not partly
        // filled.
        EXPECT_EQ(r.list.variables.size(), c.count);
        EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << r.error;
    }
}

}  // namespace
