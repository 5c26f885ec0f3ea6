/*
 * Converts between JSON and the values behind the codecs: integers and floats, call arguments and
 * event targets. Readers report a problem by returning its text, with "" for success, and callers
 * put the item, member or target in front as the text travels up. References that lead nowhere are
 * only warned about through FieldReader, so loading goes on with an empty reference. The event
 * functions build on readValue and writeValue for their arguments, but resolve asset arguments
 * themselves, since the asset class depends on the method called.
 */
#include "engine/scene/field_codecs.h"

#include <cmath>
#include <limits>

#include "engine/core/event.h"

namespace engine {

// Names the JSON kind that was found, not its value: a string where a number belongs gives
// "expected a number, found string".
std::string expected(const char* what, const json& j) {
    return std::string("expected ") + what + ", found " + j.type_name();
}

// Leaves `out` untouched on failure. A number written as 2.0 is a float in JSON terms and is
// refused, even though its value is whole.
std::string readInt(const json& j, int& out) {
    if (!j.is_number_integer()) return expected("an integer", j);
    // Non-negative integers from parsed text are held unsigned, so they are compared as uint64_t:
    // a value above the int64_t range would turn negative if read as signed and could pass the
    // check. 3000000000 is above 2147483647 and is reported as out of range.
    bool fits = j.is_number_unsigned()
                    ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                    : j.get<int64_t>() >= std::numeric_limits<int>::min() &&
                          j.get<int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) return j.dump() + " is out of range";
    out = static_cast<int>(j.get<int64_t>());
    return {};
}

std::string readFloat(const json& j, float& out) {
    if (!j.is_number()) return expected("a number", j);
    double d = j.get<double>();
    // The range is tested on the double, before narrowing: 1e39 is a finite double but lies above
    // the largest float (about 3.4e38), so the cast could not hold it.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        return j.dump() + " is out of range";
    out = static_cast<float>(d);
    return {};
}

// Fills up to `n` consecutive floats from a list or from an object with x/y/z/w or r/g/b/a
// members. The first `minimum` are required; the others keep what the caller put there, so callers
// set their defaults first. Values are stored as they are read, so after an error the earlier ones
// have already changed.
std::string readFloats(const json& j, float* out, size_t n, size_t minimum) {
    if (j.is_object()) {
        const char* keys[] = {"x", "y", "z", "w"};
        const char* colorKeys[] = {"r", "g", "b", "a"};
        // The presence of "r" alone selects the colour names; an object without it is read by x,
        // y, z, w, and a missing member is then reported under those names.
        bool color = j.contains("r");
        for (size_t i = 0; i < n; ++i) {
            const char* k = color ? colorKeys[i] : keys[i];
            if (!j.contains(k)) {
                if (i < minimum) return std::string("missing member '") + k + "'";
                continue;
            }
            if (!j[k].is_number()) return std::string("member '") + k + "' is not a number";
            if (std::string err = readFloat(j[k], out[i]); !err.empty())
                return std::string("member '") + k + "': " + err;
        }
        return {};
    }
    // With n = 3 and minimum = 2, lists of two or three numbers pass; one or four are refused.
    if (!j.is_array() || j.size() < minimum || j.size() > n)
        return "expected a list of " + std::to_string(minimum) + " to " + std::to_string(n) +
               " numbers, found " + j.type_name();
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return "item " + std::to_string(i) + " is not a number";
        if (std::string err = readFloat(j[i], out[i]); !err.empty())
            return "item " + std::to_string(i) + ": " + err;
    }
    return {};
}

std::string readValue(Value& out, const json& j, FieldReader& r) {
    if (j.is_null()) out = std::monostate{};
    else if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number_integer()) {
        int i = 0;
        if (std::string err = readInt(j, i); !err.empty()) return err;
        out = i;
    } else if (j.is_number()) {
        float f = 0;
        if (std::string err = readFloat(j, f); !err.empty()) return err;
        out = f;
    }
    else if (j.is_string()) out = j.get<std::string>();
    else if (j.is_object() && j.contains("object")) {
        if (j.contains("type") && !j["type"].is_string()) return "'type' must be a component type name";
        // An unknown id gives null here with a warning already logged, not an error.
        SceneObject* o = r.object(j["object"]);
        // With a type and a resolved object the result is a component reference, empty if no
        // component has that type name; otherwise it is an object reference.
        if (j.contains("type") && o) {
            Component* found = nullptr;
            for (auto& c : o->components())
                if (c->typeName() == j["type"].get<std::string>()) {
                    found = c.get();
                    break;
                }
            out = Ref<Component>(found);
        } else {
            out = Ref<SceneObject>(o);
        }
    } else {
        return expected("an argument value", j);
    }
    return {};
}

// The inverse of readValue, except for assets, whose {"asset": path} form is read back by
// readPersistentCalls. References become null when they are empty or when the writer has no idOf
// to name objects with.
json writeValue(const Value& v, FieldWriter& w) {
    switch (kindOf(v)) {
        case ValueKind::None: return nullptr;
        case ValueKind::Bool: return std::get<bool>(v);
        case ValueKind::Int: return std::get<int>(v);
        case ValueKind::Float: return std::get<float>(v);
        case ValueKind::String: return std::get<std::string>(v);
        case ValueKind::Object: {
            auto* o = std::get<Ref<SceneObject>>(v).get();
            return o && w.idOf ? json{{"object", w.idOf(o)}} : json(nullptr);
        }
        case ValueKind::Component: {
            auto* c = std::get<Ref<Component>>(v).get();
            return c && w.idOf ? json{{"object", w.idOf(&c->gameObject())}, {"type", c->typeName()}}
                               : json(nullptr);
        }
        case ValueKind::Asset: {
            auto& a = std::get<AssetPtr>(v);
            return a ? json{{"asset", a->assetPath()}} : json(nullptr);
        }
    }
    return nullptr;
}

// Replaces the list: null or an empty list leaves no calls. On an error the targets before the bad
// one are already in `calls`, so the caller must go by the returned text and not by the contents.
std::string readPersistentCalls(std::vector<PersistentCall>& calls, const json& j, FieldReader& r) {
    calls.clear();
    if (j.is_null()) return {};
    if (!j.is_array()) return expected("a list of event targets", j);
    for (size_t i = 0; i < j.size(); ++i) {
        const json& e = j[i];
        std::string at = "target " + std::to_string(i) + ": ";
        if (!e.is_object()) return at + expected("an object", e);
        // Unknown members are errors, so a misspelt "passArgument" is reported instead of quietly
        // keeping its default.
        for (auto& [key, _] : e.items())
            if (key != "target" && key != "component" && key != "method" && key != "args" &&
                key != "passArgument")
                return at + "unknown member '" + key + "'";
        // The kinds are checked before the value() calls below, because value() throws when a
        // member is present but of another kind.
        if (!e.contains("method") || !e["method"].is_string()) return at + "missing 'method'";
        if (e.contains("component") && !e["component"].is_string())
            return at + "'component' must be a string";
        if (e.contains("passArgument") && !e["passArgument"].is_boolean())
            return at + "'passArgument' must be a bool";
        PersistentCall call;
        // A missing target reads as null, which gives an empty reference without a warning.
        call.target = r.object(e.value("target", json()));
        call.componentType = e.value("component", std::string());
        call.method = e["method"].get<std::string>();
        call.passArgument = e.value("passArgument", false);
        // Asset arguments hold their path until the method says which asset class it takes.
        std::vector<std::pair<size_t, std::string>> assetArgs;
        if (e.contains("args")) {
            if (!e["args"].is_array()) return at + "'args' must be a list";
            for (auto& a : e["args"]) {
                Value v;
                if (a.is_object() && a.contains("asset")) {
                    if (a.size() != 1 || !a["asset"].is_string())
                        return at + "an asset argument is {\"asset\": \"path\"}";
                    // Remembers the argument's position and path, and puts an empty AssetPtr in
                    // its place so that the method lookup below sees an asset there. For args [3,
                    // {"asset": "a.png"}] this stores (1, "a.png") while fixedArgs becomes [3,
                    // empty asset].
                    assetArgs.emplace_back(call.fixedArgs.size(), a["asset"].get<std::string>());
                    v = AssetPtr();
                } else if (std::string err = readValue(v, a, r); !err.empty()) {
                    return at + err;
                }
                call.fixedArgs.push_back(std::move(v));
            }
        }
        // Calls on the object itself have no component type to look up, so their method name is
        // not checked here.
        const bool objectOperation =
            call.componentType.empty() || call.componentType == kSceneObjectOperations;
        if (!objectOperation && r.registry()) {
            call.type = r.registry()->find(call.componentType);
            if (!call.type) return at + "unknown component type '" + call.componentType + "'";
            // The enable method is accepted for every component type, whether or not the type
            // registers it.
            if (!call.type->hasMethod(call.method) && call.method != kSetEnabledMethod)
                return at + "component '" + call.componentType + "' has no method '" + call.method + "'";
        }
        if (!assetArgs.empty()) {
            // All arguments must be in place by now, since they take part in choosing the method.
            // Without a component type there is no method to ask for the asset class, so asset
            // arguments are refused.
            const MethodInfo* m = call.type ? call.type->method(call.method, call.fixedArgs) : nullptr;
            if (!m) return at + "no method '" + call.method + "' takes these asset arguments";
            for (auto& [index, path] : assetArgs) {
                if (!r.assets()) return at + "no asset cache to load '" + path + "'";
                std::string err;
                call.fixedArgs[index] = r.assets()->loadAny(m->assetTypes[index], path, err);
                // A file that fails to load leaves the argument empty with a warning; only a
                // missing cache or method stops the read.
                if (!std::get<AssetPtr>(call.fixedArgs[index])) r.warn(err + " (loaded as absent)");
            }
        }
        calls.push_back(std::move(call));
    }
    return {};
}

json writePersistentCalls(const std::vector<PersistentCall>& calls, FieldWriter& w) {
    json a = json::array();
    for (auto& c : calls) {
        json e;
        // The target is written even when empty, as null, while members still at their default (no
        // component, false, no arguments) are left out; readPersistentCalls fills in the same
        // defaults.
        e["target"] = c.target.get() && w.idOf ? json(w.idOf(c.target.get())) : json(nullptr);
        if (!c.componentType.empty()) e["component"] = c.componentType;
        e["method"] = c.method;
        if (c.passArgument) e["passArgument"] = true;
        if (!c.fixedArgs.empty()) {
            json args = json::array();
            for (auto& v : c.fixedArgs) args.push_back(writeValue(v, w));
            e["args"] = args;
        }
        a.push_back(e);
    }
    return a;
}

}  // namespace engine
