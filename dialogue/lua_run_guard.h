// The limits that keep authored Lua from hanging or exhausting the game: an instruction budget,
// a memory cap and a pattern-matching step budget for each outermost run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct lua_State;
struct lua_Debug;

namespace dialogue {

/// Owns a Lua state's allocator and run limits. Once a run passes a limit it is aborted for good:
/// the count hook then fires before every instruction and raises again, so a script's own
/// `pcall` or `xpcall` cannot catch the stop; each protected call fails at once until the
/// outermost run returns. Runs may nest (a game function that starts a conversation evaluates
/// conditions inside a script); the limits belong to the outermost run.
class LuaRunGuard {
public:
    static constexpr int kInstructionLimit = 10'000'000;
    static constexpr std::size_t kMemoryLimit = 64u << 20;  ///< bytes held by the whole state
    static constexpr std::uint64_t kPatternStepLimit = 20'000'000;

    LuaRunGuard() = default;
    LuaRunGuard(const LuaRunGuard&) = delete;
    LuaRunGuard& operator=(const LuaRunGuard&) = delete;

    /// A new state with the capped allocator; the guard must outlive it.
    lua_State* newState();
    /// The guard of a state made by newState().
    static LuaRunGuard& of(lua_State* L);

    /// Starts a run; returns false when an enclosing run is already aborted (the caller fails
    /// at once with abortReason()).
    bool beginRun();
    /// Ends a run; the outermost end clears the abort and collects what the run left behind.
    void endRun();

    bool aborted() const { return !abortReason_.empty(); }
    const std::string& abortReason() const { return abortReason_; }

    /// Spends pattern-matching steps; false once the run's budget is gone (the run is then
    /// aborted and the caller raises the error).
    bool spendPatternSteps(std::uint64_t steps);

    /// The memory cap applies only while Lua code of a run executes, never inside the game's own
    /// C++ frames (a refusal there would unwind through them). Returns the previous setting.
    bool setMemoryCap(bool active);

    std::size_t bytesInUse() const { return bytesInUse_; }

private:
    static void* allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize);
    static void countHook(lua_State* L, lua_Debug*);
    void abort(std::string reason);

    lua_State* L_ = nullptr;
    std::size_t bytesInUse_ = 0;
    int runDepth_ = 0;
    std::uint64_t patternStepsLeft_ = kPatternStepLimit;
    std::string abortReason_;
    bool capActive_ = false;
};

}  // namespace dialogue
