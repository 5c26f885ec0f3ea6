// Game functions callable from dialogue Lua: the untyped form and a typed adapter.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "dialogue/value.h"

struct lua_State;

namespace dialogue {

/// The arguments of one game-function call, read in place (from the Lua stack while Lua calls,
/// or from values when C++ calls). Texts returned as views are valid for the call only. Reads
/// follow the value rules; an argument past the end reads as nothing.
class CallArguments {
public:
    /// Arguments held as values (a call from C++).
    explicit CallArguments(std::span<const Value> values) : values_(values) {}
    /// Arguments on a Lua stack, indices 1 to count (made by the Lua binding).
    CallArguments(lua_State* L, int count) : L_(L), count_(count) {}

    size_t size() const { return L_ ? static_cast<size_t>(count_) : values_.size(); }
    /// The argument as a value (a copy).
    Value value(size_t i) const;
    /// Whether the argument is a text (no conversion needed for `text`).
    bool isText(size_t i) const;
    /// A text argument as a view; empty for any other type (use value(i).asText() for those).
    std::string_view textView(size_t i) const;
    double number(size_t i) const;
    int integer(size_t i) const;
    bool boolean(size_t i) const;

private:
    lua_State* L_ = nullptr;
    int count_ = 0;
    std::span<const Value> values_;
};

/// A function the game registers for conditions and scripts. It receives the call's arguments and
/// returns its result (nothing for none). It may throw; the throw becomes a Lua error of the
/// calling condition or script.
using GameFunction = std::function<Value(const CallArguments& args)>;

/// A function ready for registration: the call and the result used when its owner is gone.
struct GameFunctionBinding {
    GameFunction call;
    Value fallback;  ///< false for bool functions, 0 for numbers, "" for texts, nothing for void
};

namespace detail {

// Holds one converted argument for the length of a call. Text parameters taken as string views
// (or const references) point straight at the caller's text when it is one.
template <typename T>
struct Argument {
    using D = std::decay_t<T>;
    Argument(const CallArguments& args, size_t i) {
        if constexpr (std::is_same_v<D, Value>)
            value = args.value(i);
        else if constexpr (std::is_same_v<D, bool>)
            value = args.boolean(i);
        else if constexpr (std::is_integral_v<D>)
            value = static_cast<D>(args.integer(i));
        else if constexpr (std::is_floating_point_v<D>)
            value = static_cast<D>(args.number(i));
        else
            static_assert(sizeof(D) == 0, "unsupported game function parameter type");
    }
    D& get() { return value; }
    D value{};
};

template <typename T>
requires std::is_same_v<std::decay_t<T>, std::string_view>
struct Argument<T> {
    Argument(const CallArguments& args, size_t i) {
        if (args.isText(i)) {
            text = args.textView(i);
        } else {
            storage = args.value(i).asText();
            text = storage;
        }
    }
    std::string_view get() { return text; }
    std::string_view text;
    std::string storage;
};

// A callable taking the CallArguments themselves sees every argument (a variadic function).
template <typename T>
requires std::is_same_v<std::decay_t<T>, CallArguments>
struct Argument<T> {
    Argument(const CallArguments& args, size_t) : all(args) {}
    const CallArguments& get() { return all; }
    const CallArguments& all;
};

template <typename T>
requires std::is_same_v<std::decay_t<T>, std::string>
struct Argument<T> {
    Argument(const CallArguments& args, size_t i) {
        if (args.isText(i))
            text.assign(args.textView(i));
        else
            text = args.value(i).asText();
    }
    std::string& get() { return text; }
    std::string text;
};

template <typename R>
Value fallbackOf() {
    if constexpr (std::is_void_v<R>)
        return Value();
    else if constexpr (std::is_same_v<R, Value>)
        return Value();
    else if constexpr (std::is_same_v<R, bool>)
        return Value(false);
    else if constexpr (std::is_arithmetic_v<R>)
        return Value(0.0);
    else
        return Value(std::string());
}

template <typename F, typename R, typename... A, size_t... I>
GameFunctionBinding bindTyped(F f, std::index_sequence<I...>) {
    GameFunction call =
        [f = std::move(f)]([[maybe_unused]] const CallArguments& args) mutable -> Value {
        // Each argument's holder is a temporary that lives until the call has returned.
        if constexpr (std::is_void_v<R>) {
            f(Argument<A>(args, I).get()...);
            return Value();
        } else if constexpr (std::is_arithmetic_v<R> && !std::is_same_v<R, bool>) {
            return Value(static_cast<double>(f(Argument<A>(args, I).get()...)));
        } else {
            return Value(f(Argument<A>(args, I).get()...));
        }
    };
    return {std::move(call), fallbackOf<R>()};
}

template <typename F, typename R, typename... A>
GameFunctionBinding bindWithSignature(F f, std::function<R(A...)>*) {
    return bindTyped<F, R, A...>(std::move(f), std::index_sequence_for<A...>{});
}

}  // namespace detail

/// Adapts a plain callable, e.g. `[](const std::string& name) -> bool`, to a registration.
/// Parameters may be bool, integers, floating point, std::string, std::string_view (no copy)
/// or Value, or the callable takes `const CallArguments&` alone to see every argument; missing
/// arguments
/// read as zero values and others convert by the value rules. The result may be void, bool, a
/// number, std::string or Value.
template <typename F>
GameFunctionBinding bindFunction(F&& f) {
    using Signature = decltype(std::function{std::declval<std::decay_t<F>>()});
    return detail::bindWithSignature(std::decay_t<F>(std::forward<F>(f)),
                                     static_cast<Signature*>(nullptr));
}

}  // namespace dialogue
