// Arbitrary bytes as a teleport's "x,y" text.
#include "fuzz/fuzz_input.h"
#include "game/world/teleport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    std::string error;
    auto point = game::Teleport::parsePoint(fuzz::text(data, size), &error);
    (void)point;
    return 0;
}
