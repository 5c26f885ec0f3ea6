// Arbitrary bytes as the stored story-flag text.
#include "fuzz/fuzz_input.h"
#include "game/shared/variable_list_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    auto stored = game::variableListFromJson(fuzz::text(data, size));
    (void)stored;
    return 0;
}
