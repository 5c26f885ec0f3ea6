// One main for every suite: quiet standard-error logging so failures stand out.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::Log::setStderrEnabled(false);
    int result = RUN_ALL_TESTS();
    // SDL keeps process-wide state (hints, subsystem bookkeeping) until SDL_Quit.
    SDL_Quit();
    return result;
}
