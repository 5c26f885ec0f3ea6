/*
 * Matches Lua string patterns by recursive backtracking and charges each unit of work to the run's
 * LuaRunGuard, so a pattern that backtracks heavily ends in an error. Each Lua function checks its
 * arguments, builds a PatternMatcher over the raw string bytes, calls matchAt for one start
 * position after another, then pushes the captures the matcher holds. A null from the matcher
 * means either "no match here" or "failed", so callers have to ask failed() before they go on.
 * Failures are only recorded during matching; the Lua functions settle the counted steps and raise
 * them. The matcher keeps pointers into the Lua strings, which must therefore stay on the stack or
 * in upvalues while it works.
 */
#include "dialogue/lua_patterns.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <lua.hpp>
#include <type_traits>

#include "dialogue/lua_run_guard.h"

namespace dialogue {

static_assert(std::is_trivially_destructible_v<PatternMatcher>,
              "a Lua error unwinds through the matcher without running destructors");

namespace {

constexpr char kEscape = '%';
// `]` and `)` are not listed, so a find for text whose only punctuation is one of them takes the
// plain search.
constexpr const char* kSpecials = "^$*+?.([%-";

// The ctype functions accept only unsigned char values or EOF, and plain char may be signed, so
// bytes above 127 have to pass through here.
unsigned char byte(const char* p) {
    return static_cast<unsigned char>(*p);
}

// The class letter is looked up in lower case, and an upper-case letter inverts the result: `%d`
// accepts '7', `%D` accepts everything but digits.
bool matchClass(int c, int cl) {
    bool result;
    switch (std::tolower(cl)) {
        case 'a': result = std::isalpha(c); break;
        case 'c': result = std::iscntrl(c); break;
        case 'd': result = std::isdigit(c); break;
        case 'g': result = std::isgraph(c); break;
        case 'l': result = std::islower(c); break;
        case 'p': result = std::ispunct(c); break;
        case 's': result = std::isspace(c); break;
        case 'u': result = std::isupper(c); break;
        case 'w': result = std::isalnum(c); break;
        case 'x': result = std::isxdigit(c); break;
        case 'z': result = c == 0; break;  // still accepted by Lua, though deprecated
        // Any other escaped character stands for itself, so `%.` matches only a dot; returning
        // here also keeps the inversion below away from letters that name no class.
        default: return cl == c;
    }
    return std::isupper(cl) ? !result : result;
}

}  // namespace

PatternMatcher::PatternMatcher(const char* subject, std::size_t subjectLength,
                               const char* pattern, std::size_t patternLength,
                               LuaRunGuard* guard)
    : subject_(subject),
      subjectEnd_(subject + subjectLength),
      patternEnd_(pattern + patternLength),
      guard_(guard) {}

// Captures and nesting depth start afresh for each start position, but a recorded error or an
// exhausted step budget persists, so later attempts return null at once.
const char* PatternMatcher::matchAt(const char* at, const char* patternStart) {
    level_ = 0;
    depth_ = kMaxDepth;
    if (failed()) return nullptr;
    return match(at, patternStart);
}

// Pays the steps counted since the last payment. A refusal is remembered in outOfSteps_, so
// callers settle once more before handing out a result; otherwise the last partial batch would go
// uncharged. Without a guard the count is just dropped.
void PatternMatcher::settleSteps() {
    if (guard_ && unsettledSteps_ > 0 && !guard_->spendPatternSteps(unsettledSteps_))
        outOfSteps_ = true;
    unsettledSteps_ = 0;
}

// Steps are gathered locally and paid in batches of kStepsPerSettle, which spares a guard call per
// character. False means the matcher has failed and the caller must unwind.
bool PatternMatcher::step() {
    if (++unsettledSteps_ >= kStepsPerSettle) settleSteps();
    return !failed();
}

// The first message wins, so errors met while unwinding cannot hide the cause. The null result
// lets callers fail and return in one statement.
const char* PatternMatcher::fail(const char* message) {
    if (!error_) error_ = message;
    return nullptr;
}

// Returns the position just after one pattern item, where a quantifier may stand: for `%a+` that
// is the `+`, for `[a-z]*` the `*`. Needs p before patternEnd_, as the first character is read
// unchecked.
const char* PatternMatcher::classEnd(const char* p) {
    char c = *p++;
    if (c == kEscape) {
        if (p >= patternEnd_) return fail("malformed pattern (ends with '%')");
        return p + 1;
    }
    if (c == '[') {
        if (p < patternEnd_ && *p == '^') ++p;
        // The first character of a set is a member even when it is ']'.
        do {
            if (p >= patternEnd_) return fail("malformed pattern (missing ']')");
            // The character after `%` is skipped together with it, so `%]` inside a set does not
            // close it.
            if (*p++ == kEscape && p < patternEnd_) ++p;
        } while (p >= patternEnd_ || *p != ']');
        return p + 1;
    }
    return p;
}

// Here p points at the `[` and ec at the closing `]`. A leading `^` flips what a hit returns, and
// running out of members returns the opposite.
bool PatternMatcher::matchBracketClass(int c, const char* p, const char* ec) const {
    bool member = true;
    if (*(p + 1) == '^') {
        member = false;
        ++p;
    }
    while (++p < ec) {
        if (*p == kEscape) {
            ++p;
            if (matchClass(c, byte(p))) return member;
        } else if (*(p + 1) == '-' && p + 2 < ec) {
            // A `-` makes a range only with a character on both sides: `[a-z]` accepts 'm', while
            // in `[a-]` the `-` is directly before ec and is an ordinary member.
            p += 2;
            if (byte(p - 2) <= c && c <= byte(p)) return member;
        } else if (byte(p) == c) {
            return member;
        }
    }
    return !member;
}

// Tests one subject character against the item p..ep and costs one step. False also covers the end
// of the subject and an exhausted budget, so callers check failed() where the difference matters.
bool PatternMatcher::singleMatch(const char* s, const char* p, const char* ep) {
    if (!step() || s >= subjectEnd_) return false;
    int c = byte(s);
    switch (*p) {
        case '.': return true;
        case kEscape: return matchClass(c, byte(p + 1));
        case '[': return matchBracketClass(c, p, ep - 1);
        default: return byte(p) == c;
    }
}

// Here p points at the two delimiters after `%b`. For `%b()` on "(a(b)c)d" the depth runs 1, 2, 1,
// 0 and the result points at 'd'.
const char* PatternMatcher::matchBalance(const char* s, const char* p) {
    if (p + 1 >= patternEnd_) return fail("malformed pattern (missing arguments to '%b')");
    if (s >= subjectEnd_ || *s != *p) return nullptr;
    char open = *p, close = *(p + 1);
    int depth = 1;
    while (++s < subjectEnd_) {
        if (!step()) return nullptr;
        // The closing character is tested first, so with equal delimiters, as in `%b""`, the
        // second one ends the match instead of nesting deeper.
        if (*s == close) {
            if (--depth == 0) return s + 1;
        } else if (*s == open) {
            ++depth;
        }
    }
    return nullptr;
}

// Greedy repetition: counts how many items fit, then gives them back one at a time until the rest
// of the pattern, at ep + 1 past the quantifier, matches. For `a*ab` on "aaab" it counts 3, fails
// to match `ab` there, and succeeds with 2.
const char* PatternMatcher::maxExpand(const char* s, const char* p, const char* ep) {
    std::ptrdiff_t i = 0;
    while (singleMatch(s + i, p, ep)) ++i;
    if (failed()) return nullptr;
    // Try the longest run first, then shorter ones.
    for (; i >= 0; --i) {
        if (const char* end = match(s + i, ep + 1)) return end;
        // Without this check a failed matcher would still walk through every shorter run.
        if (failed()) return nullptr;
    }
    return nullptr;
}

// Lazy repetition: the rest of the pattern is tried before each further item is taken. `.-b` on
// "aab" tries offsets 0 and 1 in vain and ends with the 'b' at offset 2.
const char* PatternMatcher::minExpand(const char* s, const char* p, const char* ep) {
    for (;;) {
        if (const char* end = match(s, ep + 1)) return end;
        if (failed() || !singleMatch(s, p, ep)) return nullptr;
        ++s;
    }
}

// Records the capture and matches the rest of the pattern inside this call, so that a failure can
// drop the capture again before the caller tries another path.
const char* PatternMatcher::startCapture(const char* s, const char* p, std::ptrdiff_t what) {
    if (level_ >= kMaxCaptures) return fail("too many captures");
    captures_[level_] = {s, what};
    ++level_;
    const char* end = match(s, p);
    if (!end) --level_;
    return end;
}

// Closes the innermost capture still open: in `(a(b))` the first `)` closes index 1, the second
// index 0. If the rest does not match, the capture is reopened for the next alternative.
const char* PatternMatcher::endCapture(const char* s, const char* p) {
    int open = -1;
    for (int i = level_ - 1; i >= 0; --i)
        if (captures_[i].length == kUnfinished) {
            open = i;
            break;
        }
    if (open < 0) return fail("invalid pattern capture");
    captures_[open].length = s - captures_[open].start;
    const char* end = match(s, p);
    if (!end) captures_[open].length = kUnfinished;
    return end;
}

const char* PatternMatcher::matchCapture(const char* s, int l) {
    // Turns the digit into an index, so `%1` is 0; `%0` becomes -1 and is refused, as is a capture
    // that is still open.
    l -= '1';
    if (l < 0 || l >= level_ || captures_[l].length == kUnfinished) {
        std::snprintf(message_, sizeof message_, "invalid capture index %%%d", l + 1);
        return fail(message_);
    }
    if (captures_[l].length == kPosition) return nullptr;  // a position matches no text
    std::size_t length = static_cast<std::size_t>(captures_[l].length);
    // The remaining length is compared first, which keeps memcmp within the subject.
    if (static_cast<std::size_t>(subjectEnd_ - s) >= length &&
        std::memcmp(captures_[l].start, s, length) == 0)
        return s + length;
    return nullptr;
}

// Matches the pattern from p at s and returns the end of the match. Plain items advance s and p in
// the loop; captures and quantifiers recurse for the rest of the pattern, because they must be
// able to undo a choice.
const char* PatternMatcher::match(const char* s, const char* p) {
    // Limits nested calls, and with them the C stack a pattern can use.
    if (depth_-- == 0) return fail("pattern too complex");
    const char* result = nullptr;
    for (;;) {
        if (!step()) break;
        if (p >= patternEnd_) {
            result = s;
            break;
        }
        if (*p == '(') {
            if (p + 1 < patternEnd_ && *(p + 1) == ')')
                result = startCapture(s, p + 2, kPosition);
            else
                result = startCapture(s, p + 1, kUnfinished);
            break;
        }
        if (*p == ')') {
            result = endCapture(s, p + 1);
            break;
        }
        // `$` is an anchor only as the last pattern character; in `a$b` it falls through and is
        // compared literally.
        if (*p == '$' && p + 1 == patternEnd_) {
            result = s == subjectEnd_ ? s : nullptr;
            break;
        }
        if (*p == kEscape && p + 1 < patternEnd_) {
            char next = *(p + 1);
            if (next == 'b') {
                s = matchBalance(s, p + 2);
                if (!s) break;
                // `%b` and its two delimiters take four characters.
                p += 4;
                continue;
            }
            if (next == 'f') {
                p += 2;
                if (p >= patternEnd_ || *p != '[') {
                    fail("missing '[' after '%f' in pattern");
                    break;
                }
                const char* ep = classEnd(p);
                if (!ep) break;
                // A frontier consumes nothing: it holds where the previous character is outside
                // the set and the current one inside. `%f[%w]` on " hi" holds at offset 1. Both
                // ends of the subject count as a zero byte.
                int previous = s == subject_ ? '\0' : byte(s - 1);
                int current = s < subjectEnd_ ? byte(s) : '\0';
                if (!matchBracketClass(previous, p, ep - 1) &&
                    matchBracketClass(current, p, ep - 1)) {
                    p = ep;
                    continue;
                }
                break;
            }
            if (std::isdigit(static_cast<unsigned char>(next))) {
                s = matchCapture(s, next);
                if (!s) break;
                p += 2;
                continue;
            }
        }
        const char* ep = classEnd(p);
        if (!ep) break;
        // A zero byte here means "no quantifier" at the end of the pattern, which avoids reading
        // past it.
        char quantifier = ep < patternEnd_ ? *ep : '\0';
        if (!singleMatch(s, p, ep)) {
            if (failed()) break;
            if (quantifier == '*' || quantifier == '?' || quantifier == '-') {
                p = ep + 1;  // the item may match nothing
                continue;
            }
            break;
        }
        if (quantifier == '?') {
            // With the item first, then without: `a?ab` on "ab" takes the 'a', fails on the rest,
            // and goes on with s unmoved.
            if ((result = match(s + 1, ep + 1))) break;
            if (failed()) break;
            p = ep + 1;
            continue;
        }
        if (quantifier == '+') {
            // The first item has just matched, so what remains of `+` is zero or more items from s
            // + 1.
            result = maxExpand(s + 1, p, ep);
            break;
        }
        if (quantifier == '*') {
            result = maxExpand(s, p, ep);
            break;
        }
        if (quantifier == '-') {
            result = minExpand(s, p, ep);
            break;
        }
        ++s;
        p = ep;
    }
    // Undoes the decrement at entry, so depth_ measures nesting and not the total number of calls.
    ++depth_;
    return result;
}

// ---- The Lua side --------------------------------------------------------------------------

namespace {

// A position argument as Lua's string functions take it: negative counts from the end.
std::size_t startIndex(lua_Integer pos, std::size_t length) {
    // Positive positions are not clamped to the length; callers compare afterwards. The result is
    // at least 1, which lets them subtract 1 without wrapping.
    if (pos > 0) return static_cast<std::size_t>(pos);
    if (pos == 0) return 1;
    if (pos < -static_cast<lua_Integer>(length)) return 1;
    // The unsigned sum wraps back into range: with length 5, position -2 gives 4.
    return length + static_cast<std::size_t>(pos) + 1;
}

bool hasSpecials(const char* p, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        if (p[i] == '\0' || std::strchr(kSpecials, p[i])) return true;
    return false;
}

// Raises the matcher's failure as a Lua error. Every caller keeps only trivially destructible
// objects alive, so the jump is safe.
int raiseFailure(lua_State* L, PatternMatcher& m) {
    // A malformed pattern is reported ahead of an exhausted budget. luaL_error does not return;
    // the int result only allows `return raiseFailure(...)`.
    m.settleSteps();
    if (m.error()) return luaL_error(L, "%s", m.error());
    return luaL_error(L, "%s", LuaRunGuard::of(L).abortReason().c_str());
}

// [] -> [capture i]
void pushCapture(lua_State* L, const PatternMatcher& m, int i, const char* s, const char* e) {
    // Without captures, index 0 stands for the whole match, so `%1` in a gsub replacement works
    // for a pattern that has no parentheses.
    if (i >= m.captureCount()) {
        if (i != 0) {
            luaL_error(L, "invalid capture index %%%d", i + 1);
            return;
        }
        lua_pushlstring(L, s, static_cast<std::size_t>(e - s));  // the whole match
        return;
    }
    const auto& c = m.capture(i);
    // Reached by a pattern such as `(a`, which can match to its end with the capture still open.
    if (c.length == PatternMatcher::kUnfinished) {
        luaL_error(L, "unfinished capture");
        return;
    }
    // Position captures are one-based: `()` matched at offset 3 gives 4.
    if (c.length == PatternMatcher::kPosition)
        lua_pushinteger(L, static_cast<lua_Integer>(c.start - m.subject()) + 1);
    else
        lua_pushlstring(L, c.start, static_cast<std::size_t>(c.length));
}

// [] -> [captures...]; with `s` null and no captures, nothing (find's case).
int pushCaptures(lua_State* L, const PatternMatcher& m, const char* s, const char* e) {
    int n = (m.captureCount() == 0 && s) ? 1 : m.captureCount();
    luaL_checkstack(L, n, "too many captures");
    for (int i = 0; i < n; ++i) pushCapture(L, m, i, s, e);
    return n;
}

LuaRunGuard* guardOf(lua_State* L) {
    return &LuaRunGuard::of(L);
}

int findOrMatch(lua_State* L, bool find) {
    std::size_t length = 0, patternLength = 0;
    const char* s = luaL_checklstring(L, 1, &length);
    const char* p = luaL_checklstring(L, 2, &patternLength);
    std::size_t init = startIndex(luaL_optinteger(L, 3, 1), length) - 1;
    // A start equal to the length is allowed, since an empty pattern matches there: find("abc",
    // "", 4) gives 4 and 3.
    if (init > length) {
        luaL_pushfail(L);
        return 1;
    }
    if (find && (lua_toboolean(L, 4) || !hasSpecials(p, patternLength))) {
        // A plain search: no backtracking, bounded by the lengths.
        const char* found = nullptr;
        if (patternLength == 0) {
            found = s + init;
        } else if (patternLength <= length - init) {
            const char* last = s + length - patternLength;
            for (const char* at = s + init; at <= last; ++at)
                if (std::memcmp(at, p, patternLength) == 0) {
                    found = at;
                    break;
                }
        }
        if (!found) {
            luaL_pushfail(L);
            return 1;
        }
        lua_pushinteger(L, static_cast<lua_Integer>(found - s) + 1);
        // Lua's end position is inclusive, so a find at offset 2 of 3 characters returns 3 and 5.
        lua_pushinteger(L, static_cast<lua_Integer>(found - s + patternLength));
        return 2;
    }
    PatternMatcher m(s, length, p, patternLength, guardOf(L));
    bool anchored = patternLength > 0 && *p == '^';
    const char* pattern = anchored ? p + 1 : p;
    const char* at = s + init;
    do {
        if (const char* end = m.matchAt(at, pattern)) {
            // The last batch is paid before any result is pushed, so a match that overran the
            // budget raises an error instead of returning.
            m.settleSteps();
            if (m.failed()) return raiseFailure(L, m);
            if (find) {
                lua_pushinteger(L, static_cast<lua_Integer>(at - s) + 1);
                lua_pushinteger(L, static_cast<lua_Integer>(end - s));
                return pushCaptures(L, m, nullptr, nullptr) + 2;
            }
            return pushCaptures(L, m, at, end);
        }
        if (m.failed()) return raiseFailure(L, m);
    } while (at++ < m.subjectEnd() && !anchored);
    m.settleSteps();
    if (m.failed()) return raiseFailure(L, m);
    luaL_pushfail(L);
    return 1;
}

int find(lua_State* L) {
    return findOrMatch(L, true);
}

int match(lua_State* L) {
    return findOrMatch(L, false);
}

// Upvalues: 1 subject, 2 pattern, 3 next start offset, 4 end offset of the last match (-1 none).
int gmatchNext(lua_State* L) {
    // The upvalues keep both strings alive between calls, and the pointers are fetched anew each
    // time.
    std::size_t length = 0, patternLength = 0;
    const char* s = lua_tolstring(L, lua_upvalueindex(1), &length);
    const char* p = lua_tolstring(L, lua_upvalueindex(2), &patternLength);
    auto start = static_cast<std::size_t>(lua_tointeger(L, lua_upvalueindex(3)));
    lua_Integer lastEnd = lua_tointeger(L, lua_upvalueindex(4));
    PatternMatcher m(s, length, p, patternLength, guardOf(L));
    for (const char* at = s + start; at <= m.subjectEnd(); ++at) {
        const char* end = m.matchAt(at, p);
        if (m.failed()) return raiseFailure(L, m);
        // Skips an empty match that ends where the previous one did. For `a*` on "ab" the first
        // call yields "a", the next passes over the empty match at offset 1 and yields the one at
        // offset 2.
        if (end && end - s != lastEnd) {
            m.settleSteps();
            if (m.failed()) return raiseFailure(L, m);
            // The end offset becomes both the next start and the last end; lua_replace pops it,
            // leaving the stack as it was for the captures.
            lua_pushinteger(L, end - s);
            lua_copy(L, -1, lua_upvalueindex(3));
            lua_replace(L, lua_upvalueindex(4));
            return pushCaptures(L, m, at, end);
        }
    }
    m.settleSteps();
    if (m.failed()) return raiseFailure(L, m);
    // No values read as nil, which ends a generic for loop.
    return 0;
}

int gmatch(lua_State* L) {
    std::size_t length = 0;
    // Besides checking, this converts a number argument to a string in place, so the upvalues
    // captured below are strings.
    luaL_checklstring(L, 1, &length);
    luaL_checkstring(L, 2);
    std::size_t init = startIndex(luaL_optinteger(L, 3, 1), length) - 1;
    if (init > length) init = length + 1;  // nothing to match
    // Drops the optional third argument so that the four stack values match the upvalue order
    // gmatchNext expects.
    lua_settop(L, 2);
    lua_pushinteger(L, static_cast<lua_Integer>(init));
    lua_pushinteger(L, -1);
    lua_pushcclosure(L, &gmatchNext, 4);
    return 1;
}

// [..., buffer] -> [..., buffer]; appends one replacement of the match s..e.
void addReplacement(lua_State* L, luaL_Buffer& b, PatternMatcher& m, const char* s,
                    const char* e, int replacementType) {
    if (replacementType == LUA_TNUMBER || replacementType == LUA_TSTRING) {
        std::size_t length = 0;
        const char* r = lua_tolstring(L, 3, &length);
        for (std::size_t i = 0; i < length; ++i) {
            if (r[i] != kEscape) {
                luaL_addchar(&b, r[i]);
                continue;
            }
            ++i;
            // A `%` at the very end gives a zero byte here and ends in the error below.
            char c = i < length ? r[i] : '\0';
            if (c == kEscape) {
                luaL_addchar(&b, c);
            } else if (std::isdigit(static_cast<unsigned char>(c))) {
                if (c == '0') {
                    luaL_addlstring(&b, s, static_cast<std::size_t>(e - s));
                } else {
                    pushCapture(L, m, c - '1', s, e);
                    // A position capture is an integer and needs converting. The original is
                    // removed so that only the string lies on top, where luaL_addvalue takes it.
                    luaL_tolstring(L, -1, nullptr);
                    lua_remove(L, -2);
                    luaL_addvalue(&b);
                }
            } else {
                luaL_error(L, "invalid use of '%c' in replacement string", kEscape);
            }
        }
        return;
    }
    if (replacementType == LUA_TFUNCTION) {
        // A function receives all captures as arguments, while a table is looked up with the first
        // capture alone; both leave one value on the stack.
        lua_pushvalue(L, 3);
        int n = pushCaptures(L, m, s, e);
        lua_call(L, n, 1);
    } else {
        pushCapture(L, m, 0, s, e);
        lua_gettable(L, 3);
    }
    if (!lua_toboolean(L, -1)) {
        lua_pop(L, 1);
        luaL_addlstring(&b, s, static_cast<std::size_t>(e - s));  // keep the original
    } else if (!lua_isstring(L, -1)) {
        luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
    } else {
        luaL_addvalue(&b);
    }
}

int gsub(lua_State* L) {
    std::size_t length = 0, patternLength = 0;
    const char* src = luaL_checklstring(L, 1, &length);
    const char* p = luaL_checklstring(L, 2, &patternLength);
    int replacementType = lua_type(L, 3);
    // The default never cuts a result short: an empty pattern matches before each character and
    // once at the end, so "abc" allows 4 replacements.
    lua_Integer maxReplacements = luaL_optinteger(L, 4, static_cast<lua_Integer>(length) + 1);
    luaL_argexpected(L,
                     replacementType == LUA_TNUMBER || replacementType == LUA_TSTRING ||
                         replacementType == LUA_TFUNCTION || replacementType == LUA_TTABLE,
                     3, "string/function/table");
    bool anchored = patternLength > 0 && *p == '^';
    const char* pattern = anchored ? p + 1 : p;
    PatternMatcher m(src, length, p, patternLength, guardOf(L));
    luaL_Buffer b;
    // From here on the buffer may keep a value on the stack, so each step must leave the stack
    // balanced, and the arguments are reached by absolute index.
    luaL_buffinit(L, &b);
    const char* at = src;
    const char* lastMatch = nullptr;
    lua_Integer count = 0;
    while (count < maxReplacements) {
        const char* end = m.matchAt(at, pattern);
        if (m.failed()) return raiseFailure(L, m);
        // An empty match right after the previous one is not replaced again: gsub("abc", "%w*",
        // "x") gives "x" and 1, not "xx" and 2.
        if (end && end != lastMatch) {
            ++count;
            addReplacement(L, b, m, at, end, replacementType);
            at = lastMatch = end;
        } else if (at < m.subjectEnd()) {
            // With no usable match, one character is copied and the search moves on, which also
            // keeps empty matches from looping.
            luaL_addchar(&b, *at++);
        } else {
            break;
        }
        if (anchored) break;
    }
    m.settleSteps();
    if (m.failed()) return raiseFailure(L, m);
    // Appends what was not searched, after an anchored attempt or once the replacement limit is
    // reached.
    luaL_addlstring(&b, at, static_cast<std::size_t>(m.subjectEnd() - at));
    luaL_pushresult(&b);
    lua_pushinteger(L, count);
    return 2;
}

}  // namespace

void installCountedPatternFunctions(lua_State* L, int tableIndex) {
    // [...] -> [...]
    tableIndex = lua_absindex(L, tableIndex);
    const std::pair<const char*, lua_CFunction> functions[] = {
        {"find", &find}, {"match", &match}, {"gmatch", &gmatch}, {"gsub", &gsub}};
    for (auto& [name, fn] : functions) {
        lua_pushcfunction(L, fn);
        lua_setfield(L, tableIndex, name);
    }
}

}  // namespace dialogue
