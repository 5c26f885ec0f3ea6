/*
 * Parses the layer list and answers lookups by linear search, a layer's position in the list being
 * its draw order. fromJson fills a separate list and hands it over only once every entry has
 * passed, so a failed parse leaves the project list as it was. Renderers store ids and have rankOf
 * turn them into positions when they draw.
 */
#include "engine/render/sorting_layers.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/json_text.h"

namespace engine {

SortingLayers::SortingLayers() : layers_{{"Default", 0}} {}

Loaded<SortingLayers> SortingLayers::fromJson(const std::string& text, const std::string& file) {
    using nlohmann::json;
    Loaded<SortingLayers> result;
    JsonFault fault;
    auto parsed = parseJson(text, fault);
    if (!parsed) {
        result.error = fmt::format("Sorting layers '{}': invalid JSON {}", file, fault.describe());
        return result;
    }
    json& doc = *parsed;
    if (!doc.is_object() || !doc.contains("sortingLayers") || !doc["sortingLayers"].is_array()) {
        result.error = fmt::format(
            "Sorting layers '{}': expected an object with a \"sortingLayers\" array", file);
        return result;
    }
    SortingLayers layers;
    // The constructor has already put "Default" in; it goes so that the text decides its position
    // and it is not held twice.
    layers.layers_.clear();
    std::set<std::string> names;
    std::set<int> ids;
    int nextId = 1;
    int index = 0;
    for (const auto& entry : doc["sortingLayers"]) {
        SortingLayer layer;
        if (entry.is_string()) {
            layer.name = entry.get<std::string>();
            // ["Back", "Default", "Front"] gets ids 1, 0, 2. The counter ignores ids given
            // explicitly, so an object with id 1 followed by the first plain name ends in the
            // duplicate error below.
            layer.id = layer.name == "Default" ? 0 : nextId++;
        } else if (entry.is_object() && entry.contains("name") && entry["name"].is_string() &&
                   entry.contains("id") && entry["id"].is_number_integer()) {
            layer.name = entry["name"].get<std::string>();
            layer.id = entry["id"].get<int>();
        } else {
            result.error =
                fmt::format("Sorting layers '{}': entry {} must be a name or {{\"name\", \"id\"}}",
                            file, index);
            return result;
        }
        if (!names.insert(layer.name).second || !ids.insert(layer.id).second) {
            result.error = fmt::format("Sorting layers '{}': layer '{}' (id {}) is listed twice",
                                       file, layer.name, layer.id);
            return result;
        }
        if (layer.name == "Default" && layer.id != 0) {
            result.error = fmt::format("Sorting layers '{}': \"Default\" must have id 0", file);
            return result;
        }
        layers.layers_.push_back(std::move(layer));
        ++index;
    }
    // Lookups fall back to id 0 for unknown names, so that id may belong to "Default" alone. A
    // missing "Default" goes in front, behind all other layers, unless another layer already holds
    // id 0.
    if (!names.count("Default")) {
        if (ids.count(0)) {
            result.error =
                fmt::format("Sorting layers '{}': id 0 is reserved for \"Default\"", file);
            return result;
        }
        layers.layers_.insert(layers.layers_.begin(), SortingLayer{"Default", 0});
    }
    result.value = std::move(layers);
    return result;
}

SortingLayers& SortingLayers::project() {
    static SortingLayers layers = [] {
        // Registered once, on first use. The reset assigns to the static instead of replacing it,
        // so references obtained from project() stay valid.
        ProcessReset::add([] { project() = SortingLayers(); });
        return SortingLayers();
    }();
    return layers;
}

int SortingLayers::idOf(const std::string& name) const {
    for (const auto& l : layers_)
        if (l.name == name) return l.id;
    Log::warning("Unknown sorting layer '{}'; using 'Default'", name);
    return 0;
}

std::string SortingLayers::nameOf(int id) const {
    for (const auto& l : layers_)
        if (l.id == id) return l.name;
    return "Default";
}

int SortingLayers::rankOf(int id) const {
    // "Default" need not be first, so its position is noted during the scan. With ids 1, 0, 2 in
    // the list, id 2 ranks 2 and the unknown id 7 ranks 1.
    int defaultRank = 0;
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i].id == id) return static_cast<int>(i);
        if (layers_[i].id == 0) defaultRank = static_cast<int>(i);
    }
    return defaultRank;
}

bool SortingLayers::containsName(const std::string& name) const {
    for (const auto& l : layers_)
        if (l.name == name) return true;
    return false;
}

bool SortingLayers::containsId(int id) const {
    for (const auto& l : layers_)
        if (l.id == id) return true;
    return false;
}

}  // namespace engine
