// RenderPipelineAsset: the render-pipeline settings a scene renderer draws with (the render
// scale), shared by every scene that refers to the file.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/asset.h"

namespace engine {

/// File format (JSON): {"renderScale": 1}; "renderScale" may be left out (1). The renderer that
/// holds the asset (SceneRenderer::setPipeline) hands its render scale to the device at the
/// start of every frame, so a change shows from the next frame.
class RenderPipelineAsset : public Asset {
public:
    /// Reads the settings; null with `error` naming the file and member on bad data.
    static std::shared_ptr<RenderPipelineAsset> fromJson(const nlohmann::json& doc,
                                                         const std::string& file,
                                                         std::string& error);
    /// Reads a settings file; null with `error` naming the file (and a syntax error's place).
    static std::shared_ptr<RenderPipelineAsset> load(const std::filesystem::path& file,
                                                     std::string& error);

    /// Kept as given; the device draws it clamped to 0.1..2 (NaN as 1).
    float renderScale() const { return renderScale_; }
    void setRenderScale(float scale) { renderScale_ = scale; }

private:
    float renderScale_ = 1.0f;
};

}  // namespace engine
