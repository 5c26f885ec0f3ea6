// Font families (regular, bold, italic, bold italic files) loaded through SDL2_ttf, by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/text/font.h"

namespace engine {

/// The files of a family. The same file may serve several faces. Only `regular` is required:
/// a face left empty is made from the nearest given one by SDL2_ttf's synthetic bold or slant.
struct FontFamilyFiles {
    std::string regular, bold, italic, boldItalic;
    /// DejaVu Sans from the system's font folder (Latin and Cyrillic); the slanted files are
    /// left empty when they are not installed.
    static FontFamilyFiles dejaVuSans();
};

/// A family's faces, opened at each pixel size on first use. Owned by a FontLibrary.
class FontFamily {
public:
    FontFamily(std::string name, FontFamilyFiles files);
    FontFamily(const FontFamily&) = delete;
    FontFamily& operator=(const FontFamily&) = delete;

    const std::string& name() const { return name_; }
    const FontFamilyFiles& files() const { return files_; }

    /// The face for the style at a pixel size (clamped to 1..512), opened on first use and
    /// kept at a fixed address for the family's life. Null only if the file became unreadable
    /// after the family was loaded (logged).
    Font* font(bool bold, bool italic, int pixelSize);

    /// Opens every given file once to prove it is a font; the error names the first bad one.
    std::string validate();

private:
    /// The file a face is read from and the synthetic style SDL2_ttf adds to it.
    struct Source {
        const std::string* file;
        int style;
    };
    Source source(bool bold, bool italic) const;

    std::string name_;
    FontFamilyFiles files_;
    std::map<std::pair<int, int>, std::unique_ptr<Font>> fonts_;  // (face, size) -> font
    // The last face handed out, because consecutive characters nearly always share it.
    int lastKey_ = -1;
    Font* last_ = nullptr;
};

/// What loadFamily returns: the family, or an error naming the file that failed.
struct FontLoadResult {
    FontFamily* family = nullptr;
    std::string error;
    explicit operator bool() const { return family != nullptr; }
};

/// Owns SDL2_ttf's initialisation and every loaded family; outlives the texts using them.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Loads a family under a name (replacing none: a name already loaded returns that family).
    /// A missing or unreadable file is logged and returned as an error naming it.
    FontLoadResult loadFamily(const std::string& name, const FontFamilyFiles& files);
    /// A family loaded before, or null.
    FontFamily* family(const std::string& name) const;
    /// The "DejaVu Sans" family, loaded on first use; null (logged once) when its files are
    /// missing. Later calls touch no files.
    FontFamily* defaultFamily();

    static constexpr const char* kDefaultFamilyName = "DejaVu Sans";

private:
    std::map<std::string, std::unique_ptr<FontFamily>> families_;
    bool ready_ = false;
    bool defaultTried_ = false;
    FontFamily* default_ = nullptr;
};

}  // namespace engine
