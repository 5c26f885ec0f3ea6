#include "engine/scene/authoring.h"

#include <map>
#include <memory>
#include <optional>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_loader.h"
#include "engine/settings/data_folder.h"

namespace engine {

namespace {

/// A scene file opened for authoring: its objects built with play hooks off, the file's own
/// text kept, and what every component held when it was opened, so that only what changed
/// since is written back.
class AuthoringSession {
public:
    AuthoringSession(Engine& engine, AssetCache& assets, std::filesystem::path file)
        : engine_(engine), loader_(engine.registry(), &assets), file_(std::move(file)) {}

    /// Loads the file; false (with a logged error) when it cannot be read or is refused.
    bool open() {
        std::string error;
        doc_ = SceneLoader::readJsonFile(file_, error);
        if (!doc_) {
            Log::error("{}", error);
            return false;
        }
        std::string name = doc_->is_object() && doc_->contains("name") && (*doc_)["name"].is_string()
                               ? (*doc_)["name"].get<std::string>()
                               : file_.stem().string();
        scene_ = engine_.makeScene(name);
        scene_->setPlaying(false);
        nlohmann::json objectsOnly = *doc_;
        objectsOnly.erase("name");
        loaded_ = loader_.load(*scene_, objectsOnly, file_.string());
        if (!loaded_.ok) return false;
        // File ids of the loaded objects, to write references back in the file's terms.
        for (size_t i = 0; i < loaded_.objects.size(); ++i)
            fileIds_[loaded_.objects[i]] = (*doc_)["objects"][i]["id"].get<int64_t>();
        writer_.idOf = [this](const SceneObject* o) -> int64_t {
            auto it = fileIds_.find(o);
            return it == fileIds_.end() ? 0 : it->second;
        };
        // What every component holds before anything runs: a command may also change an object
        // it refers to (a path builder fills another object's mover), and those changes are
        // saved too.
        for (size_t i = 0; i < loaded_.objects.size(); ++i)
            forEachEntry(i, [&](size_t e, nlohmann::json&, const Component& c) {
                before_[{i, e}] = loader_.serializeComponent(c, writer_);
            });
        return true;
    }

    Scene& scene() { return *scene_; }
    const std::vector<SceneObject*>& objects() const { return loaded_.objects; }
    const std::filesystem::path& file() const { return file_; }

    /// Writes the component fields that changed since open() into the file's text and saves
    /// it (temp file and rename). Only changed fields are written: the others keep the file's
    /// own text (an asset that could not be loaded here, or a dangling reference, reads as
    /// absent and would otherwise be written back as null). False when saving failed.
    bool save() {
        for (size_t i = 0; i < loaded_.objects.size(); ++i)
            forEachEntry(i, [&](size_t e, nlohmann::json& entry, const Component& c) {
                nlohmann::json fresh = loader_.serializeComponent(c, writer_);
                const nlohmann::json& old = before_[{i, e}];
                for (auto& [key, value] : fresh.items())
                    if (key != "type" && (!old.contains(key) || old[key] != value)) entry[key] = value;
                // A member the component no longer writes ("enabled": false once enabled again).
                for (auto& item : old.items())
                    if (!fresh.contains(item.key())) entry.erase(item.key());
            });
        return writeFileAtomic(file_, doc_->dump(2) + "\n");
    }

private:
    /// The n-th entry of a type in the file is the n-th component of that type on the object.
    template <typename F>
    void forEachEntry(size_t objectIndex, F&& f) {
        const SceneObject& object = *loaded_.objects[objectIndex];
        nlohmann::json& objectJson = (*doc_)["objects"][objectIndex];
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
    }

    Engine& engine_;
    SceneLoader loader_;
    std::filesystem::path file_;
    std::optional<nlohmann::json> doc_;
    std::unique_ptr<Scene> scene_;
    LoadResult loaded_;
    std::map<const SceneObject*, int64_t> fileIds_;
    FieldWriter writer_;
    std::map<std::pair<size_t, size_t>, nlohmann::json> before_;
};

}  // namespace

bool runAuthoringCommand(Engine& engine, AssetCache& assets, const std::filesystem::path& sceneFile,
                         const std::string& objectName, const std::string& command) {
    AuthoringSession session(engine, assets, sceneFile);
    if (!session.open()) return false;
    SceneObject* target = nullptr;
    for (SceneObject* o : session.objects())
        if (o->name() == objectName) {
            target = o;
            break;
        }
    if (!target) {
        Log::error("'{}': no object named '{}'", sceneFile.string(), objectName);
        return false;
    }
    Component* receiver = nullptr;
    for (auto& c : target->components())
        if (c->type() && c->type()->methodByArity(command, 0)) {
            receiver = c.get();
            break;
        }
    if (!receiver) {
        Log::error("'{}', object '{}': no component has the command '{}'", sceneFile.string(),
                   objectName, command);
        return false;
    }
    receiver->type()->methodByArity(command, 0)->call(*receiver, {});
    if (!session.save()) return false;
    Log::info("'{}': ran '{}' on '{}' and saved the scene", sceneFile.string(), command,
              objectName);
    return true;
}

bool runEditPass(Engine& engine, AssetCache& assets, const std::filesystem::path& sceneFile) {
    AuthoringSession session(engine, assets, sceneFile);
    if (!session.open()) return false;
    // Collected first, in creation order: a hook may add or remove components.
    std::vector<Ref<Component>> editMode;
    for (Component* c : session.scene().components())
        if (c->type() && c->type()->runsInEditMode && c->isActiveAndEnabled()) editMode.emplace_back(c);
    for (auto& c : editMode)
        if (c && c->isActiveAndEnabled()) c->onStart();
    for (auto& c : editMode)
        if (c && c->isActiveAndEnabled()) c->onFrame();
    if (!session.save()) return false;
    Log::info("'{}': ran the edit pass over {} component(s) and saved the scene", sceneFile.string(),
              editMode.size());
    return true;
}

}  // namespace engine
