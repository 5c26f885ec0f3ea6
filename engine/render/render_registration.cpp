/*
 * Makes the rendering components and assets reachable by name from data. One function lists
 * component fields and methods in the registry under string names; the other gives the asset cache
 * a loader for each asset type. Textures and sprites are not decoded by their own loaders: both
 * ask the cache for the sprite sheet of the same image and return a part of it. Materials and
 * pipeline settings are read straight from their JSON files. Loaders report failure as null plus
 * an error text.
 */
#include "engine/render/render_registration.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/json_text.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_pipeline_asset.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/asset_cache.h"
#include "engine/scene/field_codecs.h"

namespace engine {

// Pairs each enumerator with its text form. A new enumerator needs a row here to have a name, and
// changing a string changes the name that data has to use. Specialisations like this must come
// before any code that would instantiate the template for the same enum, so they stand above the
// registration functions.
template <>
struct EnumNames<MaskInteraction> {
    static constexpr std::pair<const char*, MaskInteraction> names[] = {
        {"None", MaskInteraction::None},
        {"VisibleInsideMask", MaskInteraction::VisibleInsideMask},
        {"VisibleOutsideMask", MaskInteraction::VisibleOutsideMask}};
};
template <>
struct EnumNames<SpriteSortPoint> {
    static constexpr std::pair<const char*, SpriteSortPoint> names[] = {
        {"Center", SpriteSortPoint::Center}, {"Pivot", SpriteSortPoint::Pivot}};
};
template <>
struct EnumNames<LightType> {
    static constexpr std::pair<const char*, LightType> names[] = {{"Global", LightType::Global},
                                                                  {"Point", LightType::Point}};
};

namespace {

// Marks a request for the whole sheet of an image rather than one sprite in it:
// "ui/icons.png#sheet" against "ui/icons.png#coin".
constexpr const char* kSheetSuffix = "#sheet";

// Loaders receive a file path, while their nested cache loads use a path relative to the content
// root. The conversion is purely textual, so it also works for names such as "icons.png#coin" that
// match no file on disk.
std::string relativePath(const AssetCache& cache, const std::filesystem::path& file) {
    return file.lexically_relative(cache.contentRoot()).generic_string();
}

}  // namespace

void registerRenderTypes(ComponentRegistry& registry) {
    registry.add<SpriteRenderer>("SpriteRenderer")
        .field("sprite", &SpriteRenderer::sprite)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("color", &SpriteRenderer::color)
        .field("material", &SpriteRenderer::sharedMaterial)
        .field("sortingLayerId", &SpriteRenderer::sortingLayerId)
        .field("sortingOrder", &SpriteRenderer::sortingOrder)
        .field("spriteSortPoint", &SpriteRenderer::spriteSortPoint)
        .field("maskInteraction", &SpriteRenderer::maskInteraction)
        .method("setSortingLayerName", &SpriteRenderer::setSortingLayerName);
    // Scene data may name the layer instead of giving its id: "sortingLayer": "Characters".
    FieldInfo layerName;
    // Built by hand because this field has no data member behind it: reading and writing go
    // through the renderer's layer name functions, as a second view beside sortingLayerId.
    layerName.name = "sortingLayer";
    // An empty string means success; any other text is the error. The cast is unchecked and relies
    // on this field being attached to SpriteRenderer alone.
    layerName.read = [](Component& c, const nlohmann::json& j, FieldReader&) -> std::string {
        if (!j.is_string()) return expected("a sorting layer name", j);
        static_cast<SpriteRenderer&>(c).setSortingLayerName(j.get<std::string>());
        return {};
    };
    layerName.write = [](const Component& c, FieldWriter&) -> nlohmann::json {
        return static_cast<const SpriteRenderer&>(c).sortingLayerName();
    };
    // Has to follow the add call above, since it extends the entry that call registered under the
    // same name.
    registry.mutableType("SpriteRenderer").fields.push_back(std::move(layerName));
    registry.add<Camera>("Camera")
        .field("orthographicSize", &Camera::orthographicSize)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("depth", &Camera::depth)
        .field("sortAxis", &Camera::sortAxis)
        .method("render", &Camera::render);
    registry.add<SpriteMask>("SpriteMask")
        .field("sprite", &SpriteMask::sprite)
        .field("alphaCutoff", &SpriteMask::alphaCutoff);
    registry.add<Light2D>("Light2D")
        .field("lightType", &Light2D::lightType)
        .field("color", &Light2D::color)
        .field("intensity", &Light2D::intensity)
        .field("radius", &Light2D::radius);
    registry.add<ParticleEmitter>("ParticleEmitter")
        .field("startColor", &ParticleEmitter::startColor)
        .field("rate", &ParticleEmitter::rate)
        .field("lifetime", &ParticleEmitter::lifetime)
        .field("speed", &ParticleEmitter::speed)
        .field("size", &ParticleEmitter::size)
        .field("direction", &ParticleEmitter::direction)
        .field("spreadDegrees", &ParticleEmitter::spreadDegrees)
        .field("maxParticles", &ParticleEmitter::maxParticles)
        .field("playOnAwake", &ParticleEmitter::playOnAwake)
        .field("sprite", &ParticleEmitter::sprite)
        .field("sortingLayerId", &ParticleEmitter::sortingLayerId)
        .field("sortingOrder", &ParticleEmitter::sortingOrder)
        .method("play", &ParticleEmitter::play)
        .method("stop", &ParticleEmitter::stop);
    registry.add<VirtualCamera>("VirtualCamera")
        .field("priority", &VirtualCamera::priority)
        .field("orthographicSize", &VirtualCamera::orthographicSize)
        .field("follow", &VirtualCamera::follow)
        .field("confinerPoints", &VirtualCamera::confinerPoints);
    // The requirement is given by registered name, so this string must match the one Camera is
    // added under.
    registry.add<CameraBrain>("CameraBrain").require("Camera");
}

void registerRenderAssetLoaders(AssetCache& assets) {
    // The texture and sprite loaders keep this raw pointer and use it each time they run, so the
    // cache must stay at the same address for as long as they can be called.
    AssetCache* cache = &assets;
    assets.registerLoader<SpriteSheet>(
        [](const std::filesystem::path& file, std::string& error) -> AssetPtr {
            std::string path = file.string();
            // Strips the marker to get the real image path: "a.png#sheet" has 11 characters, loses
            // 6 and becomes "a.png". A path without the marker passes through unchanged, and one
            // that is nothing but the marker is not cut down to an empty string.
            if (path.size() > 6 && path.ends_with(kSheetSuffix))
                path.resize(path.size() - std::string_view(kSheetSuffix).size());
            auto sheet = loadSpriteSheet(path);
            if (!sheet) {
                error = sheet.error;
                return nullptr;
            }
            return std::make_shared<SpriteSheet>(std::move(*sheet.value));
        });
    // Goes through the sheet so that a texture request and the sprites of the same image draw on
    // one sheet load path. The returned texture is the sheet's own object, not a copy.
    assets.registerLoader<Texture>([cache](const std::filesystem::path& file,
                                           std::string& error) -> AssetPtr {
        auto sheet = cache->load<SpriteSheet>(relativePath(*cache, file) + kSheetSuffix, &error);
        return sheet ? sheet->texture : nullptr;
    });
    assets.registerLoader<Sprite>(
        [cache](const std::filesystem::path& file, std::string& error) -> AssetPtr {
            std::string rel = relativePath(*cache, file);
            // Splits at the last '#', so an earlier one stays part of the path: "a#b.png#coin"
            // gives the sheet "a#b.png" and the sprite "coin".
            size_t hash = rel.rfind('#');
            if (hash == std::string::npos) {
                error = "sprite '" + rel + "' must be named as 'file.png#sprite'";
                return nullptr;
            }
            std::string sheetPath = rel.substr(0, hash), name = rel.substr(hash + 1);
            auto sheet = cache->load<SpriteSheet>(sheetPath + kSheetSuffix, &error);
            if (!sheet) return nullptr;
            if (auto sprite = sheet->find(name)) return sprite;
            // A sheet whose image is missing shows the placeholder for any sprite it is asked for.
            if (sheet->texture == placeholderTexture())
                return Sprite::wholeTexture(sheet->texture, pivots::center, 100.0f, name);
            // Reached only when the sheet has a real image but no sprite of that name, so a
            // misspelt name is reported instead of being hidden by the placeholder.
            error = "sprite '" + name + "' is not in '" + sheetPath + "'";
            return nullptr;
        });
    assets.registerLoader<Material>([](const std::filesystem::path& file,
                                       std::string& error) -> AssetPtr {
        std::ifstream in(file);
        if (!in) {
            error = "cannot open material '" + file.string() + "'";
            return nullptr;
        }
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        JsonFault fault;
        auto parsed = parseJson(text, fault);
        if (!parsed) {
            error = "material '" + file.string() + "': invalid JSON " + fault.describe();
            return nullptr;
        }
        nlohmann::json& doc = *parsed;
        // The material is named after the file without folder or extension, "rock" for
        // "materials/rock.json". Both members below are optional, and one left out keeps the value
        // the new material came with. Other members are ignored, unlike in pipeline settings,
        // where an unknown one is an error.
        auto material = Material::create(file.stem().string());
        FieldReader reader(file.string(), nullptr, nullptr);
        if (doc.contains("color")) {
            // The codec writes into the material directly and returns an empty string on success.
            // On failure the half-filled material is dropped with the return, so callers never see
            // it.
            std::string err = FieldCodec<Color>::read(material->color, doc["color"], reader);
            if (!err.empty()) {
                error = "material '" + file.string() + "', color: " + err;
                return nullptr;
            }
        }
        if (doc.contains("mainTextureOffset")) {
            std::string err = FieldCodec<Vec2>::read(material->mainTextureOffset,
                                                     doc["mainTextureOffset"], reader);
            if (!err.empty()) {
                error = "material '" + file.string() + "', mainTextureOffset: " + err;
                return nullptr;
            }
        }
        return material;
    });
    assets.registerLoader<RenderPipelineAsset>(
        [](const std::filesystem::path& file, std::string& error) -> AssetPtr {
            return RenderPipelineAsset::load(file, error);
        });
}

}  // namespace engine
