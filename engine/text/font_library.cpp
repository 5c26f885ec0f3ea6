/*
 * Finds font files, opens them through SDL2_ttf and shares the results by family name and by style
 * and size. FontLibrary checks a family's files before storing it; FontFamily then opens a face
 * the first time a style and size is asked for, choosing a file and any synthetic style through
 * source(). Returned pointers are borrowed: families belong to the library and fonts to their
 * family.
 */
#include "engine/text/font_library.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>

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
    FontFamilyFiles files{dir + "DejaVuSans.ttf", dir + "DejaVuSans-Bold.ttf",
                          dir + "DejaVuSans-Oblique.ttf", dir + "DejaVuSans-BoldOblique.ttf"};
    // The slanted faces come in a separate package (fonts-dejavu-extra); without them the
    // upright faces are slanted by SDL2_ttf.
    for (std::string* slanted : {&files.italic, &files.boldItalic}) {
        // An empty path makes source() fall back to an upright file.
        if (!std::filesystem::exists(*slanted)) slanted->clear();
    }
    return files;
}

FontFamily::FontFamily(std::string name, FontFamilyFiles files)
    : name_(std::move(name)), files_(std::move(files)) {}

FontFamily::Source FontFamily::source(bool bold, bool italic) const {
    if (bold && italic && !files_.boldItalic.empty()) return {&files_.boldItalic, 0};
    if (italic && !bold && !files_.italic.empty()) return {&files_.italic, 0};
    // From here the slant, if wanted, is synthetic. Bold italic without its own file takes the
    // bold file plus a slant, not the italic file plus thickening; with no bold file either, the
    // regular file gets both styles.
    int style = italic ? TTF_STYLE_ITALIC : 0;
    if (bold && !files_.bold.empty()) return {&files_.bold, style};
    if (bold) style |= TTF_STYLE_BOLD;
    return {&files_.regular, style};
}

std::string FontFamily::validate() {
    if (files_.regular.empty())
        return fmt::format("Font family '{}' has no regular font file", name_);
    for (const std::string* file :
         {&files_.regular, &files_.bold, &files_.italic, &files_.boldItalic}) {
        if (file->empty()) continue;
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
    // Sizes stop at 512, so a stride of 513 keeps keys distinct: bold italic at 24 px gives 3 *
    // 513 + 24 = 1563. The smallest key is 1, so the initial -1 never matches.
    const int key = face * (kMaxPixelSize + 1) + pixelSize;
    if (key == lastKey_) return last_;
    auto it = fonts_.find({face, pixelSize});
    if (it == fonts_.end()) {
        const Source src = source(bold, italic);
        TTF_Font* handle = TTF_OpenFont(src.file->c_str(), pixelSize);
        if (!handle) {
            Log::error("Font file '{}' of family '{}' could not be opened at {} px: {}", *src.file,
                       name_, pixelSize, TTF_GetError());
            // Nothing is cached on failure, so the next request tries the file again.
            return nullptr;
        }
        // Set before the Font is built, so that its measurements and cached glyphs all belong to
        // the styled face.
        if (src.style) TTF_SetFontStyle(handle, src.style);
        it = fonts_
                 .emplace(std::make_pair(face, pixelSize),
                          std::make_unique<Font>(handle, *src.file, pixelSize))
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
    // Families close their fonts as they go, which must happen before TTF_Quit; left to member
    // destruction, it would happen after.
    families_.clear();
    if (ready_) TTF_Quit();
}

FontLoadResult FontLibrary::loadFamily(const std::string& name, const FontFamilyFiles& files) {
    // For a known name, `files` is ignored.
    if (auto it = families_.find(name); it != families_.end()) return {it->second.get(), {}};
    if (!ready_) {
        std::string error =
            fmt::format("Font family '{}' not loaded: SDL2_ttf is not running", name);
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
    // Texts ask for it every frame: finding its files is done once.
    if (!defaultTried_) {
        defaultTried_ = true;
        // A family already loaded under the default name is used in place of the system files.
        default_ = family(kDefaultFamilyName);
        if (!default_) default_ = loadFamily(kDefaultFamilyName, FontFamilyFiles::dejaVuSans()).family;
    }
    return default_;
}

}  // namespace engine
