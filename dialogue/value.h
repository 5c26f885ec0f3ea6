// A dialogue value (nothing, bool, number or text) and the one set of rules for converting it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace dialogue {

enum class ValueType { Nil, Bool, Number, Text };

/// What a dialogue variable, a field or a Lua value holds. Every conversion follows the same
/// rules: a number as text uses the float text form ("10", "2.5"), a number read as an integer
/// is truncated toward zero (NaN reads 0, overflow clamps), nothing reads as its zero value.
class Value {
public:
    Value() = default;
    Value(bool v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(int v) : v_(static_cast<double>(v)) {}
    Value(std::int64_t v) : v_(static_cast<double>(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(std::string_view v) : v_(std::string(v)) {}
    Value(const char* v) : v_(std::string(v)) {}

    ValueType type() const { return static_cast<ValueType>(v_.index()); }
    bool isNil() const { return v_.index() == 0; }

    /// Number: itself; bool: 1 or 0; text: its decimal reading, else 0; nothing: 0.
    double asNumber() const;
    /// asNumber truncated toward zero; NaN reads 0, out-of-range values clamp.
    int asInt() const;
    /// Bool: itself; number: non-zero and not NaN; text: "true" in any case or a non-zero
    /// number; nothing: false.
    bool asBool() const;
    /// Text: itself; number: the float text form; bool: "true" / "false"; nothing: "".
    std::string asText() const;

    /// The stored text, or an empty one when the value is no text (no copy).
    const std::string& textRef() const;

    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, bool, double, std::string> v_;
};

/// "nil", "bool", "number" or "text", for messages.
const char* valueTypeName(ValueType type);

}  // namespace dialogue
