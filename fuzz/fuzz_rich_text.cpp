// Arbitrary bytes as rich text with tags.
#include "engine/text/tag_parser.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    auto parsed = engine::parseRichText(fuzz::text(data, size), engine::TextStyle{});
    (void)parsed;
    return 0;
}
