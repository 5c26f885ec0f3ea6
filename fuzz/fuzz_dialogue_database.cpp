// Arbitrary bytes as a dialogue database.
#include "dialogue/database.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    auto result = dialogue::parseDatabase(fuzz::text(data, size), "fuzz.json");
    (void)result;
    return 0;
}
