#include "dialogue/lua_run_guard.h"

#include <fmt/format.h>

#include <cstdlib>
#include <lua.hpp>

namespace dialogue {

lua_State* LuaRunGuard::newState() {
    L_ = lua_newstate(&LuaRunGuard::allocate, this);
    if (!L_) return nullptr;
    *static_cast<LuaRunGuard**>(lua_getextraspace(L_)) = this;
    // The cap counts garbage not yet collected too: the generational collector keeps young
    // garbage small, so a script is stopped for what it holds, not for what it dropped.
    lua_gc(L_, LUA_GCGEN, 0, 0);
    return L_;
}

LuaRunGuard& LuaRunGuard::of(lua_State* L) {
    return **static_cast<LuaRunGuard**>(lua_getextraspace(L));
}

void* LuaRunGuard::allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
    auto& guard = *static_cast<LuaRunGuard*>(self);
    // Without a block, oldSize tells the kind of object, not a size.
    std::size_t held = block ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        guard.bytesInUse_ -= held;
        return nullptr;
    }
    if (guard.capActive_ && newSize > held &&
        guard.bytesInUse_ - held + newSize > kMemoryLimit) {
        guard.abort(fmt::format("stopped: more than {} MB of memory in use", kMemoryLimit >> 20));
        return nullptr;
    }
    void* grown = std::realloc(block, newSize);
    if (!grown) return nullptr;
    guard.bytesInUse_ = guard.bytesInUse_ - held + newSize;
    return grown;
}

void LuaRunGuard::countHook(lua_State* L, lua_Debug*) {
    LuaRunGuard& guard = of(L);
    if (!guard.aborted())
        guard.abort(fmt::format("stopped after {} instructions (an endless loop?)",
                                kInstructionLimit));
    // No C++ object lives in this frame: the error jumps straight out of it.
    luaL_error(L, "%s", guard.abortReason_.c_str());
}

void LuaRunGuard::abort(std::string reason) {
    if (!aborted()) abortReason_ = std::move(reason);
    // From now on every instruction raises, whoever catches the first error.
    lua_sethook(L_, &LuaRunGuard::countHook, LUA_MASKCOUNT, 1);
}

bool LuaRunGuard::beginRun() {
    if (runDepth_ > 0 && aborted()) return false;
    if (runDepth_++ == 0) {
        patternStepsLeft_ = kPatternStepLimit;
        abortReason_.clear();
        // Setting the hook restarts its count.
        lua_sethook(L_, &LuaRunGuard::countHook, LUA_MASKCOUNT, kInstructionLimit);
    }
    return true;
}

void LuaRunGuard::endRun() {
    if (--runDepth_ > 0) return;
    bool wasAborted = aborted();
    abortReason_.clear();
    lua_sethook(L_, &LuaRunGuard::countHook, LUA_MASKCOUNT, kInstructionLimit);
    if (wasAborted) lua_gc(L_, LUA_GCCOLLECT);
}

bool LuaRunGuard::setMemoryCap(bool active) {
    bool was = capActive_;
    capActive_ = active;
    return was;
}

bool LuaRunGuard::spendPatternSteps(std::uint64_t steps) {
    if (aborted()) return false;
    if (steps <= patternStepsLeft_) {
        patternStepsLeft_ -= steps;
        return true;
    }
    patternStepsLeft_ = 0;
    abort(fmt::format("stopped after {} pattern-matching steps (a pattern that backtracks "
                      "too much?)",
                      kPatternStepLimit));
    return false;
}

}  // namespace dialogue
