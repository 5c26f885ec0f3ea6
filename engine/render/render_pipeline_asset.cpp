/*
 * Turns a JSON settings file into a shared render pipeline asset. load reads the whole file as
 * text and parses it, then hands the document to fromJson, which checks it and fills the asset. A
 * failure at any stage comes back as null with error set; on success error is left untouched.
 */
#include "engine/render/render_pipeline_asset.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

namespace engine {

std::shared_ptr<RenderPipelineAsset> RenderPipelineAsset::fromJson(const nlohmann::json& doc,
                                                                   const std::string& file,
                                                                   std::string& error) {
    if (!doc.is_object()) {
        error = file + ": render pipeline settings must be an object";
        return nullptr;
    }
    auto asset = std::make_shared<RenderPipelineAsset>();
    // An empty object skips the loop and keeps the default scale of 1. One unknown key rejects the
    // whole document, so {"renderScale": 2, "zoom": 1} yields no asset even though the scale was
    // already stored.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "renderScale") {
            error = fmt::format("{}: unknown member \"{}\"", file, it.key());
            return nullptr;
        }
        if (!it->is_number()) {
            error = file + ": \"renderScale\" must be a number";
            return nullptr;
        }
        asset->renderScale_ = it->get<float>();
    }
    return asset;
}

std::shared_ptr<RenderPipelineAsset> RenderPipelineAsset::load(const std::filesystem::path& file,
                                                               std::string& error) {
    const std::string name = file.generic_string();
    std::ifstream in(file);
    if (!in) {
        error = name + ": cannot be read";
        return nullptr;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        error = fmt::format("{}: not valid JSON at byte {}", name, e.byte);
        return nullptr;
    }
    return fromJson(doc, name, error);
}

}  // namespace engine
