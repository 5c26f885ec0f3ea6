// The dialogue variables: named values ("System.Day", "Pelk.Money") shared by Lua and C++.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/database.h"
#include "dialogue/value.h"

namespace dialogue {

/// Variables by exact name. Reading a variable that does not exist gives the zero value of the
/// type asked for, silently; `exists` tells the two apart.
class VariableStore {
public:
    /// Replaces every variable with the database's declared defaults.
    void reset(const std::vector<VariableDef>& defaults);

    bool exists(std::string_view name) const { return values_.find(name) != values_.end(); }
    /// The variable's value; nothing when it does not exist.
    Value get(std::string_view name) const;
    double number(std::string_view name) const { return get(name).asNumber(); }
    int integer(std::string_view name) const { return get(name).asInt(); }
    bool boolean(std::string_view name) const { return get(name).asBool(); }
    std::string text(std::string_view name) const { return get(name).asText(); }

    /// Sets (or creates) the variable; setting nothing removes it.
    void set(std::string_view name, Value value);
    void setNumber(std::string_view name, double v) { set(name, Value(v)); }
    void setInteger(std::string_view name, int v) { set(name, Value(v)); }
    void setBool(std::string_view name, bool v) { set(name, Value(v)); }
    void setText(std::string_view name, std::string v) { set(name, Value(std::move(v))); }
    void remove(std::string_view name);

    /// Every variable, sorted by name (what a saved game keeps).
    const std::map<std::string, Value, std::less<>>& all() const { return values_; }

private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace dialogue
