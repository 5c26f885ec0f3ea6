/*
 * Converts a stored value to a number, integer, bool or text by switching on the kind the variant
 * holds. The integer form goes through asNumber, and text is read by the same decimal parser for
 * both numbers and bools.
 */
#include "dialogue/value.h"

#include <cctype>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/number_text.h"

namespace dialogue {
namespace {

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: tolower is undefined for a negative char, which bytes above 127 can be.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

double Value::asNumber() const {
    // type() is the variant's index cast to ValueType, so the enumerators must keep the order of
    // the variant's alternatives or std::get would throw here.
    switch (type()) {
        case ValueType::Nil:
            return 0;
        case ValueType::Bool:
            return std::get<bool>(v_) ? 1 : 0;
        case ValueType::Number:
            return std::get<double>(v_);
        case ValueType::Text:
            return engine::parseDecimal(std::get<std::string>(v_)).value_or(0);
    }
    return 0;
}

int Value::asInt() const {
    return engine::toIntSafe(asNumber());
}

bool Value::asBool() const {
    switch (type()) {
        case ValueType::Nil:
            return false;
        case ValueType::Bool:
            return std::get<bool>(v_);
        case ValueType::Number: {
            double d = std::get<double>(v_);
            // NaN compares unequal to 0, so without the second test it would read as true.
            return d != 0 && !std::isnan(d);
        }
        case ValueType::Text: {
            const auto& s = std::get<std::string>(v_);
            if (equalsIgnoreCase(s, "true")) return true;
            auto n = engine::parseDecimal(s);
            // Text that is no number reads false, so "yes" is false, while "TRUE" and "2" are true
            // and "0" is false.
            return n && *n != 0 && !std::isnan(*n);
        }
    }
    return false;
}

std::string Value::asText() const {
    switch (type()) {
        case ValueType::Nil:
            return {};
        case ValueType::Bool:
            return std::get<bool>(v_) ? "true" : "false";
        case ValueType::Number:
            return engine::doubleText(std::get<double>(v_));
        case ValueType::Text:
            return std::get<std::string>(v_);
    }
    return {};
}

const std::string& Value::textRef() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    return empty;
}

const char* valueTypeName(ValueType type) {
    switch (type) {
        case ValueType::Nil:
            return "nil";
        case ValueType::Bool:
            return "bool";
        case ValueType::Number:
            return "number";
        case ValueType::Text:
            return "text";
    }
    return "?";
}

}  // namespace dialogue
