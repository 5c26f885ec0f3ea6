// The Lua 5.4 boundary: the restricted environment that runs dialogue conditions and scripts,
// the Variable table, the quest functions and the game functions registered from C++.
// Every lua_* call of the dialogue layer lives in this file pair, lua_run_guard and
// lua_patterns (the counted string patterns).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dialogue/game_function.h"
#include "dialogue/lua_run_guard.h"
#include "dialogue/owner.h"
#include "dialogue/value.h"

struct lua_State;

namespace dialogue {

class VariableStore;
class QuestLog;

/// What running a condition or a script gave.
struct LuaResult {
    bool ok = true;      ///< false: a syntax or run-time error, described in `error`
    bool value = false;  ///< a condition's truth (Lua truthiness); false on error
    std::string error;
};

/// One Lua state in which every condition and script of the process runs.
///
/// What Lua code sees (its globals):
/// - the base functions assert, error, ipairs, next, pairs, pcall, rawequal, rawget, rawlen,
///   rawset, select, setmetatable, getmetatable, tonumber, tostring, type, xpcall, and print
///   (which writes an info line to the engine log); the libraries string (without dump),
///   table and math. No io, os, package, require, debug, load, loadfile, dofile or
///   collectgarbage: scripts cannot reach files, processes, modules or the debugger.
/// - `Variable["System.Day"]`: read (nil when unknown) and write (nil removes) dialogue
///   variables; numbers with no fraction arrive as Lua integers.
/// - `QuestState.Unassigned` ... `QuestState.ReturnToNPC`: the state values 1 ... 64.
/// - `questState(quest)`, `setQuestState(quest, state)`, `questEntryCount(quest)`,
///   `questEntryState(quest, n)`, `setQuestEntryState(quest, n, state)`,
///   `questField(quest, field)` (nil when missing); a state is a number or a state name.
/// - every game function registered here, under its name.
/// The built-in names cannot be assigned by scripts, not even by `rawset`, and the built-in
/// tables (string, table, math, QuestState, Variable) cannot be changed; other globals that
/// scripts set persist. A run is stopped, past the reach of its own pcall, when it runs ten
/// million instructions, takes twenty million pattern-matching steps or the state would hold
/// more than 64 MB (LuaRunGuard).
class LuaEnvironment {
public:
    LuaEnvironment(VariableStore& variables, QuestLog& quests);
    ~LuaEnvironment();
    LuaEnvironment(const LuaEnvironment&) = delete;
    LuaEnvironment& operator=(const LuaEnvironment&) = delete;

    /// Evaluates a Lua expression; an empty or blank one is true. Compiled once per text.
    LuaResult evaluateCondition(std::string_view code);
    /// Runs Lua statements; an empty text does nothing. Compiled once per text.
    LuaResult runScript(std::string_view code);

    /// Makes `name` a global function of every condition and script; an earlier registration
    /// under the same name is replaced. While `owner` is gone a call does nothing, returns the
    /// binding's fallback and logs a warning. A name that is no Lua identifier or is a built-in
    /// name is refused with an error; returns whether it was registered.
    bool registerFunction(const std::string& name, Owner owner, GameFunctionBinding binding);
    /// Typed convenience: `registerFunction("GlobalVarCondition", owner, [&](std::string n)
    /// {...})`.
    template <typename F>
    bool registerFunction(const std::string& name, Owner owner, F&& f) {
        return registerFunction(name, std::move(owner), bindFunction(std::forward<F>(f)));
    }
    /// Removes a game function; code that still holds it gets a warning and nothing back.
    void unregisterFunction(std::string_view name);
    bool hasFunction(std::string_view name) const;

    /// Makes a bare Lua C function a global, for the benchmark's baseline.
    void registerCFunction(const std::string& name, int (*function)(lua_State*));

    /// A global of the scripts' environment as a value (tables and functions read as nothing).
    Value global(std::string_view name);

private:
    struct FunctionSlot {
        std::string name;
        Owner owner;
        GameFunction call;
        Value fallback;
        LuaEnvironment* env = nullptr;
    };

    LuaResult run(std::string_view code, bool condition);
    bool pushCompiled(std::string_view code, bool condition, std::string& error);
    void setBuiltin(const std::string& name);
    bool validFunctionName(const std::string& name) const;

    static int callGameFunction(lua_State* L);
    static int dispatch(lua_State* L, FunctionSlot& slot);
    static int variableIndex(lua_State* L);
    static int variableNewIndex(lua_State* L);
    static int environmentNewIndex(lua_State* L);
    static int print(lua_State* L);
    static int questState(lua_State* L);
    static int setQuestState(lua_State* L);
    static int questEntryCount(lua_State* L);
    static int questEntryState(lua_State* L);
    static int setQuestEntryState(lua_State* L);
    static int questField(lua_State* L);

    LuaRunGuard guard_;  ///< outlives L_, which it allocates
    lua_State* L_ = nullptr;
    VariableStore& variables_;
    QuestLog& quests_;
    int environmentRef_ = 0;  ///< registry reference of the scripts' _ENV table
    int builtinsRef_ = 0;     ///< registry reference of the read-only built-in table
    int protectedRef_ = 0;    ///< registry reference of the set of tables rawset refuses
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    using ChunkCache = std::unordered_map<std::string, int, TextHash, std::equal_to<>>;
    ChunkCache conditionCache_;  ///< condition text -> registry reference of its function
    ChunkCache scriptCache_;
    std::map<std::string, std::unique_ptr<FunctionSlot>, std::less<>> slots_;
    std::vector<std::string> builtinNames_;
    int callDepth_ = 0;
    std::vector<GameFunction> retired_;  ///< replaced while running; freed when calls unwind
};

}  // namespace dialogue
