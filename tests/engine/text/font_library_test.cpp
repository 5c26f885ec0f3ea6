/*
 * Loads font families and asks them for sized faces, checking both the failures and the fonts that
 * come back. Each test builds its own library, so a family loaded by one is unknown to the next. A
 * load returns a result that converts to true or false and carries the family or an error text,
 * and the family then hands out fonts by bold flag, italic flag and pixel size.
 */
#include "engine/text/font_library.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace {

using engine::FontFamilyFiles;
using engine::FontLibrary;

TEST(FontLibrary, MissingOrBrokenFontFileIsAnErrorNamingIt) {
    // The stream below is a temporary, closed at the end of its statement, so the text is on disk
    // before the library opens the file.
    const auto notFont = std::filesystem::temp_directory_path() / "adventure_not_a_font.ttf";
    { std::ofstream(notFont) << "this is not a font"; }
    FontFamilyFiles good = FontFamilyFiles::dejaVuSans();
    struct Case {
        const char* name;
        FontFamilyFiles files;
        std::string badFile;
    };
    // Each copy spoils one path of a complete family. A bold or italic path that is given but
    // cannot be loaded fails the whole family, while a path left unset is made from the regular
    // file.
    FontFamilyFiles missingRegular = good, missingBold = good, brokenItalic = good;
    missingRegular.regular = "/nonexistent/fonts/Regular.ttf";
    missingBold.bold = "/nonexistent/fonts/Bold.ttf";
    brokenItalic.italic = notFont.string();
    const Case cases[] = {
        {"missing regular", missingRegular, missingRegular.regular},
        {"missing bold", missingBold, missingBold.bold},
        {"not a font", brokenItalic, brokenItalic.italic},
    };
    FontLibrary library;
    for (const auto& c : cases) {
        // A new capture per case, so an error logged for an earlier case cannot satisfy this one.
        engine::LogCapture log;
        const auto result = library.loadFamily(c.name, c.files);
        EXPECT_FALSE(result) << c.name;
        EXPECT_NE(result.error.find("Font file '" + c.badFile + "'"), std::string::npos)
            << c.name << ": " << result.error;
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, result.error)) << c.name;
        // A failed load must not leave a partly built family registered under its name.
        EXPECT_EQ(library.family(c.name), nullptr) << c.name;
    }
    std::filesystem::remove(notFont);
}

TEST(FontLibrary, DejaVuFacesLoadAndDiffer) {
    FontLibrary library;
    engine::FontFamily* family = library.defaultFamily();
    ASSERT_NE(family, nullptr) << "DejaVu Sans is not installed (fonts-dejavu-core)";
    EXPECT_EQ(library.family("DejaVu Sans"), family);
    EXPECT_EQ(library.defaultFamily(), family);  // loaded once
    engine::Font* regular = family->font(false, false, 24);
    engine::Font* bold = family->font(true, false, 24);
    engine::Font* italic = family->font(false, true, 24);
    ASSERT_TRUE(regular && bold && italic);
    EXPECT_NE(regular, bold);
    EXPECT_EQ(family->font(false, false, 24), regular);  // cached
    EXPECT_GT(bold->glyph('m').advance, regular->glyph('m').advance);
    EXPECT_NE(italic->path(), regular->path());
    EXPECT_TRUE(regular->glyph(U'Ж').provided);
    // Sizes are clamped rather than refused.
    EXPECT_EQ(family->font(false, false, 0)->pixelSize(), 1);
    // The size is held to 1 through 512: 0 becomes 1 and 100000 becomes 512.
    EXPECT_EQ(family->font(false, false, 100000)->pixelSize(), 512);
}

TEST(FontLibrary, FacesWithoutFilesAreMadeFromTheRegularOne) {
    FontLibrary library;
    FontFamilyFiles files;
    // Only the regular path is set, so the bold and italic faces below must report that same path.
    files.regular = FontFamilyFiles::dejaVuSans().regular;
    const auto result = library.loadFamily("Plain only", files);
    ASSERT_TRUE(result) << result.error;
    engine::Font* regular = result.family->font(false, false, 24);
    engine::Font* bold = result.family->font(true, false, 24);
    engine::Font* italic = result.family->font(false, true, 24);
    ASSERT_TRUE(regular && bold && italic);
    EXPECT_EQ(bold->path(), files.regular);
    EXPECT_EQ(italic->path(), files.regular);
    EXPECT_GT(bold->glyph('m').advance, regular->glyph('m').advance);  // synthetic bold is wider
    EXPECT_TRUE(italic->glyph(U'Ж').provided);

    engine::LogCapture log;
    const auto none = library.loadFamily("No regular", FontFamilyFiles{});
    EXPECT_FALSE(none);
    EXPECT_EQ(none.error, "Font family 'No regular' has no regular font file");
}

}  // namespace
