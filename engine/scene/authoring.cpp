#include "engine/scene/authoring.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_loader.h"
#include "engine/settings/data_folder.h"

namespace engine {

bool runAuthoringCommand(Engine& engine, AssetCache& assets, const std::filesystem::path& sceneFile,
                         const std::string& objectName, const std::string& command) {
    std::string error;
    auto doc = SceneLoader::readJsonFile(sceneFile, error);
    if (!doc) {
        Log::error("{}", error);
        return false;
    }
    std::string name = doc->is_object() && doc->contains("name") && (*doc)["name"].is_string()
                           ? (*doc)["name"].get<std::string>()
                           : sceneFile.stem().string();
    auto scene = engine.makeScene(name);
    scene->setPlaying(false);
    SceneLoader loader(engine.registry(), &assets);
    nlohmann::json objectsOnly = *doc;
    objectsOnly.erase("name");
    LoadResult loaded = loader.load(*scene, objectsOnly, sceneFile.string());
    if (!loaded.ok) return false;

    // File ids of the loaded objects, to write references back in the file's terms.
    std::map<const SceneObject*, int64_t> fileIds;
    size_t targetIndex = loaded.objects.size();
    for (size_t i = 0; i < loaded.objects.size(); ++i) {
        fileIds[loaded.objects[i]] = (*doc)["objects"][i]["id"].get<int64_t>();
        if (targetIndex == loaded.objects.size() && loaded.objects[i]->name() == objectName)
            targetIndex = i;
    }
    if (targetIndex == loaded.objects.size()) {
        Log::error("'{}': no object named '{}'", sceneFile.string(), objectName);
        return false;
    }
    SceneObject& target = *loaded.objects[targetIndex];
    Component* receiver = nullptr;
    for (auto& c : target.components())
        if (c->type() && c->type()->methodByArity(command, 0)) {
            receiver = c.get();
            break;
        }
    if (!receiver) {
        Log::error("'{}', object '{}': no component has the command '{}'", sceneFile.string(),
                   objectName, command);
        return false;
    }
    FieldWriter writer;
    writer.idOf = [&fileIds](const SceneObject* o) -> int64_t {
        auto it = fileIds.find(o);
        return it == fileIds.end() ? 0 : it->second;
    };
    // The n-th entry of a type in the file is the n-th component of that type on the object.
    auto forEachEntry = [&](size_t objectIndex, auto&& f) {
        const SceneObject& object = *loaded.objects[objectIndex];
        nlohmann::json& objectJson = (*doc)["objects"][objectIndex];
        auto found = objectJson.find("components");
        if (found == objectJson.end() || !found->is_array()) return;
        nlohmann::json& comps = *found;
        std::map<std::string, int> seen;
        for (size_t e = 0; e < comps.size(); ++e) {
            std::string type = comps[e].value("type", std::string());
            int wanted = seen[type]++;
            for (auto& c : object.components())
                if (c->typeName() == type && wanted-- == 0) {
                    f(e, comps[e], *c);
                    break;
                }
        }
    };
    // What every component holds before the command: a command may also change an object it
    // refers to (a path builder fills another object's mover), and those changes are saved too.
    // Only the fields the command changed are written: the others keep the file's own text (an
    // asset that could not be loaded here, or a dangling reference, reads as absent and would
    // otherwise be written back as null).
    std::map<std::pair<size_t, size_t>, nlohmann::json> before;
    for (size_t i = 0; i < loaded.objects.size(); ++i)
        forEachEntry(i, [&](size_t e, nlohmann::json&, const Component& c) {
            before[{i, e}] = loader.serializeComponent(c, writer);
        });

    receiver->type()->methodByArity(command, 0)->call(*receiver, {});

    for (size_t i = 0; i < loaded.objects.size(); ++i)
        forEachEntry(i, [&](size_t e, nlohmann::json& entry, const Component& c) {
            nlohmann::json fresh = loader.serializeComponent(c, writer);
            const nlohmann::json& old = before[{i, e}];
            for (auto& [key, value] : fresh.items())
                if (key != "type" && (!old.contains(key) || old[key] != value)) entry[key] = value;
            // A member the component no longer writes ("enabled": false once enabled again).
            for (auto& item : old.items())
                if (!fresh.contains(item.key())) entry.erase(item.key());
        });
    if (!writeFileAtomic(sceneFile, doc->dump(2) + "\n")) return false;
    Log::info("'{}': ran '{}' on '{}' and saved the scene", sceneFile.string(), command,
              objectName);
    return true;
}

}  // namespace engine
