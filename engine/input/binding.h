// InputBinding: one binding record of an action set (plain, composite or composite part), and
// binding masks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct InputBinding {
    /// Empty for a plain binding, the composite's name, or the part's name ("up").
    std::string name;
    std::string id;
    /// A control path, or a composite kind ("2DVector", "Dpad") on a composite.
    std::string path;
    std::string interactions;
    std::string processors;
    /// Binding groups separated by ';', kept exactly as written.
    std::string groups;
    /// Name of the action the binding feeds.
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    /// Used as a mask, a binding passes when it matches every field the mask sets: path,
    /// action, name and id compared without case, groups when the two share a group.
    bool matchesMask(const InputBinding& mask) const;
};

/// The non-empty groups of a ';'-separated group text.
std::vector<std::string_view> splitGroups(std::string_view groups);

/// "name(a=1,b=2);other" as used by processors, interactions and composite kinds.
struct NamedParameters {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
    /// The parameter's value as a number, or `fallback` when absent or not a number.
    float number(std::string_view key, float fallback) const;
};
/// Parses a ';'-separated list; returns false (with `error`) on unbalanced parentheses.
bool parseNamedList(std::string_view text, std::vector<NamedParameters>& out, std::string* error);

}  // namespace engine
