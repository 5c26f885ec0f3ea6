// FieldReader / FieldWriter: the context in which component fields are read from scene data
// (resolving object, component and asset references) and written back.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/scene/asset_cache.h"

namespace engine {

class ComponentRegistry;

class FieldReader {
public:
    FieldReader(const std::string& file, AssetCache* assets, const ComponentRegistry* registry)
        : file_(file), assets_(assets), registry_(registry) {}

    /// Objects by their scene-data id (filled by the loader before fields are read).
    std::map<int64_t, SceneObject*>& ids() { return ids_; }
    /// Resolves an id that is not in this file (copies of live objects refer outside).
    std::function<SceneObject*(int64_t)> externalLookup;

    /// The object an id names; null for 0/null; logs a dangling id once and returns null.
    SceneObject* object(const nlohmann::json& j);
    AssetCache* assets() const { return assets_; }
    const ComponentRegistry* registry() const { return registry_; }

    /// Where we are, for messages: file, object and field.
    void at(const std::string& objectName, const std::string& field) {
        objectName_ = objectName;
        field_ = field;
    }
    std::string where() const;
    /// Logs a non-fatal problem (dangling reference, missing asset) with the location.
    void warn(const std::string& what) const;

private:
    std::string file_;
    AssetCache* assets_;
    const ComponentRegistry* registry_;
    std::map<int64_t, SceneObject*> ids_;
    std::string objectName_, field_;
};

class FieldWriter {
public:
    /// The id an object is written as (objects outside the written set use their instance id).
    std::function<int64_t(const SceneObject*)> idOf;
};

}  // namespace engine
