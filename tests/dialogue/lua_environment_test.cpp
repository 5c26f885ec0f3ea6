/*
 * Exercises the Lua side of the dialogue Runtime: conditions, scripts and the C++ functions that
 * the game registers for them. Conditions yield ok, value and error, while scripts yield ok and
 * error and leave their results in globals that the tests read back. Registered functions pass
 * through argument and return conversion, and their Owner decides whether a call still reaches the
 * C++ code. The remaining tests cover what scripts are kept away from and what happens when
 * functions are replaced, removed, orphaned or throw.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"

namespace {

using dialogue::Owner;
using dialogue::Runtime;
using dialogue::Value;

// Each test gets its own Runtime, so globals and registered functions do not carry over. The
// loaded database supplies the variable "Pelk.Money" with 40 and the active quest "Job".
class LuaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.loadDatabaseText(
            R"({"variables": [{"name": "Pelk.Money", "type": "number", "value": 40}],
                "quests": [{"name": "Job", "state": "active"}]})",
            "lua.json"));
    }
    Runtime runtime;
};

TEST_F(LuaTest, ConditionTable) {
    // True for "on" and false for any other name, so the condition using it needs both answers to
    // be right.
    runtime.registerFunction("Flag", Owner(), [](const std::string& name) { return name == "on"; });
    // ok tells whether the condition could be evaluated and value what it gave. The two are
    // separate because a plain false and a failure must stay distinguishable.
    struct Case {
        const char* condition;
        bool ok;
        bool value;
    };
    // Blank text counts as true, so an entry without a condition is not blocked. The comparisons
    // with 40 sit on the boundary: >= holds and > does not.
    const Case cases[] = {
        {"", true, true},
        {"   ", true, true},
        {"true", true, true},
        {"false", true, false},
        {"nil", true, false},
        {"0", true, true},  // Lua truthiness: 0 is true
        {R"(Variable["Pelk.Money"] >= 40)", true, true},
        {R"(Variable["Pelk.Money"] > 40)", true, false},
        {R"(Variable["Unset"] == nil)", true, true},
        {R"(questState("Job") == QuestState.Active)", true, true},
        {R"(Flag("on") and not Flag("off"))", true, true},
        {"return Flag(\"on\")", true, true},  // statement form is accepted too
        {"string.upper(\"a\") == \"A\" and math.max(1, 2) == 2 and #table.pack(1, 2) == 2", true,
         true},
        {"Variable[\"Pelk.Money\"] +", false, false},   // syntax error
        {"Variable[\"Unset\"] + 1 > 0", false, false},  // run-time error
        {"UnknownFunction()", false, false},
        {"(function() while true do end end)()", false, false},  // stopped, not hung
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        auto r = runtime.lua().evaluateCondition(c.condition);
        EXPECT_EQ(r.ok, c.ok) << r.error;
        // Checked for failures too: a condition that cannot be evaluated has the value false.
        EXPECT_EQ(r.value, c.value);
        if (!c.ok) {
            EXPECT_FALSE(r.error.empty());
        }
    }
}

TEST_F(LuaTest, ScriptsCannotReachFilesProcessesModulesOrTheDebugger) {
    // Each name must be nil inside Lua. The comparison is itself a valid condition, so ok stays
    // true.
    const char* absent[] = {"io",   "os",       "package", "require",        "debug",
                            "load", "loadfile", "dofile",  "collectgarbage", "loadstring"};
    for (const char* name : absent) {
        SCOPED_TRACE(name);
        auto r = runtime.lua().evaluateCondition(std::string(name) + " == nil");
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_TRUE(r.value);
    }
    // The string table stays available, so this one function has to be absent from it separately.
    EXPECT_TRUE(runtime.lua().evaluateCondition("string.dump == nil").value);
    // The real globals stay out of reach through the string metatable too.
    EXPECT_TRUE(runtime.lua().evaluateCondition("getmetatable(\"\") == false").value);
    // With os being nil, indexing it raises a Lua error before anything could be executed.
    auto r = runtime.lua().runScript("os.execute(\"touch /tmp/x\")");
    EXPECT_FALSE(r.ok);
}

TEST_F(LuaTest, BuiltInNamesCannotBeReplaced) {
    auto r = runtime.lua().runScript("Variable = nil");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("built-in"), std::string::npos) << r.error;
    engine::LogCapture log;
    // Refused because print is built in; the next name is refused because spaces cannot occur in a
    // Lua identifier. Each refusal returns false and logs one error.
    EXPECT_FALSE(runtime.registerFunction("print", Owner(), [] {}));
    EXPECT_FALSE(runtime.registerFunction("not a name", Owner(), [] {}));
    EXPECT_EQ(log.count(engine::LogLevel::Error, "Cannot register dialogue function"), 2);
    // Script globals of other names persist between scripts.
    ASSERT_TRUE(runtime.lua().runScript("counter = (counter or 0) + 1").ok);
    ASSERT_TRUE(runtime.lua().runScript("counter = (counter or 0) + 1").ok);
    // The first run starts from nil, giving 0 + 1, and the second continues from 1.
    EXPECT_EQ(runtime.lua().global("counter").asInt(), 2);
}

TEST_F(LuaTest, PrintWritesToTheEngineLog) {
    engine::LogCapture log;
    ASSERT_TRUE(runtime.lua().runScript("print(\"day\", 3, true)").ok);
    // Arguments are turned into text and joined by tabs, as in Lua's own print.
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "[Lua] day\t3\ttrue"));
}

// A stand-in for the flag store: the two functions it registers.
struct FlagStore {
    std::map<std::string, bool> flags;
    // Serves purely as a lifetime marker: it dies with the store, and the registrations watch it
    // through weak pointers.
    std::shared_ptr<int> token = std::make_shared<int>(0);

    // Both lambdas capture this, so they may run only while the store exists; the token passed as
    // owner ensures that.
    void registerWith(Runtime& rt) {
        // operator[] inserts false for a flag that was never set, so "Window" reads as false
        // below.
        rt.registerFunction("GlobalVarCondition", Owner(std::weak_ptr<const void>(token)),
                            [this](const std::string& name) { return flags[name]; });
        rt.registerFunction("ChangeGlobalVar", Owner(std::weak_ptr<const void>(token)),
                            [this](const std::string& name, bool value) { flags[name] = value; });
    }
};

TEST_F(LuaTest, GameFunctionsAreCalledWithConvertedArguments) {
    FlagStore store;
    store.registerWith(runtime);
    ASSERT_TRUE(runtime.lua().runScript(R"(ChangeGlobalVar("Door", true))").ok);
    EXPECT_TRUE(store.flags["Door"]);
    EXPECT_TRUE(runtime.lua().evaluateCondition(R"(GlobalVarCondition("Door"))").value);
    EXPECT_FALSE(runtime.lua().evaluateCondition(R"(GlobalVarCondition("Window"))").value);

    std::string seen;
    // Four parameter types are used so that one call can show four conversions. The lambda returns
    // a double, the sum of a and b.
    runtime.registerFunction("Mix", Owner(), [&](int a, double b, std::string c, bool d) {
        seen = std::to_string(a) + "|" + engine::doubleText(b) + "|" + c + "|" + (d ? "t" : "f");
        return a + b;
    });
    // Three arguments are given for four parameters, and none has exactly the expected form: 7.9
    // goes to an int, text to a double and a number to a string.
    auto r = runtime.lua().runScript(R"(r = Mix(7.9, "2.5", 10))");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(seen, "7|2.5|10|f");  // truncated, parsed, number as text, missing is false
    // The sum uses the converted values, 7 + 2.5, and not the 7.9 that was written.
    EXPECT_DOUBLE_EQ(runtime.lua().global("r").asNumber(), 9.5);

    // A table has no conversion to int, so the call fails before the function runs, and the error
    // names the position and the function.
    auto bad = runtime.lua().runScript("Mix({})");
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.error.find("argument 1 of dialogue function 'Mix'"), std::string::npos)
        << bad.error;
}

TEST_F(LuaTest, AFunctionOfCallArgumentsSeesEveryArgument) {
    // Taking CallArguments skips the conversion to fixed parameters, so the function accepts any
    // number of values of mixed types.
    runtime.registerFunction("Join", Owner(), [](const dialogue::CallArguments& args) {
        std::string out;
        for (size_t i = 0; i < args.size(); ++i) out += args.value(i).asText() + ";";
        return Value(out);
    });
    ASSERT_TRUE(runtime.lua().runScript(R"(r = Join("a", 10, 2.5, true, nil))").ok);
    // The trailing nil still counts as a fifth argument: its text is empty, which leaves the
    // second semicolon at the end.
    EXPECT_EQ(runtime.lua().global("r").asText(), "a;10;2.5;true;;");
}

TEST_F(LuaTest, RegisteringAgainReplacesAndUnregisterRemoves) {
    runtime.registerFunction("Who", Owner(), [] { return std::string("first"); });
    runtime.registerFunction("Who", Owner(), [] { return std::string("second"); });
    ASSERT_TRUE(runtime.lua().runScript("r = Who()").ok);
    EXPECT_EQ(runtime.lua().global("r").asText(), "second");

    // Copies the function value into another global, which unregistering "Who" does not clear.
    ASSERT_TRUE(runtime.lua().runScript("kept = Who").ok);  // a script holds on to it
    runtime.unregisterFunction("Who");
    EXPECT_FALSE(runtime.lua().hasFunction("Who"));
    // Fails as a Lua error because the name itself is now nil, unlike the call through the kept
    // value below.
    EXPECT_FALSE(runtime.lua().runScript("Who()").ok);  // the global is gone
    engine::LogCapture log;
    // The kept value is still callable, but it finds no function behind its name. It returns nil
    // with a warning and does not break the script.
    ASSERT_TRUE(runtime.lua().runScript("r = kept()").ok);
    EXPECT_TRUE(runtime.lua().global("r").isNil());
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "'Who' is no longer registered"), 1);

    runtime.registerFunction("Who", Owner(), [] { return std::string("third"); });
    // The kept value looks its function up by name at the time of the call, so it runs a function
    // registered long after it was copied.
    ASSERT_TRUE(runtime.lua().runScript("r = kept()").ok);  // the old handle reaches the new one
    EXPECT_EQ(runtime.lua().global("r").asText(), "third");
}

TEST_F(LuaTest, AFunctionWhoseOwnerIsGoneReturnsItsDefaultWithAWarning) {
    auto store = std::make_unique<FlagStore>();
    store->flags["Door"] = true;
    store->registerWith(runtime);
    ASSERT_TRUE(runtime.lua().evaluateCondition(R"(GlobalVarCondition("Door"))").value);
    // Destroying the store expires the token, and both registrations lose their owner at once,
    // although their names remain registered.
    store.reset();  // the store's scene is unloaded; its memory is freed

    engine::LogCapture log;
    auto cond = runtime.lua().evaluateCondition(R"(GlobalVarCondition("Door"))");
    EXPECT_TRUE(cond.ok);
    EXPECT_FALSE(cond.value);
    // The function returns nothing, so its default is nil, whereas the bool function above falls
    // back to false. Each of the two calls logs one warning.
    auto script = runtime.lua().runScript(R"(r = ChangeGlobalVar("Door", false))");
    EXPECT_TRUE(script.ok);
    EXPECT_TRUE(runtime.lua().global("r").isNil());
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "was called after its owner was destroyed"), 2);

    // The next store takes the names over.
    FlagStore next;
    // Registering under the same names replaces the orphaned entries together with their expired
    // owner.
    next.flags["Door"] = true;
    next.registerWith(runtime);
    EXPECT_TRUE(runtime.lua().evaluateCondition(R"(GlobalVarCondition("Door"))").value);
}

TEST_F(LuaTest, AnAliveCheckOwnerAndOtherFallbacks) {
    // Here the owner is a callback asked about liveness, for cases where there is no shared object
    // to watch.
    bool alive = true;
    runtime.registerFunction("Count", Owner(std::function<bool()>([&] { return alive; })),
                             [] { return 5; });
    runtime.registerFunction("Name", Owner(std::function<bool()>([&] { return alive; })),
                             [] { return std::string("x"); });
    alive = false;
    engine::LogCapture log;
    // Neither 5 nor "x" may appear: the results are the defaults of the return types, zero for the
    // int and empty text for the string.
    ASSERT_TRUE(runtime.lua().runScript("a = Count(); b = Name()").ok);
    EXPECT_EQ(runtime.lua().global("a"), Value(0.0));
    EXPECT_EQ(runtime.lua().global("b"), Value(""));
}

TEST_F(LuaTest, AThrowingFunctionBecomesALuaError) {
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // as returning void.
    runtime.registerFunction("Boom", Owner(),
                             []() -> bool { throw std::runtime_error("no flag"); });
    auto r = runtime.lua().evaluateCondition("Boom()");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("no flag"), std::string::npos) << r.error;
    // pcall inside Lua catches it like any Lua error.
    EXPECT_TRUE(runtime.lua().evaluateCondition("not pcall(Boom)").value);
}

TEST_F(LuaTest, AFunctionMayReplaceOrUnregisterItselfWhileRunning) {
    int calls = 0;
    // The function removes its own entry and then keeps using its captures, so the callable has to
    // outlive its registration until the call returns. The first call adds 1 and the second runs
    // the replacement, which adds 100.
    runtime.registerFunction("Once", Owner(), [&] {
        ++calls;
        runtime.unregisterFunction("Once");
        runtime.registerFunction("Once", Owner(), [&] { calls += 100; });
    });
    ASSERT_TRUE(runtime.lua().runScript("Once(); Once()").ok);
    EXPECT_EQ(calls, 101);
}

}  // namespace
