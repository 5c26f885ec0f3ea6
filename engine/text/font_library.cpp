#include "engine/text/font_library.h"

#include <SDL2/SDL_ttf.h>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {

namespace {

constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;
constexpr int kValidationSize = 16;

}  // namespace

FontFamilyFiles FontFamilyFiles::dejaVuSans() {
    const std::string dir = kDejaVuFolder;
    return {dir + "DejaVuSans.ttf", dir + "DejaVuSans-Bold.ttf", dir + "DejaVuSans-Oblique.ttf",
            dir + "DejaVuSans-BoldOblique.ttf"};
}

FontFamily::FontFamily(std::string name, FontFamilyFiles files)
    : name_(std::move(name)), files_(std::move(files)) {}

const std::string& FontFamily::path(bool bold, bool italic) const {
    if (bold && italic) return files_.boldItalic;
    if (bold) return files_.bold;
    if (italic) return files_.italic;
    return files_.regular;
}

std::string FontFamily::validate() {
    for (const std::string* file : {&files_.regular, &files_.bold, &files_.italic,
                                    &files_.boldItalic}) {
        TTF_Font* probe = TTF_OpenFont(file->c_str(), kValidationSize);
        if (!probe) {
            return fmt::format("Font file '{}' of family '{}' could not be opened: {}", *file,
                               name_, TTF_GetError());
        }
        TTF_CloseFont(probe);
    }
    return {};
}

Font* FontFamily::font(bool bold, bool italic, int pixelSize) {
    pixelSize = clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const int face = (bold ? 1 : 0) | (italic ? 2 : 0);
    const int key = face * (kMaxPixelSize + 1) + pixelSize;
    if (key == lastKey_) return last_;
    auto it = fonts_.find({face, pixelSize});
    if (it == fonts_.end()) {
        const std::string& file = path(bold, italic);
        TTF_Font* handle = TTF_OpenFont(file.c_str(), pixelSize);
        if (!handle) {
            Log::error("Font file '{}' of family '{}' could not be opened at {} px: {}", file,
                       name_, pixelSize, TTF_GetError());
            return nullptr;
        }
        it = fonts_.emplace(std::make_pair(face, pixelSize),
                            std::make_unique<Font>(handle, file, pixelSize))
                 .first;
    }
    lastKey_ = key;
    last_ = it->second.get();
    return last_;
}

FontLibrary::FontLibrary() {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::error("SDL2_ttf could not start: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    families_.clear();
    if (ready_) TTF_Quit();
}

FontLoadResult FontLibrary::loadFamily(const std::string& name, const FontFamilyFiles& files) {
    if (auto it = families_.find(name); it != families_.end()) return {it->second.get(), {}};
    if (!ready_) {
        std::string error = fmt::format("Font family '{}' not loaded: SDL2_ttf is not running",
                                        name);
        Log::error(error);
        return {nullptr, error};
    }
    auto family = std::make_unique<FontFamily>(name, files);
    if (std::string error = family->validate(); !error.empty()) {
        Log::error(error);
        return {nullptr, error};
    }
    FontFamily* result = family.get();
    families_.emplace(name, std::move(family));
    return {result, {}};
}

FontFamily* FontLibrary::family(const std::string& name) const {
    auto it = families_.find(name);
    return it == families_.end() ? nullptr : it->second.get();
}

FontFamily* FontLibrary::defaultFamily() {
    return loadFamily(kDefaultFamilyName, FontFamilyFiles::dejaVuSans()).family;
}

}  // namespace engine
