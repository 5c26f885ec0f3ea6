#include "dialogue/lua_environment.h"

#include <cmath>
#include <exception>
#include <lua.hpp>

#include "dialogue/lua_patterns.h"
#include "dialogue/quest_log.h"
#include "dialogue/variables.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace dialogue {
namespace {

constexpr int kMaxArguments = 8;

constexpr const char* kBaseFunctions[] = {
    "assert",       "error",    "ipairs",   "next",   "pairs",  "pcall",
    "rawequal", "rawget", "rawlen", "select", "getmetatable", "tonumber", "tostring", "type",
};

constexpr const char* kLuaKeywords[] = {
    "and",      "break",  "do",   "else", "elseif", "end",   "false", "for",
    "function", "goto",   "if",   "in",   "local",  "nil",   "not",   "or",
    "repeat",   "return", "then", "true", "until",  "while",
};

bool blank(std::string_view code) {
    for (char c : code)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

// [] -> [v]
void pushValue(lua_State* L, const Value& v) {
    switch (v.type()) {
        case ValueType::Nil:
            lua_pushnil(L);
            break;
        case ValueType::Bool:
            lua_pushboolean(L, v.asBool());
            break;
        case ValueType::Number: {
            double d = v.asNumber();
            if (std::trunc(d) == d && std::fabs(d) < 9.2e18)
                lua_pushinteger(L, static_cast<lua_Integer>(d));
            else
                lua_pushnumber(L, d);
            break;
        }
        case ValueType::Text:
            lua_pushlstring(L, v.textRef().data(), v.textRef().size());
            break;
    }
}

// [] -> []; false for tables, functions, userdata and threads.
bool toValue(lua_State* L, int index, Value& out) {
    switch (lua_type(L, index)) {
        case LUA_TNIL:
        case LUA_TNONE:
            out = Value();
            return true;
        case LUA_TBOOLEAN:
            out = Value(lua_toboolean(L, index) != 0);
            return true;
        case LUA_TNUMBER:
            if (lua_isinteger(L, index))
                out = Value(static_cast<double>(lua_tointeger(L, index)));
            else
                out = Value(static_cast<double>(lua_tonumber(L, index)));
            return true;
        case LUA_TSTRING: {
            size_t len = 0;
            const char* s = lua_tolstring(L, index, &len);
            out = Value(std::string_view(s, len));
            return true;
        }
        default:
            return false;
    }
}

// [] -> []; the environment stored in the first upvalue of a C closure.
template <typename T>
T& upvalueObject(lua_State* L) {
    return *static_cast<T*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// [] -> []; a quest state argument given as a number or a state name; raises a Lua error.
QuestState checkQuestState(lua_State* L, int index) {
    std::optional<QuestState> state;
    if (lua_type(L, index) == LUA_TNUMBER) {
        if (lua_isinteger(L, index)) {
            lua_Integer n = lua_tointeger(L, index);
            if (n >= 0 && n <= 64) state = questStateFromValue(static_cast<int>(n));
        }
    } else if (lua_type(L, index) == LUA_TSTRING) {
        state = questStateFromName(lua_tostring(L, index));
    }
    if (!state) luaL_argerror(L, index, "a quest state (1, 2, 4, ... 64 or a state name)");
    return *state;
}

// [] -> []; an entry number argument; raises a Lua error.
int checkEntryNumber(lua_State* L, int index) {
    lua_Integer n = luaL_checkinteger(L, index);
    if (n < INT32_MIN || n > INT32_MAX) luaL_argerror(L, index, "entry number out of range");
    return static_cast<int>(n);
}

// [t] -> [proxy]: a view of t that reads through and refuses every change; pairs() still lists
// t's contents. The proxy joins the protected set at `protectedIndex`, which rawset consults.
void pushReadOnlyView(lua_State* L, int protectedIndex) {
    protectedIndex = lua_absindex(L, protectedIndex);
    lua_newtable(L);         // [t, proxy]
    lua_newtable(L);         // [t, proxy, mt]
    lua_pushvalue(L, -3);    // [t, proxy, mt, t]
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, [](lua_State* L) -> int {
        return luaL_error(L, "a built-in table cannot be changed");
    });
    lua_setfield(L, -2, "__newindex");
    lua_pushvalue(L, -3);  // [t, proxy, mt, t]
    lua_pushcclosure(L, [](lua_State* L) -> int {
        // [proxy] -> [next, t, nil]
        lua_getglobal(L, "next");
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_pushnil(L);
        return 3;
    }, 1);
    lua_setfield(L, -2, "__pairs");
    lua_pushboolean(L, 0);
    lua_setfield(L, -2, "__metatable");  // [t, proxy, mt]
    lua_setmetatable(L, -2);             // [t, proxy]
    lua_remove(L, -2);                   // [proxy]
    lua_pushvalue(L, -1);
    lua_pushboolean(L, 1);
    lua_rawset(L, protectedIndex);  // [proxy]
}

// rawset that leaves the built-in tables and the built-in names of the scripts' environment
// alone. Upvalues: 1 the protected tables (as keys), 2 the environment, 3 the built-ins.
int guardedRawset(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    luaL_checkany(L, 2);
    luaL_checkany(L, 3);
    lua_settop(L, 3);
    lua_pushvalue(L, 1);
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL)
        return luaL_error(L, "a built-in table cannot be changed");
    lua_pop(L, 1);
    if (lua_rawequal(L, 1, lua_upvalueindex(2)) && lua_type(L, 2) == LUA_TSTRING) {
        lua_pushvalue(L, 2);
        if (lua_rawget(L, lua_upvalueindex(3)) != LUA_TNIL)
            return luaL_error(L, "'%s' is a built-in name and cannot be assigned",
                              lua_tostring(L, 2));
        lua_pop(L, 1);
    }
    lua_rawset(L, 1);  // [t]
    return 1;
}

// The collector runs __gc finalizers with the count hook off, so a looping finalizer could never
// be stopped: scripts may not set metatables that have one. Upvalue 1: Lua's setmetatable.
int guardedSetmetatable(lua_State* L) {
    lua_settop(L, 2);
    if (lua_type(L, 2) == LUA_TTABLE) {
        lua_pushliteral(L, "__gc");
        if (lua_rawget(L, 2) != LUA_TNIL)
            return luaL_error(L, "dialogue scripts cannot set a metatable with __gc");
        lua_pop(L, 1);
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, 2, 1);
    return 1;
}

// Lua calls a message handler with the count hook off when the error came from the hook, so
// once a run is stopped the script's handler is skipped. Upvalue 1: the script's handler.
int xpcallHandler(lua_State* L) {
    if (LuaRunGuard::of(L).aborted()) return 1;  // the message as it is
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

// xpcall(f, handler, ...) with the handler behind xpcallHandler.
int guardedXpcall(lua_State* L) {
    int n = lua_gettop(L);
    luaL_checktype(L, 2, LUA_TFUNCTION);
    lua_pushvalue(L, 2);
    lua_pushcclosure(L, &xpcallHandler, 1);
    lua_replace(L, 2);      // [f, handler, args...]
    lua_pushboolean(L, 1);  // [f, handler, args..., true]
    lua_pushvalue(L, 1);    // [f, handler, args..., true, f]
    lua_rotate(L, 3, 2);    // [f, handler, true, f, args...]
    if (lua_pcall(L, n - 2, LUA_MULTRET, 2) != LUA_OK) {
        lua_pushboolean(L, 0);
        lua_pushvalue(L, -2);
        return 2;  // false, message
    }
    return lua_gettop(L) - 2;  // true, results...
}

}  // namespace

// CallArguments reads Lua arguments in place; its Lua side lives here with the other lua_* calls.

Value CallArguments::value(size_t i) const {
    // [args...] -> [args...]
    if (!L_) return i < values_.size() ? values_[i] : Value();
    Value v;
    if (i < static_cast<size_t>(count_)) toValue(L_, static_cast<int>(i) + 1, v);
    return v;
}

bool CallArguments::isText(size_t i) const {
    if (!L_) return i < values_.size() && values_[i].type() == ValueType::Text;
    return i < static_cast<size_t>(count_) && lua_type(L_, static_cast<int>(i) + 1) == LUA_TSTRING;
}

std::string_view CallArguments::textView(size_t i) const {
    // [args...] -> [args...]; numbers are not converted in place
    if (!isText(i)) return {};
    if (!L_) return values_[i].textRef();
    size_t len = 0;
    const char* s = lua_tolstring(L_, static_cast<int>(i) + 1, &len);
    return std::string_view(s, len);
}

double CallArguments::number(size_t i) const {
    if (L_ && i < static_cast<size_t>(count_) &&
        lua_type(L_, static_cast<int>(i) + 1) == LUA_TNUMBER)
        return static_cast<double>(lua_tonumber(L_, static_cast<int>(i) + 1));
    return value(i).asNumber();
}

int CallArguments::integer(size_t i) const {
    if (L_ && i < static_cast<size_t>(count_) && lua_isinteger(L_, static_cast<int>(i) + 1))
        return engine::toIntSafe(static_cast<double>(lua_tointeger(L_, static_cast<int>(i) + 1)));
    return value(i).asInt();
}

bool CallArguments::boolean(size_t i) const {
    if (L_ && i < static_cast<size_t>(count_) &&
        lua_type(L_, static_cast<int>(i) + 1) == LUA_TBOOLEAN)
        return lua_toboolean(L_, static_cast<int>(i) + 1) != 0;
    return value(i).asBool();
}

LuaEnvironment::LuaEnvironment(VariableStore& variables, QuestLog& quests)
    : variables_(variables), quests_(quests) {
    L_ = guard_.newState();
    if (!L_) throw std::bad_alloc();
    // The standard libraries go into the state's own globals, which scripts never see.
    luaL_requiref(L_, LUA_GNAME, luaopen_base, 1);         // [G]
    luaL_requiref(L_, LUA_STRLIBNAME, luaopen_string, 1);  // [G, string]
    // Pattern matching counts its steps, also for methods called on strings ("x"):find(...).
    installCountedPatternFunctions(L_, -1);
    luaL_requiref(L_, LUA_TABLIBNAME, luaopen_table, 1);   // [G, string, table]
    luaL_requiref(L_, LUA_MATHLIBNAME, luaopen_math, 1);   // [G, string, table, math]
    // A fixed seed keeps math.random reproducible between runs.
    lua_getfield(L_, -1, "randomseed");  // [G, string, table, math, randomseed]
    lua_pushinteger(L_, 0);
    lua_call(L_, 1, 0);  // [G, string, table, math]
    lua_settop(L_, 0);   // []

    // Hide the string metatable from getmetatable("").
    lua_pushliteral(L_, "");              // [""]
    lua_getmetatable(L_, -1);             // ["", mt]
    lua_pushboolean(L_, 0);               // ["", mt, false]
    lua_setfield(L_, -2, "__metatable");  // ["", mt]
    lua_settop(L_, 0);                    // []

    lua_newtable(L_);                                   // [P] the protected tables
    protectedRef_ = luaL_ref(L_, LUA_REGISTRYINDEX);    // []
    lua_newtable(L_);                                   // [env] the scripts' globals
    environmentRef_ = luaL_ref(L_, LUA_REGISTRYINDEX);  // []

    lua_newtable(L_);  // [B] the built-ins
    for (const char* name : kBaseFunctions) {
        lua_getglobal(L_, name);     // [B, f]
        lua_setfield(L_, -2, name);  // [B]
    }
    // Fresh copies of the libraries, so a script that changes its `string` does not change the
    // methods of every string; string.dump is left out.
    for (const char* lib : {LUA_STRLIBNAME, LUA_TABLIBNAME, LUA_MATHLIBNAME}) {
        lua_newtable(L_);                // [B, copy]
        lua_getglobal(L_, lib);          // [B, copy, lib]
        lua_pushnil(L_);                 // [B, copy, lib, nil]
        while (lua_next(L_, -2) != 0) {  // [B, copy, lib, k, v]
            if (lua_type(L_, -2) == LUA_TSTRING &&
                std::string_view(lua_tostring(L_, -2)) == "dump") {
                lua_pop(L_, 1);  // [B, copy, lib, k]
                continue;
            }
            lua_pushvalue(L_, -2);  // [B, copy, lib, k, v, k]
            lua_insert(L_, -2);     // [B, copy, lib, k, k, v]
            lua_settable(L_, -5);   // [B, copy, lib, k]
        }                           // [B, copy, lib]
        lua_pop(L_, 1);                                    // [B, copy]
        lua_rawgeti(L_, LUA_REGISTRYINDEX, protectedRef_);  // [B, copy, P]
        lua_insert(L_, -2);                                // [B, P, copy]
        pushReadOnlyView(L_, -2);                          // [B, P, view]
        lua_remove(L_, -2);                                // [B, view]
        lua_setfield(L_, -2, lib);                         // [B]
    }

    lua_rawgeti(L_, LUA_REGISTRYINDEX, protectedRef_);    // [B, P]
    lua_rawgeti(L_, LUA_REGISTRYINDEX, environmentRef_);  // [B, P, env]
    lua_pushvalue(L_, -3);                                // [B, P, env, B]
    lua_pushcclosure(L_, &guardedRawset, 3);              // [B, rawset]
    lua_setfield(L_, -2, "rawset");                       // [B]

    lua_getglobal(L_, "setmetatable");               // [B, setmetatable]
    lua_pushcclosure(L_, &guardedSetmetatable, 1);  // [B, f]
    lua_setfield(L_, -2, "setmetatable");           // [B]
    lua_pushcfunction(L_, &guardedXpcall);          // [B, f]
    lua_setfield(L_, -2, "xpcall");                 // [B]

    lua_pushlightuserdata(L_, this);
    lua_pushcclosure(L_, &LuaEnvironment::print, 1);  // [B, print]
    lua_setfield(L_, -2, "print");                    // [B]

    lua_newtable(L_);  // [B, Variable]
    lua_newtable(L_);  // [B, Variable, mt]
    lua_pushlightuserdata(L_, this);
    lua_pushcclosure(L_, &LuaEnvironment::variableIndex, 1);  // [B, Variable, mt, f]
    lua_setfield(L_, -2, "__index");                          // [B, Variable, mt]
    lua_pushlightuserdata(L_, this);
    lua_pushcclosure(L_, &LuaEnvironment::variableNewIndex, 1);
    lua_setfield(L_, -2, "__newindex");
    lua_pushboolean(L_, 0);
    lua_setfield(L_, -2, "__metatable");  // [B, Variable, mt]
    lua_setmetatable(L_, -2);             // [B, Variable]
    lua_rawgeti(L_, LUA_REGISTRYINDEX, protectedRef_);  // [B, Variable, P]
    lua_pushvalue(L_, -2);
    lua_pushboolean(L_, 1);
    lua_rawset(L_, -3);                // [B, Variable, P]
    lua_pop(L_, 1);                    // [B, Variable]
    lua_setfield(L_, -2, "Variable");  // [B]

    lua_newtable(L_);  // [B, QuestState]
    for (int v = 1; v <= 64; v *= 2) {
        auto state = *questStateFromValue(v);
        std::string name = questStateName(state);
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        lua_pushinteger(L_, v);
        lua_setfield(L_, -2, name.c_str());
    }
    lua_rawgeti(L_, LUA_REGISTRYINDEX, protectedRef_);  // [B, QuestState, P]
    lua_insert(L_, -2);                                // [B, P, QuestState]
    pushReadOnlyView(L_, -2);                          // [B, P, view]
    lua_remove(L_, -2);                                // [B, view]
    lua_setfield(L_, -2, "QuestState");                // [B]

    const std::pair<const char*, lua_CFunction> questFunctions[] = {
        {"questState", &LuaEnvironment::questState},
        {"setQuestState", &LuaEnvironment::setQuestState},
        {"questEntryCount", &LuaEnvironment::questEntryCount},
        {"questEntryState", &LuaEnvironment::questEntryState},
        {"setQuestEntryState", &LuaEnvironment::setQuestEntryState},
        {"questField", &LuaEnvironment::questField},
    };
    for (auto& [name, fn] : questFunctions) {
        lua_pushlightuserdata(L_, this);
        lua_pushcclosure(L_, fn, 1);  // [B, f]
        lua_setfield(L_, -2, name);   // [B]
    }

    // Remember the built-in names: scripts may not assign them, games may not register them.
    lua_pushnil(L_);                 // [B, nil]
    while (lua_next(L_, -2) != 0) {  // [B, k, v]
        builtinNames_.emplace_back(lua_tostring(L_, -2));
        lua_pop(L_, 1);  // [B, k]
    }                    // [B]

    lua_pushvalue(L_, -1);                           // [B, B]
    builtinsRef_ = luaL_ref(L_, LUA_REGISTRYINDEX);  // [B]

    lua_rawgeti(L_, LUA_REGISTRYINDEX, environmentRef_);            // [B, env]
    lua_newtable(L_);                                               // [B, env, mt]
    lua_pushvalue(L_, -3);                                          // [B, env, mt, B]
    lua_setfield(L_, -2, "__index");                                // [B, env, mt]
    lua_pushvalue(L_, -3);                                          // [B, env, mt, B]
    lua_pushcclosure(L_, &LuaEnvironment::environmentNewIndex, 1);  // [B, env, mt, f]
    lua_setfield(L_, -2, "__newindex");                             // [B, env, mt]
    lua_pushboolean(L_, 0);
    lua_setfield(L_, -2, "__metatable");                // [B, env, mt]
    lua_setmetatable(L_, -2);  // [B, env]
    lua_settop(L_, 0);         // []
}

LuaEnvironment::~LuaEnvironment() {
    if (L_) lua_close(L_);
}

bool LuaEnvironment::pushCompiled(std::string_view code, bool condition, std::string& error) {
    // [] -> [f] on success, [] on failure
    auto& cache = condition ? conditionCache_ : scriptCache_;
    auto it = cache.find(code);
    if (it != cache.end()) {
        lua_rawgeti(L_, LUA_REGISTRYINDEX, it->second);
        return true;
    }
    const char* chunkName = condition ? "=condition" : "=script";
    std::string source = condition ? "return " + std::string(code) : std::string(code);
    int status = luaL_loadbufferx(L_, source.data(), source.size(), chunkName, "t");  // [f|msg]
    if (status != LUA_OK && condition) {
        // A condition may also be written as statements ending in `return`.
        std::string first = lua_tostring(L_, -1) ? lua_tostring(L_, -1) : "syntax error";
        lua_pop(L_, 1);                                                           // []
        status = luaL_loadbufferx(L_, code.data(), code.size(), chunkName, "t");  // [f|msg]
        if (status != LUA_OK) {
            lua_pop(L_, 1);  // []
            error = first;
            return false;
        }
    } else if (status != LUA_OK) {
        error = lua_tostring(L_, -1) ? lua_tostring(L_, -1) : "syntax error";
        lua_pop(L_, 1);  // []
        return false;
    }
    lua_rawgeti(L_, LUA_REGISTRYINDEX, environmentRef_);  // [f, env]
    lua_setupvalue(L_, -2, 1);                            // [f]  (its _ENV)
    if (cache.size() >= 8192) {
        for (auto& [text, ref] : cache) luaL_unref(L_, LUA_REGISTRYINDEX, ref);
        cache.clear();
    }
    lua_pushvalue(L_, -1);                      // [f, f]
    int ref = luaL_ref(L_, LUA_REGISTRYINDEX);  // [f]
    cache.emplace(std::string(code), ref);
    return true;
}

LuaResult LuaEnvironment::run(std::string_view code, bool condition) {
    if (blank(code)) return {true, condition, {}};
    LuaResult result;
    // A script started from inside a stopped one fails at once.
    if (!guard_.beginRun()) return {false, false, guard_.abortReason()};
    int top = lua_gettop(L_);
    if (pushCompiled(code, condition, result.error)) {  // [f] or []
        bool capped = guard_.setMemoryCap(true);
        int status = lua_pcall(L_, 0, condition ? 1 : 0, 0);  // [r] or [] or [msg]
        guard_.setMemoryCap(capped);
        if (status != LUA_OK) {
            const char* msg = lua_tostring(L_, -1);
            result.ok = false;
            // A stopped run reports why it was stopped, whatever error reached the top.
            result.error = guard_.aborted() ? guard_.abortReason()
                                            : (msg ? msg : "error object is not a text");
        } else {
            result.value = condition ? lua_toboolean(L_, -1) != 0 : true;
        }
    } else {
        result.ok = false;
    }
    lua_settop(L_, top);  // []
    guard_.endRun();
    return result;
}

LuaResult LuaEnvironment::evaluateCondition(std::string_view code) {
    return run(code, true);
}

LuaResult LuaEnvironment::runScript(std::string_view code) {
    return run(code, false);
}

bool LuaEnvironment::validFunctionName(const std::string& name) const {
    if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_'))
        return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    for (const char* k : kLuaKeywords)
        if (name == k) return false;
    return true;
}

void LuaEnvironment::setBuiltin(const std::string& name) {
    // [v] -> []
    lua_rawgeti(L_, LUA_REGISTRYINDEX, builtinsRef_);  // [v, B]
    lua_insert(L_, -2);                                // [B, v]
    lua_setfield(L_, -2, name.c_str());                // [B]
    lua_pop(L_, 1);                                    // []
    // A global a script set earlier under this name would hide the built-in.
    lua_rawgeti(L_, LUA_REGISTRYINDEX, environmentRef_);  // [env]
    lua_pushlstring(L_, name.data(), name.size());        // [env, name]
    lua_pushnil(L_);                                      // [env, name, nil]
    lua_rawset(L_, -3);                                   // [env]
    lua_pop(L_, 1);                                       // []
}

bool LuaEnvironment::registerFunction(const std::string& name, Owner owner,
                                      GameFunctionBinding binding) {
    if (!validFunctionName(name)) {
        engine::Log::error("Cannot register dialogue function '{}': not a Lua name", name);
        return false;
    }
    for (auto& b : builtinNames_)
        if (b == name) {
            engine::Log::error("Cannot register dialogue function '{}': it is a built-in name",
                               name);
            return false;
        }
    if (!binding.call) {
        engine::Log::error("Cannot register dialogue function '{}': no function given", name);
        return false;
    }
    auto it = slots_.find(name);
    if (it == slots_.end()) {
        auto slot = std::make_unique<FunctionSlot>();
        slot->name = name;
        slot->env = this;
        it = slots_.emplace(name, std::move(slot)).first;
    }
    FunctionSlot& slot = *it->second;
    if (callDepth_ > 0 && slot.call) retired_.push_back(std::move(slot.call));
    slot.owner = std::move(owner);
    slot.call = std::move(binding.call);
    slot.fallback = std::move(binding.fallback);
    lua_pushlightuserdata(L_, &slot);                            // [slot]
    lua_pushcclosure(L_, &LuaEnvironment::callGameFunction, 1);  // [f]
    setBuiltin(name);                                            // []
    return true;
}

void LuaEnvironment::unregisterFunction(std::string_view name) {
    auto it = slots_.find(name);
    if (it == slots_.end() || !it->second->call) return;
    FunctionSlot& slot = *it->second;
    if (callDepth_ > 0) retired_.push_back(std::move(slot.call));
    slot.call = nullptr;
    slot.owner = Owner();
    lua_pushnil(L_);        // [nil]
    setBuiltin(slot.name);  // []
}

bool LuaEnvironment::hasFunction(std::string_view name) const {
    auto it = slots_.find(name);
    return it != slots_.end() && it->second->call != nullptr;
}

void LuaEnvironment::registerCFunction(const std::string& name, int (*function)(lua_State*)) {
    lua_pushcfunction(L_, function);  // [f]
    setBuiltin(name);                 // []
}

Value LuaEnvironment::global(std::string_view name) {
    lua_rawgeti(L_, LUA_REGISTRYINDEX, environmentRef_);  // [env]
    lua_pushlstring(L_, name.data(), name.size());        // [env, name]
    lua_gettable(L_, -2);                                 // [env, v]
    Value v;
    if (!toValue(L_, -1, v)) v = Value();
    lua_pop(L_, 2);  // []
    return v;
}

int LuaEnvironment::callGameFunction(lua_State* L) {
    // [args...] -> [result] or []
    // No C++ object with a destructor lives in this frame, so lua_error may jump out of it.
    FunctionSlot& slot = upvalueObject<FunctionSlot>(L);
    // The game's own code runs without the memory cap: a refusal would unwind through it.
    bool capped = slot.env->guard_.setMemoryCap(false);
    int results = dispatch(L, slot);
    slot.env->guard_.setMemoryCap(capped);
    if (results < 0) return lua_error(L);  // dispatch left the message on the stack
    return results;
}

int LuaEnvironment::dispatch(lua_State* L, FunctionSlot& slot) {
    // [args...] -> [args..., result] (1), [args...] (0) or [args..., message] (-1)
    if (!slot.call) {
        engine::Log::warning(
            "Dialogue function '{}' is no longer registered; the call does nothing", slot.name);
        return 0;
    }
    if (!slot.owner.alive()) {
        engine::Log::warning(
            "Dialogue function '{}' was called after its owner was destroyed; it does nothing",
            slot.name);
        if (slot.fallback.isNil()) return 0;
        pushValue(L, slot.fallback);
        return 1;
    }
    int argc = lua_gettop(L);
    if (argc > kMaxArguments) {
        lua_pushfstring(L, "dialogue function '%s' takes at most %d arguments", slot.name.c_str(),
                        kMaxArguments);
        return -1;
    }
    for (int i = 1; i <= argc; ++i) {
        int t = lua_type(L, i);
        if (t != LUA_TNIL && t != LUA_TBOOLEAN && t != LUA_TNUMBER && t != LUA_TSTRING) {
            lua_pushfstring(L,
                            "argument %d of dialogue function '%s' must be nil, a bool, a number "
                            "or a text, not a %s",
                            i, slot.name.c_str(), luaL_typename(L, i));
            return -1;
        }
    }
    LuaEnvironment& env = *slot.env;
    Value result;
    bool failed = false;
    std::string failure;
    ++env.callDepth_;
    try {
        result = slot.call(CallArguments(L, argc));
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
    } catch (...) {
        failed = true;
        failure = "unknown exception";
    }
    if (--env.callDepth_ == 0) env.retired_.clear();
    if (failed) {
        lua_pushfstring(L, "dialogue function '%s' failed: %s", slot.name.c_str(), failure.c_str());
        return -1;
    }
    if (result.isNil()) return 0;
    pushValue(L, result);
    return 1;
}

int LuaEnvironment::variableIndex(lua_State* L) {
    // [Variable, key] -> [Variable, key, value]
    auto& env = upvalueObject<LuaEnvironment>(L);
    if (lua_type(L, 2) != LUA_TSTRING) {
        lua_pushnil(L);
        return 1;
    }
    size_t len = 0;
    const char* key = lua_tolstring(L, 2, &len);
    pushValue(L, env.variables_.get(std::string_view(key, len)));
    return 1;
}

int LuaEnvironment::variableNewIndex(lua_State* L) {
    // [Variable, key, value] -> [Variable, key, value]
    auto& env = upvalueObject<LuaEnvironment>(L);
    if (lua_type(L, 2) != LUA_TSTRING) return luaL_error(L, "a variable name must be a text");
    int t = lua_type(L, 3);
    if (t != LUA_TNIL && t != LUA_TBOOLEAN && t != LUA_TNUMBER && t != LUA_TSTRING)
        return luaL_error(L, "variable '%s' cannot hold a %s", lua_tostring(L, 2),
                          luaL_typename(L, 3));
    size_t len = 0;
    const char* key = lua_tolstring(L, 2, &len);
    {
        Value v;
        toValue(L, 3, v);
        env.variables_.set(std::string_view(key, len), std::move(v));
    }
    return 0;
}

int LuaEnvironment::environmentNewIndex(lua_State* L) {
    // [env, key, value] -> [env, key, value]; upvalue 1: the built-ins
    if (lua_type(L, 2) == LUA_TSTRING) {
        lua_pushvalue(L, 2);                 // [env, key, value, key]
        lua_rawget(L, lua_upvalueindex(1));  // [env, key, value, builtin]
        bool builtin = !lua_isnil(L, -1);
        lua_pop(L, 1);  // [env, key, value]
        if (builtin)
            return luaL_error(L, "'%s' is a built-in name and cannot be assigned",
                              lua_tostring(L, 2));
    }
    lua_rawset(L, 1);  // [env]
    return 0;
}

int LuaEnvironment::print(lua_State* L) {
    // [args...] -> [args...]
    int n = lua_gettop(L);
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    for (int i = 1; i <= n; ++i) {
        if (i > 1) luaL_addchar(&b, '\t');
        luaL_tolstring(L, i, nullptr);  // [..., s]
        luaL_addvalue(&b);              // [...]
    }
    luaL_pushresult(&b);  // [args..., text]
    engine::Log::info("[Lua] {}", lua_tostring(L, -1));
    lua_pop(L, 1);  // [args...]
    return 0;
}

int LuaEnvironment::questState(lua_State* L) {
    // [quest] -> [quest, state]
    auto& env = upvalueObject<LuaEnvironment>(L);
    const char* quest = luaL_checkstring(L, 1);
    lua_pushinteger(L, static_cast<int>(env.quests_.state(quest)));
    return 1;
}

int LuaEnvironment::setQuestState(lua_State* L) {
    // [quest, state] -> [quest, state]
    auto& env = upvalueObject<LuaEnvironment>(L);
    const char* quest = luaL_checkstring(L, 1);
    QuestState state = checkQuestState(L, 2);
    env.quests_.setState(quest, state);
    return 0;
}

int LuaEnvironment::questEntryCount(lua_State* L) {
    // [quest] -> [quest, count]
    auto& env = upvalueObject<LuaEnvironment>(L);
    const char* quest = luaL_checkstring(L, 1);
    lua_pushinteger(L, env.quests_.entryCount(quest));
    return 1;
}

int LuaEnvironment::questEntryState(lua_State* L) {
    // [quest, n] -> [quest, n, state]
    auto& env = upvalueObject<LuaEnvironment>(L);
    const char* quest = luaL_checkstring(L, 1);
    int entry = checkEntryNumber(L, 2);
    lua_pushinteger(L, static_cast<int>(env.quests_.entryState(quest, entry)));
    return 1;
}

int LuaEnvironment::setQuestEntryState(lua_State* L) {
    // [quest, n, state] -> [quest, n, state]
    auto& env = upvalueObject<LuaEnvironment>(L);
    const char* quest = luaL_checkstring(L, 1);
    int entry = checkEntryNumber(L, 2);
    QuestState state = checkQuestState(L, 3);
    env.quests_.setEntryState(quest, entry, state);
    return 0;
}

int LuaEnvironment::questField(lua_State* L) {
    // [quest, field] -> [quest, field, value]
    auto& env = upvalueObject<LuaEnvironment>(L);
    const char* quest = luaL_checkstring(L, 1);
    const char* field = luaL_checkstring(L, 2);
    pushValue(L, env.quests_.field(quest, field));
    return 1;
}

}  // namespace dialogue
