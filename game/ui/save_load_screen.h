// SaveLoadScreen: writes a screenshot of the whole screen into the data folder when the game is
// saved, and shows the last written one in a preview.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class ComponentRegistry;
class RawImage;
class Texture;
}  // namespace engine

namespace game {

/// Screenshots are PNG files of the finished frame (RGB, no alpha) in the data folder, named
/// by plain file names only. The preview texture is this component's: it is freed when a later
/// load replaces it and when the component is destroyed.
class SaveLoadScreen : public engine::Component {
public:
    /// Logs "Игра сохранена!" at once, then at the end of this frame writes the screenshot as
    /// `name` in the data folder; `name` must be a plain file name (else an error, nothing
    /// written, the path kept).
    void SaveGame(std::string name);
    /// Shows the file at the screenshot path in the preview.
    void LoadGame();

    void onStart() override;
    void onDestroy() override;

    /// The full path of the screenshot the preview loads ("" before the component starts).
    const std::string& screenshotPath() const { return savePath; }
    /// The texture this component made for the preview, or null.
    const std::shared_ptr<engine::Texture>& previewTexture() const { return shown_; }

private:
    friend void registerStoryUiTypes(engine::ComponentRegistry& registry);
    engine::Routine writeAtEndOfFrame(std::filesystem::path path);

    engine::Ref<engine::RawImage> savePreviewImage;
    std::string savePath;
    std::shared_ptr<engine::Texture> shown_;
};

}  // namespace game
