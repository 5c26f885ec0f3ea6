// Shared fixture for the text suites: one font library with DejaVu Sans for the whole run.
#pragma once

#include <gtest/gtest.h>

#include "engine/text/font_library.h"
#include "engine/text/rich_text.h"
#include "engine/text/tag_parser.h"
#include "engine/text/text_layout.h"

namespace engine::testing {

class FontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        library_ = new FontLibrary();
        family_ = library_->defaultFamily();
    }
    static void TearDownTestSuite() {
        delete library_;
        library_ = nullptr;
        family_ = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(family_, nullptr) << "DejaVu Sans is not installed (fonts-dejavu-core)";
    }

    /// DejaVu Sans at `size` pixels in a box whose top-left is (0, 0), wrapping at `width` if set.
    static TextSettings settings(float size = 24, float width = 0) {
        TextSettings s;
        s.font = family_;
        s.fontSize = size;
        s.box = {0, -1000, width, 1000};
        s.wrap = width > 0;
        return s;
    }
    static LaidOutText lay(std::string_view text, const TextSettings& s) {
        return layoutText(parseRichText(text, s.baseStyle()), s);
    }
    static LaidOutText lay(std::string_view text) { return lay(text, settings()); }

    static inline FontLibrary* library_ = nullptr;
    static inline FontFamily* family_ = nullptr;
};

}  // namespace engine::testing
