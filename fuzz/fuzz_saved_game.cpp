// Arbitrary bytes as a saved game.
#include "dialogue/saved_game.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    auto result = dialogue::parseSavedGame(fuzz::text(data, size), "fuzz.json");
    // What was read must write back.
    if (result.game) (void)dialogue::savedGameText(*result.game);
    return 0;
}
