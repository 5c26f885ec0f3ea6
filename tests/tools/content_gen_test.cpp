// The generated art and sounds: content/ holds exactly what the generator makes (run
// `cmake --build build --target regenerate_content` after changing it), and every sheet slices.
#include "tools/content_gen/content_gen.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/render/sprite_sheet.h"
#include "tests/support/test_world.h"

namespace {

// Compares the bytes in memory with the files on disk, so a change to any drawing or sound code
// fails here until the content is regenerated.
TEST(ContentGenTest, TheCommittedFilesAreWhatTheGeneratorMakesByteForByte) {
    const auto files = content_gen::generateContent();
    ASSERT_FALSE(files.empty());
    std::set<std::string> paths;
    for (const auto& f : files) {
        EXPECT_FALSE(f.bytes.empty()) << f.path;
        // The set refuses a path it already holds. Two files with one path would overwrite each
        // other on writing, whichever came last winning.
        EXPECT_TRUE(paths.insert(f.path).second) << "generated twice: " << f.path;
    }
    for (const auto& path : content_gen::staleFiles(testing_support::contentRoot(), files))
        ADD_FAILURE() << "content/" << path
                      << " differs from the generator's output; run the regenerate_content target";
    EXPECT_EQ(content_gen::generateContent().size(), files.size())
        << "a second run makes the same set";
}

TEST(ContentGenTest, EverySheetSlicesCleanlyAndEverySoundDecodes) {
    // Has to exist before the first load below, because the last check counts the warnings and
    // errors logged while it is alive.
    engine::LogCapture log;
    int sheets = 0, sounds = 0;
    for (const auto& f : content_gen::generateContent()) {
        // Loads the file on disk, not the bytes in memory, since both loaders take a path.
        const std::string file = (testing_support::contentRoot() / f.path).string();
        if (f.path.ends_with(".png")) {
            auto sheet = engine::loadSpriteSheet(file);
            // An ASSERT, as the next line dereferences the loaded value.
            ASSERT_TRUE(sheet) << sheet.error;
            EXPECT_FALSE(sheet.value->sprites.empty()) << f.path;
            ++sheets;
        } else if (f.path.ends_with(".wav")) {
            auto clip = engine::AudioClip::loadWav(file);
            ASSERT_NE(clip, nullptr) << f.path;
            EXPECT_GT(clip->length(), 0.1) << f.path;
            ++sounds;
        }
    }
    // Without these two counts, a list holding no .png or .wav paths would pass with nothing
    // checked.
    EXPECT_GT(sheets, 0);
    EXPECT_GT(sounds, 0);
    EXPECT_EQ(log.count(engine::LogLevel::Warning) + log.count(engine::LogLevel::Error), 0)
        << (log.lines().empty() ? "" : log.lines().front().text);
}

}  // namespace
