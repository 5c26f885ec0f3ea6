// Named custom fields of a database item (an entry's "Bubble", a quest's "Entry_1 Location").
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "dialogue/value.h"

namespace dialogue {

/// An item's custom fields by exact name. A missing field reads as the zero value.
class Fields {
public:
    /// Whether a field of exactly this name exists.
    bool exists(std::string_view name) const { return values_.find(name) != values_.end(); }
    /// The field's value; nothing when missing.
    Value get(std::string_view name) const;
    /// The field as text ("" when missing).
    std::string text(std::string_view name) const { return get(name).asText(); }
    /// The field as an integer (0 when missing).
    int integer(std::string_view name) const { return get(name).asInt(); }
    /// The field as a number (0 when missing).
    double number(std::string_view name) const { return get(name).asNumber(); }

    void set(std::string name, Value value) { values_[std::move(name)] = std::move(value); }
    const std::map<std::string, Value, std::less<>>& all() const { return values_; }
    bool empty() const { return values_.empty(); }

private:
    std::map<std::string, Value, std::less<>> values_;
};

inline Value Fields::get(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? Value() : it->second;
}

}  // namespace dialogue
