#include "engine/audio/mixer_asset.h"

#include <fmt/format.h>

#include "engine/audio/mixer.h"
#include "engine/core/json_text.h"
#include "engine/settings/data_folder.h"

namespace engine {
namespace {

using nlohmann::json;

// Reads an optional string member; false (with `error`) when present but not a string.
bool readString(const json& entry, const char* key, std::string& out, const std::string& where,
                std::string& error) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_string()) {
        error = fmt::format("{}: \"{}\" must be a string", where, key);
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool checkKeys(const json& entry, std::initializer_list<const char*> allowed,
               const std::string& where, std::string& error) {
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        bool known = false;
        for (const char* k : allowed) known = known || it.key() == k;
        if (!known) {
            error = fmt::format("{}: unknown member \"{}\"", where, it.key());
            return false;
        }
    }
    return true;
}

bool addGroups(const json& groups, const std::string& file, Mixer& mixer, std::string& error) {
    if (!groups.is_array()) {
        error = fmt::format("{}: \"groups\" must be a list", file);
        return false;
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        const json& g = groups[i];
        const std::string where = fmt::format("{}: groups[{}]", file, i);
        if (!g.is_object()) {
            error = where + " must be an object";
            return false;
        }
        std::string name, parent = "Master";
        if (!checkKeys(g, {"name", "parent", "volumeDb"}, where, error) ||
            !readString(g, "name", name, where, error) ||
            !readString(g, "parent", parent, where, error))
            return false;
        if (name.empty()) {
            error = where + " has no \"name\"";
            return false;
        }
        float db = 0;
        if (auto it = g.find("volumeDb"); it != g.end()) {
            if (!it->is_number()) {
                error = where + ": \"volumeDb\" must be a number";
                return false;
            }
            db = it->get<float>();
        }
        int existing = mixer.findGroup(name);
        if (existing >= 0) {
            if (mixer.groupParent(existing) == mixer.findGroup(parent)) continue;
            error =
                fmt::format("{}: group \"{}\" already exists under another parent", where, name);
            return false;
        }
        if (mixer.findGroup(parent) < 0) {
            error = fmt::format("{}: parent group \"{}\" not found", where, parent);
            return false;
        }
        if (!mixer.addGroup(name, parent, db)) {
            error = fmt::format("{}: group \"{}\" could not be added", where, name);
            return false;
        }
    }
    return true;
}

bool addParameters(const json& parameters, const std::string& file, Mixer& mixer,
                   std::string& error) {
    if (!parameters.is_array()) {
        error = fmt::format("{}: \"parameters\" must be a list", file);
        return false;
    }
    for (size_t i = 0; i < parameters.size(); ++i) {
        const json& p = parameters[i];
        const std::string where = fmt::format("{}: parameters[{}]", file, i);
        if (!p.is_object()) {
            error = where + " must be an object";
            return false;
        }
        std::string name, group;
        if (!checkKeys(p, {"name", "group"}, where, error) ||
            !readString(p, "name", name, where, error) ||
            !readString(p, "group", group, where, error))
            return false;
        if (name.empty() || group.empty()) {
            error = where + " needs a \"name\" and a \"group\"";
            return false;
        }
        const int groupIndex = mixer.findGroup(group);
        if (groupIndex < 0) {
            error = fmt::format("{}: group \"{}\" not found", where, group);
            return false;
        }
        const int bound = mixer.parameterGroup(name);
        if (bound == groupIndex) continue;
        if (bound >= 0 || !mixer.exposeParameter(name, group)) {
            error = fmt::format(
                "{}: parameter \"{}\" or the level of group \"{}\" is already "
                "exposed otherwise",
                where, name, group);
            return false;
        }
    }
    return true;
}

}  // namespace

MixerAsset::MixerAsset(Mixer& mixer) : mixer_(&mixer), alive_(mixer.lifetime()) {}

std::shared_ptr<MixerAsset> MixerAsset::fromJson(const json& layout, const std::string& file,
                                                 Mixer& mixer, std::string& error) {
    if (!layout.is_object()) {
        error = file + ": a mixer layout must be an object";
        return nullptr;
    }
    if (!checkKeys(layout, {"groups", "parameters"}, file, error)) return nullptr;
    if (auto it = layout.find("groups"); it != layout.end() && !addGroups(*it, file, mixer, error))
        return nullptr;
    if (auto it = layout.find("parameters");
        it != layout.end() && !addParameters(*it, file, mixer, error))
        return nullptr;
    return std::make_shared<MixerAsset>(mixer);
}

std::shared_ptr<MixerAsset> MixerAsset::load(const std::filesystem::path& file, Mixer& mixer,
                                             std::string& error) {
    const std::string name = file.generic_string();
    auto text = readFile(file);
    if (!text) {
        error = name + ": mixer layout not found or unreadable";
        return nullptr;
    }
    JsonFault fault;
    auto layout = parseJson(*text, fault);
    if (!layout) {
        error = fmt::format("{}: not valid JSON {}", name, fault.describe());
        return nullptr;
    }
    return fromJson(*layout, name, mixer, error);
}

Mixer* MixerAsset::mixer() const {
    return alive_.expired() ? nullptr : mixer_;
}

bool MixerAsset::setParameter(std::string_view name, float db) {
    Mixer* m = mixer();
    return m && m->setParameter(name, db);
}

std::optional<float> MixerAsset::getParameter(std::string_view name) const {
    Mixer* m = mixer();
    return m ? m->getParameter(name) : std::nullopt;
}

bool MixerAsset::clearParameter(std::string_view name) {
    Mixer* m = mixer();
    return m && m->clearParameter(name);
}

}  // namespace engine
