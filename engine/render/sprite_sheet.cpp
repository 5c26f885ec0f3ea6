/*
 * Loads the sprites cut from one image, as described by a JSON file beside it. loadSpriteSheet
 * loads the texture, then wraps it whole in a single sprite if there is no JSON, or passes text
 * and texture to parseSpriteSheet. A malformed document or sheet-wide setting fails the whole load
 * through result.error, while a bad entry is logged and skipped, so a successful sheet may hold
 * fewer sprites than entries, or none.
 */
#include "engine/render/sprite_sheet.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/json_text.h"

namespace engine {
namespace {

using nlohmann::json;

// Writes to out only on success, so a default already in it survives a failed read.
bool readVec2(const json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

}  // namespace

std::shared_ptr<Sprite> SpriteSheet::find(const std::string& name) const {
    // Parsing does not reject repeated names; the earliest sprite with the name wins.
    for (const auto& s : sprites)
        if (s && s->name() == name) return s;
    return nullptr;
}

Loaded<SpriteSheet> parseSpriteSheet(const std::string& text, std::shared_ptr<Texture> texture,
                                     const std::string& file) {
    Loaded<SpriteSheet> result;
    JsonFault fault;
    auto parsed = parseJson(text, fault);
    if (!parsed) {
        result.error = fmt::format("Sprite sheet '{}': invalid JSON {}", file, fault.describe());
        return result;
    }
    json& doc = *parsed;
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        result.error =
            fmt::format("Sprite sheet '{}': expected an object with a \"sprites\" array", file);
        return result;
    }
    // Sheet-wide defaults, which each entry may override.
    float ppu = 100.0f;
    Vec2 pivot = pivots::center;
    if (doc.contains("pixelsPerUnit")) {
        if (!doc["pixelsPerUnit"].is_number()) {
            result.error =
                fmt::format("Sprite sheet '{}': \"pixelsPerUnit\" is not a number", file);
            return result;
        }
        ppu = doc["pixelsPerUnit"].get<float>();
    }
    if (doc.contains("pivot") && !readVec2(doc["pivot"], pivot)) {
        result.error = fmt::format("Sprite sheet '{}': \"pivot\" must be [x, y]", file);
        return result;
    }
    SpriteSheet sheet;
    sheet.texture = texture;
    // The texture must not be null, since its height is read here.
    const float textureHeight = static_cast<float>(texture->height());
    int index = 0;
    for (const auto& entry : doc["sprites"]) {
        // The index advances before any check, so the number in a message is the entry's
        // zero-based place in the array, skipped entries included.
        std::string where = fmt::format("Sprite sheet '{}', sprite {}", file, index++);
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            Log::error("{}: needs a \"name\" text", where);
            continue;
        }
        std::string name = entry["name"].get<std::string>();
        where = fmt::format("Sprite sheet '{}', sprite '{}'", file, name);
        // contains comes first because operator[] on a const json object requires the key to
        // exist.
        const json* rect = entry.contains("rect") ? &entry["rect"] : nullptr;
        if (!rect || !rect->is_array() || rect->size() != 4 ||
            !std::all_of(rect->begin(), rect->end(), [](const json& v) { return v.is_number(); })) {
            Log::error("{}: \"rect\" must be [x, y, width, height]", where);
            continue;
        }
        Vec2 spritePivot = pivot;
        if (entry.contains("pivot") && !readVec2(entry["pivot"], spritePivot)) {
            Log::error("{}: \"pivot\" must be [x, y]", where);
            continue;
        }
        float spritePpu = ppu;
        // Unlike a bad pivot, a value that is not a number does not drop the entry; the sheet's
        // scale applies.
        if (entry.contains("pixelsPerUnit") && entry["pixelsPerUnit"].is_number())
            spritePpu = entry["pixelsPerUnit"].get<float>();
        // yTop is measured from the image's upper edge to the rectangle's. In a texture 100 pixels
        // high, yTop 10 and h 30 give a lower edge at 100 - 10 - 30 = 60.
        float x = (*rect)[0].get<float>(), yTop = (*rect)[1].get<float>();
        float w = (*rect)[2].get<float>(), h = (*rect)[3].get<float>();
        // The text counts rows from the top; sprites count them from the bottom.
        Rect r{x, textureHeight - yTop - h, w, h};
        // An image that failed to load shows the placeholder whole in each of its sprites.
        if (texture == placeholderTexture())
            r = {0, 0, static_cast<float>(texture->width()), textureHeight};
        // create returns null for a rectangle outside the texture, having logged it, and the entry
        // is left out. The texture is copied, not moved, because later entries need it too.
        if (auto sprite = Sprite::create(texture, r, spritePivot, spritePpu, name))
            sheet.sprites.push_back(std::move(sprite));
    }
    result.value = std::move(sheet);
    return result;
}

Loaded<SpriteSheet> loadSpriteSheet(const std::string& path) {
    namespace fs = std::filesystem;
    auto texture = loadTexture(path);
    // "art/hero.png" looks for "art/hero.json"; without that file its only sprite is named "hero".
    fs::path sheetPath = fs::path(path).replace_extension(".json");
    std::error_code ec;
    // The error_code overload does not throw; a failed check counts as no sheet and gives the
    // single sprite.
    if (!fs::exists(sheetPath, ec)) {
        Loaded<SpriteSheet> single;
        SpriteSheet sheet;
        sheet.texture = texture;
        sheet.sprites.push_back(
            Sprite::wholeTexture(texture, pivots::center, 100.0f, fs::path(path).stem().string()));
        single.value = std::move(sheet);
        return single;
    }
    std::ifstream in(sheetPath);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has failbit set without eofbit, which ends here instead of
    // as a JSON error on empty text.
    if (!in.good() && !in.eof()) {
        Loaded<SpriteSheet> failed;
        failed.error = fmt::format("Cannot read sprite sheet '{}'", sheetPath.string());
        return failed;
    }
    return parseSpriteSheet(text, texture, sheetPath.string());
}

}  // namespace engine
