#include "game/ui/save_load_screen.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/core/scene_object.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "engine/settings/data_folder.h"
#include "engine/ui/image.h"

namespace game {

namespace {

constexpr const char* kDefaultFile = "SaveScreenshot.png";

}  // namespace

void SaveLoadScreen::onStart() {
    auto* folder = services().get<engine::DataFolder>();
    if (!folder) {
        engine::Log::warning("SaveLoadScreen on '{}': no data folder; screenshots are off",
                             gameObject().name());
        return;
    }
    if (auto path = folder->filePath(kDefaultFile)) savePath = path->string();
}

void SaveLoadScreen::onDestroy() {
    // The preview's texture is this component's own: it goes with it.
    if (engine::RawImage* preview = savePreviewImage.get(); preview && preview->texture == shown_)
        preview->texture.reset();
    shown_.reset();
}

void SaveLoadScreen::SaveGame(std::string name) {
    engine::Log::info("Игра сохранена!");
    // The name comes from scene events and dialogue sequences: it must stay inside the folder.
    if (!engine::isPlainFileName(name)) {
        engine::Log::error("SaveLoadScreen on '{}': '{}' is not a plain file name; no screenshot "
                           "written",
                           gameObject().name(), name);
        return;
    }
    auto* folder = services().get<engine::DataFolder>();
    if (!folder) {
        engine::Log::error("SaveLoadScreen on '{}': no data folder to write '{}' into",
                           gameObject().name(), name);
        return;
    }
    auto path = folder->filePath(name);
    if (!path) return;
    startRoutine(writeAtEndOfFrame(*path));
}

engine::Routine SaveLoadScreen::writeAtEndOfFrame(std::filesystem::path path) {
    // The frame is fully drawn (the UI included) only at its end.
    co_await engine::endOfFrame();
    const std::string target = path.string();
    auto* device = services().get<engine::RenderDevice>();
    if (!device) {
        engine::Log::error("Cannot write screenshot '{}': no screen to capture", target);
        co_return;
    }
    // Captured as RGB, encoded and written by temp file and rename; the capture is freed here.
    if (!device->saveScreenshot(target)) co_return;
    savePath = target;
    engine::Log::info("Скриншот сохранен по пути: " + savePath);
}

void SaveLoadScreen::LoadGame() {
    if (savePath.empty() || !engine::fileExists(savePath)) {
        engine::Log::warning("Скриншот не найден!");
        return;
    }
    auto contents = engine::readFile(savePath);
    if (!contents) {
        engine::Log::warning("Screenshot '{}' could not be read; the preview keeps its picture",
                             savePath);
        return;
    }
    // Named after its file, so a decoding error names it.
    auto texture = engine::Texture::create(2, 2, engine::TextureFormat::Rgba32, savePath);
    if (!texture->loadImage(std::vector<uint8_t>(contents->begin(), contents->end()))) {
        engine::Log::warning("Screenshot '{}' is not a readable picture; the preview keeps its "
                             "picture",
                             savePath);
        return;
    }
    engine::RawImage* preview = savePreviewImage.get();
    if (!preview) {
        engine::Log::warning("SaveLoadScreen on '{}': no savePreviewImage to show '{}'",
                             gameObject().name(), savePath);
        return;
    }
    preview->texture = texture;
    shown_ = std::move(texture);  // the last one made goes unless the preview still shows it
    engine::Log::info("Скриншот загружен!");
}

}  // namespace game
