// Arbitrary bytes as an input action-set text: built or refused with an error, never a crash.
#include "engine/input/action_set.h"
#include "engine/input/input_system.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    engine::InputSystem input;
    auto result = engine::ActionSet::fromJson(input, fuzz::text(data, size), "fuzz.json");
    (void)result;
    return 0;
}
