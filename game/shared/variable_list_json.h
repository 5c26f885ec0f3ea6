// The stored text of the flag store: a VariableList as compact JSON, and reading it back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/shared/global_variable.h"

namespace game {

/// Renders the list as {"variables":[{"variableName":"A","defaultValue":false,
/// "currentValue":true},...]} with no whitespace, members in that order, flags in list order.
std::string variableListToJson(const std::vector<GlobalVariablePtr>& variables);

/// What reading a stored text gave.
struct StoredVariables {
    enum class Kind {
        List,        ///< a record with its list of flags (possibly empty)
        NoList,      ///< JSON null, or an object without a "variables" member (or null there)
        Unreadable,  ///< not JSON, or JSON that holds something other than a flag list
    };
    Kind kind = Kind::NoList;
    VariableList list;
    /// For Unreadable: what is wrong and where (byte offset or member).
    std::string error;
};

/// Parses a stored text. Unknown members are ignored; a flag object must hold
/// "variableName" as a string and "defaultValue" and "currentValue" as booleans.
StoredVariables variableListFromJson(std::string_view text);

}  // namespace game
