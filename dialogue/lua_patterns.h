// Lua's string patterns (find, match, gmatch, gsub) with every matching step counted, so a
// backtracking pattern over a long text ends with an error instead of hanging the game.
#pragma once

#include <cstddef>
#include <cstdint>

struct lua_State;

namespace dialogue {

class LuaRunGuard;

/// Replaces `find`, `match`, `gmatch` and `gsub` of the table at `tableIndex` with versions
/// that behave as Lua 5.4's own but charge each step to the state's LuaRunGuard.
void installCountedPatternFunctions(lua_State* L, int tableIndex);

/// The matcher behind them, without Lua: Lua 5.4's pattern language over one subject.
/// Trivially destructible on purpose: a Lua error may unwind straight through it.
class PatternMatcher {
public:
    static constexpr int kMaxCaptures = 32;
    static constexpr int kMaxDepth = 200;
    static constexpr std::ptrdiff_t kUnfinished = -1;
    static constexpr std::ptrdiff_t kPosition = -2;
    static constexpr std::uint64_t kStepsPerSettle = 4096;

    struct Capture {
        const char* start;
        std::ptrdiff_t length;  ///< kUnfinished, kPosition or the captured length
    };

    /// `guard` may be null (no budget).
    PatternMatcher(const char* subject, std::size_t subjectLength, const char* pattern,
                   std::size_t patternLength, LuaRunGuard* guard);

    /// Matches the pattern (from `patternStart`) at `at`; the end of the match or null. After a
    /// null, failed() tells whether the pattern was bad or the budget ran out.
    const char* matchAt(const char* at, const char* patternStart);

    const char* subject() const { return subject_; }
    const char* subjectEnd() const { return subjectEnd_; }
    int captureCount() const { return level_; }
    const Capture& capture(int i) const { return captures_[i]; }
    /// The message of a malformed pattern, or null.
    const char* error() const { return error_; }
    /// True once the run's step budget is gone; every match then fails at once.
    bool outOfSteps() const { return outOfSteps_; }
    bool failed() const { return error_ || outOfSteps_; }
    /// Charges the steps not yet charged to the guard (done by every match every few thousand
    /// steps, and by the owner once it is done).
    void settleSteps();

private:
    const char* match(const char* s, const char* p);
    const char* classEnd(const char* p);
    bool singleMatch(const char* s, const char* p, const char* ep);
    bool matchBracketClass(int c, const char* p, const char* ec) const;
    const char* maxExpand(const char* s, const char* p, const char* ep);
    const char* minExpand(const char* s, const char* p, const char* ep);
    const char* startCapture(const char* s, const char* p, std::ptrdiff_t what);
    const char* endCapture(const char* s, const char* p);
    const char* matchCapture(const char* s, int l);
    const char* matchBalance(const char* s, const char* p);
    const char* fail(const char* message);
    bool step();

    const char* subject_;
    const char* subjectEnd_;
    const char* patternEnd_;
    int level_ = 0;
    int depth_ = 0;
    std::uint64_t unsettledSteps_ = 0;
    const char* error_ = nullptr;
    bool outOfSteps_ = false;
    LuaRunGuard* guard_;
    Capture captures_[kMaxCaptures];
    char message_[48] = {};  ///< room for a message with a number in it
};

}  // namespace dialogue
