/*
 * Reads a start-position record from a JSON file and registers that reader with the asset cache.
 * Each failure sets `error` and returns null, so a half-filled record does not get out.
 */
#include "game/shared/vector_value.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/scene/asset_cache.h"
#include "engine/scene/field_codecs.h"

namespace game {

std::shared_ptr<VectorValue> loadVectorValue(const std::filesystem::path& file,
                                             std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open record '" + file.string() + "'";
        return nullptr;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::JsonFault fault;
    auto parsed = engine::parseJson(text, fault);
    if (!parsed) {
        error = "record '" + file.string() + "' is not valid JSON " + fault.describe();
        return nullptr;
    }
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) {
        error = "record '" + file.string() + "': expected an object";
        return nullptr;
    }
    auto record = std::make_shared<VectorValue>();
    for (auto& [key, value] : doc.items()) {
        // The key picks which vector the shared code below fills. Null marks a key that is neither
        // of the two, which makes a misspelt member an error instead of a value left at zero.
        engine::Vec2* target = key == "initialValue"   ? &record->initialValue
                               : key == "defaultValue" ? &record->defaultValue
                                                       : nullptr;
        if (!target) {
            error = "record '" + file.string() + "': unknown member '" + key + "'";
            return nullptr;
        }
        // Filling both coordinates from the address of x relies on y lying directly after it in
        // Vec2.
        std::string err = engine::readFloats(value, &target->x, 2, 2);
        if (!err.empty()) {
            error = "record '" + file.string() + "': member '" + key + "': " + err;
            return nullptr;
        }
    }
    return record;
}

void registerVectorValueLoader(engine::AssetCache& assets) {
    // The declared return type turns the record pointer into the base AssetPtr; a null result
    // leaves its reason in the same `error`.
    assets.registerLoader<VectorValue>(
        [](const std::filesystem::path& file, std::string& error) -> engine::AssetPtr {
            return loadVectorValue(file, error);
        });
}

}  // namespace game
