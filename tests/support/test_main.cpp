// One main for every suite: quiet standard-error logging so failures stand out.
#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::Log::setStderrEnabled(false);
    return RUN_ALL_TESTS();
}
