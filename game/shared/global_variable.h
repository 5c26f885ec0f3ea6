// GlobalVariable and VariableList: one story flag and the stored form of the flag store.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/scene/field_codecs.h"

namespace game {

/// One story flag. Records are shared: the store's list and the lists it hands out hold the
/// same records.
struct GlobalVariable {
    std::string variableName;  ///< compared exactly (byte for byte, case-sensitive)
    bool defaultValue = false;
    bool currentValue = false;

    GlobalVariable() = default;
    /// A flag whose default and current value are both `defaultValue`.
    GlobalVariable(std::string name, bool defaultValue)
        : variableName(std::move(name)), defaultValue(defaultValue), currentValue(defaultValue) {}
};

using GlobalVariablePtr = std::shared_ptr<GlobalVariable>;

/// The stored form of the flag store: the ordered list of flags.
struct VariableList {
    std::vector<GlobalVariablePtr> variables;

    VariableList() = default;
    /// Wraps the given list; the records are not copied.
    explicit VariableList(std::vector<GlobalVariablePtr> list) : variables(std::move(list)) {}
};

}  // namespace game

namespace engine {

/// Scene data writes a flag as {"variableName": "...", "defaultValue": b, "currentValue": b}.
template <>
struct RecordSchema<game::GlobalVariable> {
    static auto fields() {
        return std::make_tuple(recordField("variableName", &game::GlobalVariable::variableName),
                               recordField("defaultValue", &game::GlobalVariable::defaultValue),
                               recordField("currentValue", &game::GlobalVariable::currentValue));
    }
};

/// A shared flag record in scene data reads and writes like the plain record (null: none).
template <>
struct FieldCodec<game::GlobalVariablePtr> {
    static std::string read(game::GlobalVariablePtr& v, const json& j, FieldReader& r) {
        auto record = std::make_shared<game::GlobalVariable>();
        std::string err = FieldCodec<game::GlobalVariable>::read(*record, j, r);
        if (err.empty()) v = std::move(record);
        return err;
    }
    static json write(const game::GlobalVariablePtr& v, FieldWriter& w) {
        return v ? FieldCodec<game::GlobalVariable>::write(*v, w) : json(nullptr);
    }
};

}  // namespace engine
