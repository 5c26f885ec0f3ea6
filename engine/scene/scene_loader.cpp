/*
 * Builds scene objects from JSON and writes them back. Files, templates and copies of live objects
 * all end in loadData, which checks the structure before touching the scene and then creates
 * everything inside one batch: objects, poses, hierarchy, placement, components and last the
 * fields. That order lets references point forwards as well as backwards. An error discards the
 * batch and returns a result without objects. Copying an object serialises it and loads the
 * outcome, so a field the codecs do not write is not copied.
 */
#include "engine/scene/scene_loader.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/json_text.h"
#include "engine/scene/field_codecs.h"

namespace engine {

using nlohmann::json;

// A root is an object whose parent is not among the loaded ones, which covers data placed under an
// existing parent. Returns null when nothing was loaded.
SceneObject* LoadResult::firstRoot() const {
    for (SceneObject* o : objects)
        if (!o->parent() || std::find(objects.begin(), objects.end(), o->parent()) == objects.end())
            return o;
    return nullptr;
}

// A missing or non-text name falls back to the file name: "levels/cave.json" gives "cave".
std::string SceneLoader::sceneNameOf(const json& doc, const std::filesystem::path& file) {
    return doc.is_object() && doc.contains("name") && doc["name"].is_string()
               ? doc["name"].get<std::string>()
               : file.stem().string();
}

// Only fills `error` and does not log; the loading functions here log it themselves.
std::optional<json> SceneLoader::readJsonFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "'" + file.string() + "': cannot open file";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    JsonFault fault;
    auto doc = parseJson(ss.str(), fault);
    if (!doc) error = "'" + file.string() + "': invalid JSON " + fault.describe();
    return doc;
}

LoadResult SceneLoader::loadFile(Scene& scene, const std::filesystem::path& file) {
    LoadResult r;
    auto doc = readJsonFile(file, r.error);
    if (!doc) {
        Log::error("{}", r.error);
        return r;
    }
    return load(scene, *doc, file.string());
}

namespace {

// The members an object entry may have. A new one must be added here as well as read in loadData,
// or every file using it is refused.
const std::set<std::string> kObjectKeys = {"id", "name", "tag", "layer", "active", "parent",
                                           "position", "rotation", "scale", "components"};

// Runs on entries not yet checked, so it tests the kinds itself; an object without a usable name
// is shown by its position, such as "#3".
std::string objectLabel(const json& o, size_t index) {
    if (o.is_object() && o.contains("name") && o["name"].is_string())
        return "'" + o["name"].get<std::string>() + "'";
    return "#" + std::to_string(index);
}

}  // namespace

LoadResult SceneLoader::load(Scene& scene, const json& doc, const std::string& label,
                             const Placement& placement) {
    // The final false marks plain scene data: ids that are not in the data itself stay unresolved,
    // with a warning.
    return loadData(scene, doc, label, placement, false);
}

// With `liveCopy` set, the ids are instance ids and may also name objects of the scene outside the
// data.
LoadResult SceneLoader::loadData(Scene& scene, const json& doc, const std::string& label,
                                 const Placement& placement, bool liveCopy) {
    LoadResult result;
    // Builds the one message a failed load gives, such as "'a.json', object 'Door', field 'layer':
    // must be an integer", logs it and empties the object list. It does not touch the scene, so it
    // is enough on its own only until the batch begins.
    auto fail = [&](const std::string& objectName, const std::string& field, const std::string& what) {
        result.ok = false;
        result.error = "'" + label + "'";
        if (!objectName.empty()) result.error += ", object " + objectName;
        if (!field.empty()) result.error += ", field '" + field + "'";
        result.error += ": " + what;
        Log::error("{}", result.error);
        result.objects.clear();
        return result;
    };
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        return fail("", "objects", "scene data must be an object with an 'objects' list");
    const json& objs = doc["objects"];

    // Structure first: ids, parents, cycles, component types, object members.
    std::map<int64_t, size_t> indexOfId;
    for (size_t i = 0; i < objs.size(); ++i) {
        const json& o = objs[i];
        if (!o.is_object()) return fail(objectLabel(o, i), "", "an object entry must be a JSON object");
        for (auto& [key, _] : o.items())
            if (!kObjectKeys.count(key)) return fail(objectLabel(o, i), key, "unknown member");
        if (o.contains("name") && !o["name"].is_string())
            return fail(objectLabel(o, i), "name", "must be a string");
        // Zero is refused because it means "no object" both to FieldReader::object and to the
        // parent walk below.
        if (!o.contains("id") || !o["id"].is_number_integer() || o["id"].get<int64_t>() == 0)
            return fail(objectLabel(o, i), "id", "missing or not a non-zero integer");
        int64_t id = o["id"].get<int64_t>();
        // A repeated id would make references and parents ambiguous, since both are looked up by
        // id.
        if (indexOfId.count(id)) return fail(objectLabel(o, i), "id", "duplicate id " + std::to_string(id));
        indexOfId[id] = i;
        if (o.contains("components")) {
            if (!o["components"].is_array()) return fail(objectLabel(o, i), "components", "must be a list");
            for (auto& c : o["components"]) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    return fail(objectLabel(o, i), "components", "each component needs a 'type'");
                // Later steps dereference the type found for each entry without testing it, so
                // unknown types must be caught here.
                if (!registry_.find(c["type"].get<std::string>()))
                    return fail(objectLabel(o, i), "type",
                                "unknown component type '" + c["type"].get<std::string>() + "'");
            }
        }
    }
    // Every parent must name an object before any chain is walked, so the walk only meets
    // ids of this file.
    for (size_t i = 0; i < objs.size(); ++i) {
        const json& o = objs[i];
        if (!o.contains("parent") || o["parent"].is_null()) continue;
        // A parent of 0 is refused too, as no object can have that id; an object without a parent
        // uses null or leaves the member out.
        if (!o["parent"].is_number_integer() || !indexOfId.count(o["parent"].get<int64_t>()))
            return fail(objectLabel(o, i), "parent", "names no object of this file");
    }
    for (size_t i = 0; i < objs.size(); ++i) {
        const json& o = objs[i];
        if (!o.contains("parent") || o["parent"].is_null()) continue;
        // Walk up; more steps than objects means a cycle.
        int64_t p = o["parent"].get<int64_t>();
        // With two objects that name each other, the ids alternate until steps reaches 3, which is
        // more than 2, and the load fails. A valid chain ends at 0 well before that. Without this
        // check, collecting children recursively would never end.
        for (size_t steps = 0; p != 0; ++steps) {
            if (steps > objs.size()) return fail(objectLabel(o, i), "parent", "parent cycle");
            const json& po = objs[indexOfId.at(p)];
            p = po.contains("parent") && po["parent"].is_number_integer() ? po["parent"].get<int64_t>() : 0;
        }
    }

    FieldReader reader(label, assets_, &registry_);
    // A copied field may refer to an object that was not copied. Its instance id is then looked up
    // in the original's scene, so the copy shares that reference with the original.
    if (liveCopy)
        reader.externalLookup = [&scene](int64_t instanceId) -> SceneObject* {
            for (auto& o : scene.objects())
                if (static_cast<int64_t>(o->instanceId()) == instanceId) return o.get();
            return nullptr;
        };

    // From here on every exit must go through endBatch or `abort`; a plain `fail` would leave the
    // batch open and the half-built objects in it.
    scene.beginBatch();
    // made[i] belongs to objs[i] throughout, and the passes below rely on that. All objects are
    // created and their ids registered before any reference is read.
    std::vector<SceneObject*> made(objs.size());
    for (size_t i = 0; i < objs.size(); ++i) {
        const json& o = objs[i];
        SceneObject& obj = scene.createObject(o.value("name", std::string(SceneObject::kDefaultName)));
        made[i] = &obj;
        reader.ids()[o["id"].get<int64_t>()] = &obj;
    }
    // Discards the objects made so far, then reports the error as `fail` does.
    auto abort = [&](const std::string& objectName, const std::string& field, const std::string& what) {
        scene.discardBatch();
        return fail(objectName, field, what);
    };
    // Object members and hierarchy.
    for (size_t i = 0; i < objs.size(); ++i) {
        const json& o = objs[i];
        SceneObject& obj = *made[i];
        std::string name = objectLabel(o, i);
        FieldReader& r = reader;
        r.at(obj.name(), "");
        if (o.contains("tag")) {
            if (!o["tag"].is_string()) return abort(name, "tag", "must be a string");
            obj.setTag(o["tag"].get<std::string>());
        }
        if (o.contains("layer")) {
            int layer = 0;
            if (!o["layer"].is_number_integer()) return abort(name, "layer", "must be an integer");
            if (std::string err = readInt(o["layer"], layer); !err.empty()) return abort(name, "layer", err);
            obj.setLayer(layer);
        }
        // Scale starts at 1 so that an object without the member keeps its size.
        Vec3 pos, rot, scl{1, 1, 1};
        for (auto [key, target] : {std::pair{"position", &pos}, {"rotation", &rot}, {"scale", &scl}}) {
            if (!o.contains(key)) continue;
            std::string err = FieldCodec<Vec3>::read(*target, o[key], r);
            if (!err.empty()) return abort(name, key, err);
        }
        obj.transform().setLocalPosition(pos);
        obj.transform().setLocalEulerAngles(rot);
        obj.transform().setLocalScale(scl);
        if (o.contains("active")) {
            if (!o["active"].is_boolean()) return abort(name, "active", "must be a bool");
            obj.setActive(o["active"].get<bool>());
        }
    }
    for (size_t i = 0; i < objs.size(); ++i) {
        const json& o = objs[i];
        // Parents are set after all local poses. The false keeps those local values as they are
        // instead of adjusting them to hold the world pose.
        if (o.contains("parent") && o["parent"].is_number_integer())
            made[i]->transform().setParent(&made[indexOfId[o["parent"].get<int64_t>()]]->transform(), false);
    }
    // Roots of the loaded data go where the caller places them.
    for (size_t i = 0; i < objs.size(); ++i) {
        // Objects with a parent in the data follow their root and are left alone. If the data has
        // several roots, each of them gets the same placement.
        if (made[i]->parent()) continue;
        Transform& t = made[i]->transform();
        // Attached first, so the position and rotation set afterwards are final; attaching later
        // could move the object again.
        if (placement.parent) t.setParent(&placement.parent->transform(), placement.worldPositionStays);
        if (placement.position) t.setPosition(*placement.position);
        if (placement.rotation) t.setRotation(*placement.rotation);
    }
    // Components, then their fields (every object exists, so references resolve).
    std::vector<std::vector<Component*>> comps(objs.size());
    // All components of all objects are added before any field is read, because a component
    // reference looks through the target's components and would come up empty if they were not
    // there yet.
    for (size_t i = 0; i < objs.size(); ++i) {
        const json& o = objs[i];
        if (!o.contains("components")) continue;
        // Components already matched to an entry of this object. If adding an A also brings in a
        // B, the first B entry takes that one; a second B entry finds it claimed and gets a new
        // component.
        std::set<Component*> claimed;
        for (auto& c : o["components"]) {
            const ComponentType* type = registry_.find(c["type"].get<std::string>());
            // A component added earlier as another's requirement serves this entry.
            Component* existing = nullptr;
            for (auto& have : made[i]->components())
                if (have->type() == type && !claimed.count(have.get())) existing = have.get();
            Component* comp = existing ? existing : registry_.addTo(*made[i], *type, false);
            claimed.insert(comp);
            // Keeps comps[i][k] in step with entry k of the object's list, which the field pass
            // below indexes by.
            comps[i].push_back(comp);
        }
    }
    for (size_t i = 0; i < objs.size(); ++i) {
        const json& o = objs[i];
        if (!o.contains("components")) continue;
        std::string name = objectLabel(o, i);
        for (size_t k = 0; k < o["components"].size(); ++k) {
            const json& c = o["components"][k];
            Component* comp = comps[i][k];
            const ComponentType* type = comp->type();
            // The JSON object iterates its keys in sorted order, not in the order of the file, so
            // no field may depend on another having been read before it.
            for (auto& [key, value] : c.items()) {
                if (key == "type") continue;
                reader.at(made[i]->name(), key);
                // Handled ahead of the registered fields, because it belongs to every component
                // and not to one type.
                if (key == "enabled") {
                    if (!value.is_boolean()) return abort(name, key, "must be a bool");
                    comp->setEnabled(value.get<bool>());
                    continue;
                }
                const FieldInfo* f = type->field(key);
                // An unknown field fails the whole load, so renaming a field in code means
                // updating the files that use it.
                if (!f) return abort(name, key, "unknown field of component '" + type->name + "'");
                std::string err = f->read(*comp, value, reader);
                if (!err.empty()) return abort(name, key, err);
            }
        }
    }
    // Closed only now, with hierarchy, placement and fields complete.
    scene.endBatch();
    result.ok = true;
    // Objects no longer alive after the batch has ended are left out, so a successful result can
    // hold fewer objects than the data, or none.
    for (SceneObject* o : made)
        if (o->alive()) result.objects.push_back(o);
    return result;
}

LoadResult SceneLoader::instantiateTemplate(Scene& scene, const std::string& templateName,
                                            const Placement& p) {
    LoadResult r;
    // Checked before the name becomes part of a path, so a refused name never reaches the file
    // system.
    if (!isContentPath(templateName)) {
        r.error = "template name '" + templateName + "' leaves the templates folder";
        Log::error("{}", r.error);
        return r;
    }
    // Without an asset cache the root is "content" in the working directory, so "door" is read
    // from content/templates/door.json.
    std::filesystem::path root = assets_ ? assets_->contentRoot() : std::filesystem::path("content");
    std::filesystem::path file = root / "templates" / (templateName + ".json");
    auto doc = readJsonFile(file, r.error);
    if (!doc) {
        Log::error("{}", r.error);
        return r;
    }
    return load(scene, *doc, file.string(), p);
}

// "enabled" is written only when false, as an entry without it is left as created. A component
// without a registered type yields just its type name.
json SceneLoader::serializeComponent(const Component& c, FieldWriter& w) const {
    json out;
    out["type"] = c.typeName();
    if (!c.enabled()) out["enabled"] = false;
    if (const ComponentType* t = c.type())
        for (auto& f : t->fields) out[f.name] = f.write(c, w);
    return out;
}

// Writes the given objects and all their descendants, each parent ahead of its children. No root
// may lie below another: it would be collected twice under one id, and loadData refuses duplicate
// ids.
json SceneLoader::serialize(const std::vector<SceneObject*>& roots) const {
    std::vector<SceneObject*> all;
    std::function<void(SceneObject*)> collect = [&](SceneObject* o) {
        all.push_back(o);
        for (Transform* ch : o->transform().children()) collect(&ch->gameObject());
    };
    for (SceneObject* r : roots) collect(r);
    FieldWriter w;
    // Gives the instance id to any object, written or not, so references out of the set are kept
    // and a live copy can resolve them.
    w.idOf = [](const SceneObject* o) { return static_cast<int64_t>(o->instanceId()); };
    json objs = json::array();
    for (SceneObject* o : all) {
        json j;
        j["id"] = static_cast<int64_t>(o->instanceId());
        j["name"] = o->name();
        if (o->tag() != "Untagged") j["tag"] = o->tag();
        if (o->layer() != 0) j["layer"] = o->layer();
        if (!o->activeSelf()) j["active"] = false;
        bool isRoot = std::find(roots.begin(), roots.end(), o) != roots.end();
        // A root's parent is outside the data, and loadData refuses a parent id it cannot find
        // there, so it is left out.
        if (o->parent() && !isRoot) j["parent"] = static_cast<int64_t>(o->parent()->instanceId());
        const Transform& t = o->transform();
        j["position"] = FieldCodec<Vec3>::write(t.localPosition(), w);
        j["rotation"] = FieldCodec<Vec3>::write(t.localEulerAngles(), w);
        j["scale"] = FieldCodec<Vec3>::write(t.localScale(), w);
        json comps = json::array();
        // Components about to be destroyed are not carried over, nor those without a registered
        // type, which the loader could not create again.
        for (auto& c : o->components())
            if (!c->destroyRequested() && c->type()) comps.push_back(serializeComponent(*c, w));
        j["components"] = comps;
        objs.push_back(j);
    }
    return json{{"objects", objs}};
}

// Returns the copy's root, or null when loading fails or the root is not alive afterwards. A
// position or rotation given in `p` wins over the original's.
SceneObject* SceneLoader::instantiate(SceneObject& original, const Placement& p) {
    json doc = serialize({&original});
    Placement placement = p;
    // Under a parent the copy takes the original's local pose (as written); without one, or
    // when the world pose is to stay, it lands where the original stands.
    if (!placement.parent || placement.worldPositionStays) {
        if (!placement.position) placement.position = original.transform().position();
        if (!placement.rotation) placement.rotation = original.transform().rotation();
        FieldWriter writer;
        // Entry 0 is the original, since roots are collected first. Its local scale is replaced by
        // the world scale to keep the visible size without the old parent: a local scale of 3
        // under a parent scaled by 2 is written as 6.
        doc["objects"][0]["scale"] = FieldCodec<Vec3>::write(original.transform().lossyScale(), writer);
    }
    LoadResult r = loadData(original.scene(), doc, "copy of '" + original.name() + "'", placement, true);
    return r.ok ? r.firstRoot() : nullptr;
}

}  // namespace engine
