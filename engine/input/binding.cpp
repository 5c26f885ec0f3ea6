// Binding masks and the "name(params)" list syntax.
#include "engine/input/binding.h"

#include "engine/core/number_text.h"
#include "engine/input/text_match.h"

namespace engine {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::vector<std::string_view> splitGroups(std::string_view groups) {
    std::vector<std::string_view> out;
    while (!groups.empty()) {
        size_t semi = groups.find(';');
        std::string_view g = trim(groups.substr(0, semi));
        if (!g.empty()) out.push_back(g);
        if (semi == std::string_view::npos) break;
        groups.remove_prefix(semi + 1);
    }
    return out;
}

bool InputBinding::matchesMask(const InputBinding& mask) const {
    if (!mask.path.empty() && !equalsNoCase(mask.path, path)) return false;
    if (!mask.action.empty() && !equalsNoCase(mask.action, action)) return false;
    if (!mask.name.empty() && !equalsNoCase(mask.name, name)) return false;
    if (!mask.id.empty() && !equalsNoCase(mask.id, id)) return false;
    if (!mask.groups.empty()) {
        bool shared = false;
        for (auto want : splitGroups(mask.groups))
            for (auto have : splitGroups(groups)) shared |= equalsNoCase(want, have);
        if (!shared) return false;
    }
    return true;
}

float NamedParameters::number(std::string_view key, float fallback) const {
    for (const auto& [k, v] : parameters)
        if (equalsNoCase(k, key)) {
            if (equalsNoCase(v, "true")) return 1;
            if (equalsNoCase(v, "false")) return 0;
            auto d = parseDecimal(v);
            return d ? static_cast<float>(*d) : fallback;
        }
    return fallback;
}

bool parseNamedList(std::string_view text, std::vector<NamedParameters>& out, std::string* error) {
    while (!text.empty()) {
        size_t semi = text.find(';');
        size_t open = text.find('(');
        if (open != std::string_view::npos && (semi == std::string_view::npos || open < semi)) {
            size_t close = text.find(')', open);
            if (close == std::string_view::npos) {
                if (error) *error = "'(' without ')' in '" + std::string(text) + "'";
                return false;
            }
            semi = text.find(';', close);
        }
        std::string_view item = trim(text.substr(0, semi));
        if (!item.empty()) {
            NamedParameters np;
            size_t p = item.find('(');
            np.name = std::string(trim(item.substr(0, p)));
            if (p != std::string_view::npos) {
                std::string_view params = item.substr(p + 1, item.rfind(')') - p - 1);
                while (!params.empty()) {
                    size_t comma = params.find(',');
                    std::string_view kv = trim(params.substr(0, comma));
                    size_t eq = kv.find('=');
                    if (!kv.empty())
                        np.parameters.emplace_back(
                            std::string(trim(kv.substr(0, eq))),
                            eq == std::string_view::npos ? "" : std::string(trim(kv.substr(eq + 1))));
                    if (comma == std::string_view::npos) break;
                    params.remove_prefix(comma + 1);
                }
            }
            out.push_back(std::move(np));
        }
        if (semi == std::string_view::npos) break;
        text.remove_prefix(semi + 1);
    }
    return true;
}

}  // namespace engine
