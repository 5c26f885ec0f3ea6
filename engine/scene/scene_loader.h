// SceneLoader: builds objects from scene files and templates, copies live objects, and writes
// objects back to scene data (authoring commands).
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component_registry.h"
#include "engine/core/scene.h"
#include "engine/scene/asset_cache.h"

namespace engine {

struct LoadResult {
    bool ok = false;
    /// The first error, naming the file, the object and the field.
    std::string error;
    /// Objects made, in file order (empty on failure: nothing is left behind).
    std::vector<SceneObject*> objects;
    SceneObject* firstRoot() const;
};

/// Where the roots of an instantiated template or copy go.
struct Placement {
    SceneObject* parent = nullptr;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    /// With a parent: keep the template's pose as the world pose (false: as the local pose).
    bool worldPositionStays = false;
};

class SceneLoader {
public:
    SceneLoader(const ComponentRegistry& registry, AssetCache* assets)
        : registry_(registry), assets_(assets) {}

    /// Reads a JSON file; a syntax error names the file and the byte position.
    static std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file, std::string& error);
    /// The scene's name: the file's "name" when it is a string, else the file's stem.
    static std::string sceneNameOf(const nlohmann::json& doc, const std::filesystem::path& file);

    /// Loads a scene file's objects into `scene` and delivers their onCreate/onEnable in order.
    LoadResult loadFile(Scene& scene, const std::filesystem::path& file);
    /// Loads scene data already parsed; `label` names it in messages.
    LoadResult load(Scene& scene, const nlohmann::json& doc, const std::string& label,
                    const Placement& placement = {});

    /// Instantiates a template file from content/templates/.
    LoadResult instantiateTemplate(Scene& scene, const std::string& templateName, const Placement& p);
    /// Copies a live object and its descendants; references inside the copy point to the copy.
    SceneObject* instantiate(SceneObject& original, const Placement& p);

    /// Writes objects (and their descendants) as scene data; ids are the objects' instance ids.
    nlohmann::json serialize(const std::vector<SceneObject*>& roots) const;
    /// Writes one component's fields (for authoring write-back).
    nlohmann::json serializeComponent(const Component& c, FieldWriter& w) const;

private:
    /// `liveCopy`: the data came from serialize(), so ids outside it are instance ids of live
    /// objects; in files they are dangling.
    LoadResult loadData(Scene& scene, const nlohmann::json& doc, const std::string& label,
                        const Placement& placement, bool liveCopy);

    const ComponentRegistry& registry_;
    AssetCache* assets_;
};

}  // namespace engine
