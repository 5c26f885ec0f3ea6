/*
 * Turns ids from scene data into objects and puts the current location in front of warnings.
 */
#include "engine/scene/field_io.h"

#include "engine/core/log.h"

namespace engine {

SceneObject* FieldReader::object(const nlohmann::json& j) {
    if (j.is_null()) return nullptr;
    if (!j.is_number_integer()) {
        warn("reference is not an object id");
        return nullptr;
    }
    int64_t id = j.get<int64_t>();
    if (id == 0) return nullptr;
    // Objects of this data come first: a live copy reuses the originals' instance ids, so its
    // inner references must reach the new objects, not the originals.
    if (auto it = ids_.find(id); it != ids_.end()) return it->second;
    if (externalLookup)
        if (SceneObject* o = externalLookup(id)) return o;
    warn("dangling reference to object id " + std::to_string(id) + " (loaded as absent)");
    return nullptr;
}

std::string FieldReader::where() const {
    std::string w = "'" + file_ + "'";
    if (!objectName_.empty()) w += ", object '" + objectName_ + "'";
    if (!field_.empty()) w += ", field '" + field_ + "'";
    return w;
}

void FieldReader::warn(const std::string& what) const { Log::warning("{}: {}", where(), what); }

}  // namespace engine
