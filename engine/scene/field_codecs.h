// FieldCodec specialisations: how each kind of component field is read from scene data and
// written back (numbers, bools, strings, vectors, colours, enums, lists, plain records,
// references to objects, components and assets, and events).
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/component_registry.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/field_io.h"

namespace engine {

using nlohmann::json;

/// Describes a plain record's fields for scene data: specialise with
/// `static auto fields() { return std::make_tuple(recordField("name", &T::name), ...); }`.
template <typename T>
struct RecordSchema;

// Ties a member's name in scene data to a pointer to that member, so the record codec can reach
// the member in whichever record it is given.
template <typename T, typename M>
struct RecordField {
    const char* name;
    M T::*member;
};
// Lets both template arguments be deduced from the member pointer, so a schema need not spell out
// the record and member types.
template <typename T, typename M>
constexpr RecordField<T, M> recordField(const char* name, M T::*member) {
    return {name, member};
}

// Chosen when RecordSchema<T> has no usable fields(); the specialisation below wins when the
// expression compiles. This is what switches the record codec on for T, so the schema must be
// visible before T's codec is first used.
template <typename T, typename = void>
struct HasRecordSchema : std::false_type {};
template <typename T>
struct HasRecordSchema<T, std::void_t<decltype(RecordSchema<T>::fields())>> : std::true_type {};

/// Optional names for an enum's values: specialise with a `static constexpr` array of pairs.
template <typename E>
struct EnumNames;
// The same test for enum names. Names are optional: without them an enum is read and written as an
// integer.
template <typename E, typename = void>
struct HasEnumNames : std::false_type {};
template <typename E>
struct HasEnumNames<E, std::void_t<decltype(EnumNames<E>::names)>> : std::true_type {};

std::string expected(const char* what, const json& j);
/// Reads a JSON integer that fits an int; an error text otherwise ("" on success).
std::string readInt(const json& j, int& out);
/// Reads a JSON number that fits a float (no infinity from an overflowing double).
std::string readFloat(const json& j, float& out);

// Takes only true and false; 0 and 1 are numbers and are refused.
template <>
struct FieldCodec<bool> {
    static std::string read(bool& v, const json& j, FieldReader&) {
        if (!j.is_boolean()) return expected("a bool", j);
        v = j.get<bool>();
        return {};
    }
    static json write(const bool& v, FieldWriter&) { return v; }
};

// Range and kind checks are in readInt, so a value too large for an int is an error and never
// wraps.
template <>
struct FieldCodec<int> {
    static std::string read(int& v, const json& j, FieldReader&) { return readInt(j, v); }
    static json write(const int& v, FieldWriter&) { return v; }
};

template <>
struct FieldCodec<float> {
    static std::string read(float& v, const json& j, FieldReader&) { return readFloat(j, v); }
    static json write(const float& v, FieldWriter&) { return v; }
};

// Has no range check, unlike the float codec, because JSON numbers are already held as doubles or
// as 64-bit integers; an integer beyond 2^53 may be rounded.
template <>
struct FieldCodec<double> {
    static std::string read(double& v, const json& j, FieldReader&) {
        if (!j.is_number()) return expected("a number", j);
        v = j.get<double>();
        return {};
    }
    static json write(const double& v, FieldWriter&) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static std::string read(std::string& v, const json& j, FieldReader&) {
        // Null counts as an empty string here, while the number and bool codecs refuse it.
        if (j.is_null()) {
            v.clear();
            return {};
        }
        if (!j.is_string()) return expected("a string", j);
        v = j.get<std::string>();
        return {};
    }
    static json write(const std::string& v, FieldWriter&) { return v; }
};

// Reads between `minimum` and `n` numbers into consecutive floats; the vector and colour codecs
// pass the address of their first member, so x, y, z or r, g, b, a must be declared in that order
// with nothing between them.
std::string readFloats(const json& j, float* out, size_t n, size_t minimum);

template <>
struct FieldCodec<Vec2> {
    static std::string read(Vec2& v, const json& j, FieldReader&) { return readFloats(j, &v.x, 2, 2); }
    static json write(const Vec2& v, FieldWriter&) { return json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
    static std::string read(Vec3& v, const json& j, FieldReader&) {
        // Set before reading because z is optional: [1, 2] gives (1, 2, 0), not the z the field
        // held before.
        v.z = 0;
        return readFloats(j, &v.x, 3, 2);
    }
    static json write(const Vec3& v, FieldWriter&) { return json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldCodec<Color> {
    static std::string read(Color& v, const json& j, FieldReader&) {
        // Alpha is optional and opaque by default: [1, 0.5, 0] gives alpha 1, whatever the field
        // held before.
        v.a = 1;
        return readFloats(j, &v.r, 4, 3);
    }
    static json write(const Color& v, FieldWriter&) { return json::array({v.r, v.g, v.b, v.a}); }
};

// Reads an integer or, for enums with EnumNames, one of the names. Writing prefers the name and
// falls back to the number, so a value without a name still survives a round trip.
template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string read(E& v, const json& j, FieldReader&) {
        if (j.is_number_integer()) {
            int raw = 0;
            if (std::string err = readInt(j, raw); !err.empty()) return err;
            // The number is not compared with the enum's named values; code that switches on the
            // field must cope with others.
            v = static_cast<E>(raw);
            return {};
        }
        // Resolved at compile time, since EnumNames<E>::names does not exist for enums without
        // names and the loop would not compile. A string for such an enum ends in the error below.
        if constexpr (HasEnumNames<E>::value) {
            if (j.is_string()) {
                for (auto& [name, value] : EnumNames<E>::names)
                    if (j.get<std::string>() == name) {
                        v = value;
                        return {};
                    }
                return "unknown value '" + j.get<std::string>() + "'";
            }
        }
        return expected("an enum value", j);
    }
    static json write(const E& v, FieldWriter&) {
        if constexpr (HasEnumNames<E>::value) {
            // If two names share a value, the first in the array is the one written.
            for (auto& [name, value] : EnumNames<E>::names)
                if (value == v) return std::string(name);
        }
        return static_cast<int>(v);
    }
};

// Elements go through their own codec, so lists of records, references or assets work, and an
// error gains the index: "item 2: expected a number, found string".
template <typename T>
struct FieldCodec<std::vector<T>> {
    static std::string read(std::vector<T>& v, const json& j, FieldReader& r) {
        if (!j.is_array()) return expected("a list", j);
        // Filled aside and moved in at the end, so a bad item leaves the field's previous list
        // whole. The new items start from T's default, not from the old items.
        std::vector<T> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            std::string err = FieldCodec<T>::read(out[i], j[i], r);
            if (!err.empty()) return "item " + std::to_string(i) + ": " + err;
        }
        v = std::move(out);
        return {};
    }
    static json write(const std::vector<T>& v, FieldWriter& w) {
        json a = json::array();
        for (auto& item : v) a.push_back(FieldCodec<T>::write(item, w));
        return a;
    }
};

/// Plain records: an object with the schema's members; members missing keep their defaults.
template <typename T>
struct FieldCodec<T, std::enable_if_t<HasRecordSchema<T>::value>> {
    static std::string read(T& v, const json& j, FieldReader& r) {
        if (!j.is_object()) return expected("an object", j);
        std::string err;
        // Expands to one step per schema field, in schema order. The err.empty() test makes every
        // step after the first error do nothing, and the casts to void give both branches one
        // type. Values go straight into `v`, so fields read before an error stay changed. A text
        // in a float field named "speed" gives "speed: expected a number, found string".
        std::apply(
            [&](auto... f) {
                ((err.empty() && j.contains(f.name)
                      ? (void)(err = prefix(f.name, FieldCodec<std::decay_t<decltype(v.*(f.member))>>::read(
                                                        v.*(f.member), j.at(f.name), r)))
                      : (void)0),
                 ...);
            },
            RecordSchema<T>::fields());
        // Looked at only once the known members have been read, so a bad value is reported ahead
        // of an unknown name.
        if (err.empty()) {
            for (auto& [key, _] : j.items()) {
                bool known = false;
                std::apply([&](auto... f) { ((known = known || key == f.name), ...); }, RecordSchema<T>::fields());
                if (!known) return "unknown member '" + key + "'";
            }
        }
        return err;
    }
    static json write(const T& v, FieldWriter& w) {
        json o = json::object();
        // Writes every schema field, including those at their default, so a file keeps its values
        // if a default in the code changes later.
        std::apply(
            [&](auto... f) {
                ((o[f.name] = FieldCodec<std::decay_t<decltype(v.*(f.member))>>::write(v.*(f.member), w)), ...);
            },
            RecordSchema<T>::fields());
        return o;
    }
    // Passes an empty text through unchanged; adding the name to it would turn success into an
    // error.
    static std::string prefix(const char* name, std::string err) {
        return err.empty() ? err : std::string(name) + ": " + err;
    }
};

template <>
struct FieldCodec<Ref<SceneObject>> {
    // A value of the wrong kind is an error, but an integer id that names no object is only a
    // warning and leaves the reference empty.
    static std::string read(Ref<SceneObject>& v, const json& j, FieldReader& r) {
        if (!j.is_null() && !j.is_number_integer()) return expected("an object id", j);
        v = r.object(j);
        return {};
    }
    static json write(const Ref<SceneObject>& v, FieldWriter& w) {
        return v.get() && w.idOf ? json(w.idOf(v.get())) : json(nullptr);
    }
};

/// A component reference: {"object": id, "type": "Name"} or a bare id (the first T on it).
template <typename T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static std::string read(Ref<T>& v, const json& j, FieldReader& r) {
        v.reset();
        if (j.is_null()) return {};
        // Both forms are reduced to the id. An object without "object" counts as null and gives an
        // empty reference.
        json idJson = j.is_object() ? j.value("object", json()) : j;
        if (!idJson.is_null() && !idJson.is_number_integer()) return expected("an object id", j);
        SceneObject* o = r.object(idJson);
        if (!o) return {};
        T* found = nullptr;
        if (j.is_object() && j.contains("type") && !j["type"].is_string())
            return "'type' must be a component type name";
        std::string typeName = j.is_object() ? j.value("type", std::string()) : std::string();
        for (auto& c : o->components()) {
            // With a type name, both the name and the cast to T must match: {"object": 7, "type":
            // "Mover"} skips the other components of object 7. A bare 7 takes the first one that
            // is a T, in component order.
            if (!typeName.empty() && c->typeName() != typeName) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found = t;
                break;
            }
        }
        if (!found) r.warn("object '" + o->name() + "' has no matching component (loaded as absent)");
        v = found;
        return {};
    }
    static json write(const Ref<T>& v, FieldWriter& w) {
        // The type name is written along with the id, so an object with several components
        // deriving from T reads back to one of the same type, not just the first T.
        if (!v.get() || !w.idOf) return nullptr;
        return json{{"object", w.idOf(&v.get()->gameObject())}, {"type", v.get()->typeName()}};
    }
};

/// An asset reference: its content path, loaded through the process-wide cache.
template <typename A>
struct FieldCodec<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    // The old asset is released first, so the field is empty after any failure. A missing cache is
    // an error that stops the load, while an asset that cannot be loaded is a warning.
    static std::string read(std::shared_ptr<A>& v, const json& j, FieldReader& r) {
        v.reset();
        if (j.is_null()) return {};
        if (!j.is_string()) return expected("an asset path", j);
        if (!r.assets()) return "no asset cache to load '" + j.get<std::string>() + "'";
        std::string err;
        v = r.assets()->load<A>(j.get<std::string>(), &err);
        if (!v) r.warn(err + " (loaded as absent)");
        return {};
    }
    static json write(const std::shared_ptr<A>& v, FieldWriter&) {
        // An asset without a path, such as one built in code, is written as null because there is
        // nothing to load it from.
        return v && !v->assetPath().empty() ? json(v->assetPath()) : json(nullptr);
    }
};

// Event arguments play no part in the stored form, so these two are ordinary functions shared by
// the codecs of all event types.
std::string readPersistentCalls(std::vector<PersistentCall>& calls, const json& j, FieldReader& r);
json writePersistentCalls(const std::vector<PersistentCall>& calls, FieldWriter& w);

/// An event: a list of targets {"target": id, "component": "Type", "method": "Name",
/// "args": [...]} or {"...", "passArgument": true}.
template <typename... Args>
struct FieldCodec<Event<Args...>> {
    // Only the stored calls are replaced. The event's own argument types are not compared with the
    // methods named in the data.
    static std::string read(Event<Args...>& v, const json& j, FieldReader& r) {
        return readPersistentCalls(v.persistentCalls(), j, r);
    }
    static json write(const Event<Args...>& v, FieldWriter& w) {
        return writePersistentCalls(v.persistentCalls(), w);
    }
};

/// Reads a call argument from scene data (numbers keep int or float, ids stay numbers unless
/// wrapped as {"object": id}).
std::string readValue(Value& out, const json& j, FieldReader& r);
// Keeps the kinds apart so that readValue gets the same kind back: an object becomes {"object":
// id} and not a bare id, which would read as an int.
json writeValue(const Value& v, FieldWriter& w);

}  // namespace engine
