#include "engine/scene/authoring.h"

#include <functional>
#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_loader.h"
#include "engine/settings/data_folder.h"

namespace engine {

namespace {

/// A scene file opened for authoring: its JSON, the scene built from it with play hooks off,
/// and what every component held when it was opened, so `save` writes only what changed.
class AuthoringSession {
public:
    AuthoringSession(Engine& engine, AssetCache& assets, std::filesystem::path file)
        : engine_(engine), loader_(engine.registry(), &assets), file_(std::move(file)) {}

    bool open() {
        std::string error;
        doc_ = SceneLoader::readJsonFile(file_, error);
        if (!doc_) {
            Log::error("{}", error);
            return false;
        }
        scene_ = engine_.makeScene(SceneLoader::sceneNameOf(*doc_, file_));
        scene_->setPlaying(false);
        nlohmann::json objectsOnly = *doc_;
        objectsOnly.erase("name");
        loaded_ = loader_.load(*scene_, objectsOnly, file_.string());
        if (!loaded_.ok) return false;
        for (size_t i = 0; i < loaded_.objects.size(); ++i)
            fileIds_[loaded_.objects[i]] = (*doc_)["objects"][i]["id"].get<int64_t>();
        writer_.idOf = [this](const SceneObject* o) -> int64_t {
            auto it = fileIds_.find(o);
            return it == fileIds_.end() ? 0 : it->second;
        };
        // What every component holds before the work: a command may also change an object it
        // refers to (a path builder fills another object's mover), and those changes are saved
        // too. Only changed fields are written: the others keep the file's own text (an asset
        // that could not be loaded here, or a dangling reference, reads as absent and would
        // otherwise be written back as null).
        for (size_t i = 0; i < loaded_.objects.size(); ++i) {
            forEachEntry(i, [&](size_t e, nlohmann::json&, const Component& c) {
                before_[{i, e}] = loader_.serializeComponent(c, writer_);
            });
            posesBefore_.push_back(poseOf(*loaded_.objects[i]));
        }
        return true;
    }

    Scene& scene() { return *scene_; }
    /// The first loaded object of that name, or null.
    SceneObject* object(const std::string& name) const {
        for (SceneObject* o : loaded_.objects)
            if (o->name() == name) return o;
        return nullptr;
    }

    /// Writes the changed component fields back, through a temp file and a rename.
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
        // A command may move, turn or scale an object too (a picture set to a framing).
        for (size_t i = 0; i < loaded_.objects.size(); ++i) {
            const nlohmann::json pose = poseOf(*loaded_.objects[i]);
            nlohmann::json& objectJson = (*doc_)["objects"][i];
            for (auto& [key, value] : pose.items())
                if (posesBefore_[i][key] != value) objectJson[key] = value;
        }
        return writeFileAtomic(file_, doc_->dump(2) + "\n");
    }

private:
    nlohmann::json poseOf(const SceneObject& object) {
        const Transform& t = object.transform();
        return {{"position", FieldCodec<Vec3>::write(t.localPosition(), writer_)},
                {"rotation", FieldCodec<Vec3>::write(t.localEulerAngles(), writer_)},
                {"scale", FieldCodec<Vec3>::write(t.localScale(), writer_)}};
    }

    // The n-th entry of a type in the file is the n-th component of that type on the object.
    void forEachEntry(size_t objectIndex,
                      const std::function<void(size_t, nlohmann::json&, const Component&)>& f) {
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
    std::unique_ptr<Scene> scene_;
    SceneLoader loader_;
    std::filesystem::path file_;
    std::optional<nlohmann::json> doc_;
    LoadResult loaded_;
    std::map<const SceneObject*, int64_t> fileIds_;
    FieldWriter writer_;
    std::map<std::pair<size_t, size_t>, nlohmann::json> before_;
    std::vector<nlohmann::json> posesBefore_;
};

}  // namespace

bool runAuthoringCommand(Engine& engine, AssetCache& assets, const std::filesystem::path& sceneFile,
                         const std::string& objectName, const std::string& command,
                         std::span<const std::string> args) {
    AuthoringSession session(engine, assets, sceneFile);
    if (!session.open()) return false;
    SceneObject* target = session.object(objectName);
    if (!target) {
        Log::error("'{}': no object named '{}'", sceneFile.string(), objectName);
        return false;
    }
    Component* receiver = nullptr;
    const MethodInfo* method = nullptr;
    std::vector<Value> values(args.size());
    bool namedWithThatArity = false;
    for (auto& c : target->components()) {
        if (!c->type()) continue;
        for (const MethodInfo& m : c->type()->methods) {
            if (m.name != command || m.params.size() != args.size()) continue;
            namedWithThatArity = true;
            bool ok = true;
            for (size_t i = 0; i < args.size() && ok; ++i)
                ok = valueFromText(args[i], m.params[i], &session.scene(), values[i]);
            if (ok) {
                receiver = c.get();
                method = &m;
                break;
            }
        }
        if (receiver) break;
    }
    if (!receiver) {
        if (namedWithThatArity)
            Log::error("'{}', object '{}': the arguments of '{}' do not read as its parameters",
                       sceneFile.string(), objectName, command);
        else
            Log::error("'{}', object '{}': no component has the command '{}' with {} argument(s)",
                       sceneFile.string(), objectName, command, args.size());
        return false;
    }
    method->call(*receiver, values);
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
