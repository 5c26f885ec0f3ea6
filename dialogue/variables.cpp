/*
 * Keeps the dialogue variables in one sorted map, where setting nil erases the entry.
 */
#include "dialogue/variables.h"

namespace dialogue {

void VariableStore::reset(const std::vector<VariableDef>& defaults) {
    values_.clear();
    // A name declared twice keeps its last default.
    for (auto& def : defaults) values_[def.name] = def.value;
}

Value VariableStore::get(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? Value() : it->second;
}

void VariableStore::set(std::string_view name, Value value) {
    if (value.isNil()) {
        remove(name);
        return;
    }
    // The lookup works on the view itself; a std::string key is built only when the variable is
    // new.
    auto it = values_.find(name);
    if (it == values_.end())
        values_.emplace(std::string(name), std::move(value));
    else
        it->second = std::move(value);
}

void VariableStore::remove(std::string_view name) {
    auto it = values_.find(name);
    if (it != values_.end()) values_.erase(it);
}

}  // namespace dialogue
