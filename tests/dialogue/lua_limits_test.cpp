// Authored Lua can neither hang the game, nor exhaust its memory, nor change what other scripts
// see; and the counted string patterns behave exactly as Lua's own.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "dialogue/runtime.h"
#include "engine/core/log.h"

namespace {

using dialogue::Runtime;

// Loads one conversation whose entry 0 links to entries 1 and 2. Entry 1 has a condition with
// enormous backtracking, and entry 2 has a script that never ends and also catches errors.
class LuaLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.loadDatabaseText(
            R"({"actors": [{"name": "Hero", "player": true}, {"name": "Mara"}],
                "conversations": [{"title": "Hang", "actor": "Hero", "conversant": "Mara",
                  "entries": [
                    {"id": 0, "links": [1, 2]},
                    {"id": 1, "actor": "Mara", "text": "never",
                     "condition": "string.find(string.rep('a', 40000), '.-.-.-b') ~= nil"},
                    {"id": 2, "actor": "Mara", "text": "after",
                     "script": "while true do pcall(function() while true do end end) end"}]}]})",
            "limits.json"));
    }
    Runtime runtime;
};

TEST_F(LuaLimitsTest, ARunawayScriptEndsWithItsReasonWhateverItCatches) {
    // reason is a fragment of the expected error text and tells which limit ended the script.
    struct Case {
        const char* script;
        const char* reason;
    };
    // Three budgets are covered: executed instructions, pattern-matching steps and memory. A long
    // pattern match runs inside one C call, where an instruction count does not advance, so it
    // needs a count of its own. Several cases wrap the work in pcall or xpcall inside an endless
    // loop, which would run forever if a caught limit error let the script carry on.
    const Case cases[] = {
        {"while true do end", "instructions"},
        {"while true do pcall(function() while true do end end) end", "instructions"},
        {"while true do xpcall(function() while true do end end, function(e) return e end) end",
         "instructions"},
        // The handler itself loops: it is stopped too.
        {"xpcall(error, function() while true do end end) while true do end", "instructions"},
        {"string.find(string.rep('a', 40000), '.-.-.-.-b')", "pattern-matching steps"},
        {"local s = string.rep('a', 40000) while true do pcall(s.find, s, '.-.-.-.-b') end",
         "pattern-matching steps"},
        {"(string.rep('a', 40000)):gsub('(a*)*b', '')", "pattern-matching steps"},
        {"for w in string.rep('a', 40000):gmatch('.-.-.-b') do end", "pattern-matching steps"},
        {"local s = string.rep('x', 2^30)", "MB of memory"},
        {"t = {} while true do t[#t + 1] = string.rep('x', 1e6) .. #t end", "MB of memory"},
        {"while true do pcall(function() local t = {} while true do t[#t + 1] = {} end end) end",
         "MB of memory"},
        // A finalizer would run with the count hook off: refused.
        {"setmetatable({}, {__gc = function() while true do end end})", "__gc"},
    };
    // All cases run in one Runtime, so each also depends on the previous one having left the state
    // usable.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto r = runtime.lua().runScript(c.script);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
        // The state stays usable: the next script runs in full.
        auto next = runtime.lua().runScript("t = nil n = 0 for i = 1, 1000 do n = n + i end");
        // Clearing t first releases the table that a memory case may have left in that global;
        // otherwise it would still count as used memory.
        EXPECT_TRUE(next.ok) << next.error;
        // The sum of 1 to 1000 is 1000 * 1001 / 2 = 500500, which comes out only if the loop ran
        // to its end.
        EXPECT_EQ(runtime.lua().global("n").asInt(), 500500);
    }
}

TEST_F(LuaLimitsTest, AStoppedConditionAndScriptLetTheConversationGoOn) {
    // Has to exist before the conversation starts, because the errors are logged during that call.
    engine::LogCapture log;
    ASSERT_TRUE(runtime.startConversation("Hang"));
    // The looping condition counts as false; the other entry's looping script is stopped and
    // its line still plays.
    EXPECT_EQ(log.count(engine::LogLevel::Error, "pattern-matching steps"), 1);
    // Each limit is reported once and not again for each pcall round, and the two checks that
    // follow tie the errors to their entry numbers.
    EXPECT_EQ(log.count(engine::LogLevel::Error, "instructions"), 1);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "entry 1"), 1);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "entry 2"), 1);
    ASSERT_FALSE(runtime.textView().transcript().empty());
    // The last line shown is from entry 2, so the false condition skipped entry 1 and the stopped
    // script did not hold back the text.
    EXPECT_NE(runtime.textView().transcript().back().find("after"), std::string::npos);
}

TEST_F(LuaLimitsTest, BuiltInNamesAndTablesCannotBeChanged) {
    // Registered by the game and not part of Lua, yet it must be protected in the same way as the
    // built-in names.
    runtime.registerFunction("GlobalVarCondition", dialogue::Owner(),
                             [](const std::string&) { return true; });
    // Covers different routes to a change: plain assignment, rawset, which bypasses metamethods,
    // table.insert, and replacing the metatable. Protection resting on __newindex alone would let
    // rawset through.
    const char* refused[] = {
        "rawset(_ENV, 'GlobalVarCondition', function() return false end)",
        "rawset(_ENV, 'string', {})",
        "string.rep = nil",
        "rawset(string, 'rep', nil)",
        "table.insert(string, 1)",
        "setmetatable(string, {})",
        "math.pi = 3",
        "QuestState.Active = 7",
        "rawset(QuestState, 'Active', 7)",
        "rawset(Variable, 'Pelk.Money', 1)",
    };
    for (const char* script : refused) {
        SCOPED_TRACE(script);
        EXPECT_FALSE(runtime.lua().runScript(script).ok);
    }
    // The first refused script would have made this function return false, so true shows that the
    // attempt left no trace.
    EXPECT_TRUE(runtime.lua().evaluateCondition("GlobalVarCondition('x')").value);
    EXPECT_TRUE(
        runtime.lua().evaluateCondition("string.rep('a', 2) == 'aa' and math.pi > 3.14").value);
    // Neither the assignment nor the rawset of 7 has taken hold.
    EXPECT_TRUE(runtime.lua().evaluateCondition("QuestState.Active == 2").value);
    // What is not built in stays the scripts' own, rawset included; the tables still list.
    auto r = runtime.lua().runScript(
        "rawset(_ENV, 'mine', 5) local t = {} rawset(t, 'k', 1) "
        "names = 0 for k in pairs(string) do names = names + 1 end");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(runtime.lua().global("mine").asInt(), 5);
    // Iterating string with pairs must still list its functions, so the protection may not make
    // the table look empty.
    EXPECT_GT(runtime.lua().global("names").asInt(), 10);
}

// The counted patterns against Lua's own string library, case by case.
TEST(CountedPatternsTest, GiveWhatLuasOwnFunctionsGive) {
    // The list covers plain and anchored searches, start positions beyond either end, captures,
    // classes and sets, balanced and frontier patterns, and the replacement kinds of gsub. The
    // pcall entries compare error messages as well, including 40 open captures, which is more than
    // the 32 that Lua allows by default.
    const char* expressions[] = {
        "string.find('hello world', 'o w')",
        "string.find('hello world', 'l+')",
        "string.find('hello', 'l', 1, true)",
        "string.find('a.b', '.', 1, true)",
        "string.find('hello', '')",
        "string.find('hello', '', 10)",
        "string.find('hello', 'o', -1)",
        "string.find('hello', 'h', -100)",
        "string.find('hello', '(h)(e)')",
        "string.find('  key = value', '(%w+)%s*=%s*(%w+)')",
        "string.match('key = value', '(%w+)%s*=%s*(%w+)')",
        "string.match('2027-01-01', '(%d+)-(%d+)-(%d+)')",
        "string.match('hello', '()ll()')",
        "string.match('[[x]]', '%[(.-)%]')",
        "string.match('f(a(b)c)d', '%b()')",
        "string.match('THE (quick) fox', '%f[%a]%a+', 5)",
        "string.match('abc', '^b')",
        "string.match('abc', 'c$')",
        "string.match('a$c', 'a$c')",
        "string.match('abcabc', '(abc)%1')",
        "string.match('x = 1', '^(%a+)')",
        "string.match('aaa', 'a-')",
        "string.match('aaa', 'a-$')",
        "string.match('ab', 'a?b')",
        "string.match('b', 'a?b')",
        "string.match('[]', '[]]')",
        "string.match('a-b', '[a%-]+')",
        "string.match('Z9', '[^%l]+')",
        "string.match('x^y', 'x^y')",
        "string.match('\\0a', '%z?a')",
        "string.gsub('hello world', 'o', '0')",
        "string.gsub('hello world', '(%w+)', '<%1>')",
        "string.gsub('hello world', '%w+', '%0 %0', 1)",
        "string.gsub('abc', '', '-')",
        "string.gsub('abc', '^', '>')",
        "string.gsub('hello', 'l', {l = 'L'})",
        "string.gsub('hello', '(l)', function(c) return c:upper() end)",
        "string.gsub('hello', 'l', function() return false end)",
        "string.gsub('a b', '%s', '%%')",
        "string.gsub('abc', '%w', 5)",
        "select('#', string.gsub('abc', 'x', 'y'))",
        "(function() local t = {} for k, v in string.gmatch('a=1, b=2', '(%w+)=(%w+)') do "
        "t[#t + 1] = k .. v end return table.concat(t, ' ') end)()",
        "(function() local t = {} for w in string.gmatch('one two', '%a+') do t[#t + 1] = w end "
        "return table.concat(t, ',') end)()",
        "(function() local t = {} for w in string.gmatch('abc', '') do t[#t + 1] = '.' end "
        "return #t end)()",
        "(function() local t = {} for w in string.gmatch('one two three', '%a+', 5) do "
        "t[#t + 1] = w end return table.concat(t, ',') end)()",
        "('x'):rep(3):find('xx')",
        "pcall(string.find, 'a', '%')",
        "pcall(string.find, 'a', '[a')",
        "pcall(string.find, 'a', '(a')",
        "pcall(string.find, 'a', 'a)')",
        "pcall(string.find, 'a', '%1')",
        "pcall(string.gsub, 'a', 'a', '%2')",
        "pcall(string.gsub, 'a', 'a', '%x')",
        "pcall(string.gsub, 'a', 'a', {a = {}})",
        "pcall(string.find, 'a', '%b')",
        "pcall(string.find, 'a', '%fa')",
        "pcall(string.find, 'x', string.rep('(', 40))",
        "pcall(string.find, string.rep('a', 300), string.rep('a?', 300))",
        "pcall(string.match, 'ab', '(()a)%2')",
    };
    // An ordinary Lua state with the full standard library gives the expected results, so none
    // have to be written out by hand.
    lua_State* reference = luaL_newstate();
    luaL_openlibs(reference);
    // Shared by all expressions; each chunk overwrites the global result, and the success checks
    // keep an old value from being compared.
    Runtime runtime;
    for (const char* expression : expressions) {
        SCOPED_TRACE(expression);
        // Every result as text, errors without their position prefix.
        std::string chunk = std::string("local r = table.pack(") + expression +
                            ") for i = 1, r.n do r[i] = tostring(r[i]):gsub('^[^:]*:%d+: ', '') "
                            "end result = table.concat(r, '|', 1, r.n)";
        // A failure here would mean that the chunk itself is broken, since errors expected from
        // patterns are already caught by the pcall in the expression. The chunk packs all results
        // with their count, so nil values survive, and joins them: finding 'l+' in 'hello world'
        // gives "3|4".
        ASSERT_EQ(luaL_dostring(reference, chunk.c_str()), LUA_OK) << lua_tostring(reference, -1);
        lua_getglobal(reference, "result");
        std::size_t length = 0;
        // The length is fetched explicitly because one expression matches a zero byte, at which a
        // plain C string would end.
        const char* text = lua_tolstring(reference, -1, &length);
        // Copied before the pop, since Lua guarantees the pointer only while the value is still on
        // the stack.
        std::string expected(text, length);
        lua_pop(reference, 1);
        // The identical chunk runs here, so its own tostring and gsub steps go through the counted
        // functions too.
        auto r = runtime.lua().runScript(chunk);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(runtime.lua().global("result").asText(), expected);
    }
    lua_close(reference);
}

}  // namespace
