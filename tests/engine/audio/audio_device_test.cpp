#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_player.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sdl_audio_device.h"

namespace {

using engine::AudioClip;
using engine::AudioPlayer;
using engine::Mixer;

TEST(AudioDevice, HeadlessUsesTheNullSink) {
    Mixer mixer;
    auto device = engine::openAudioDevice(mixer, true);
    ASSERT_TRUE(device);
    EXPECT_STREQ(device->kind(), "null");
    EXPECT_EQ(device->sampleRate(), 48000);
}

TEST(AudioDevice, SdlCallbackPullsFromTheSameMixer) {
    // The dummy driver runs a real SDL audio thread without sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    AudioPlayer player(mixer, "music");
    player.setClip(AudioClip::tone("hum", engine::Waveform::Sine, 110.0f, 30.0f, 48000, 0.1f));
    player.setLoop(true);
    {
        auto device = engine::SdlAudioDevice::open(mixer);
        ASSERT_TRUE(device) << SDL_GetError();
        EXPECT_STREQ(device->kind(), "sdl");
        player.play();
        // SDL's thread mixes while this thread keeps changing the source under the lock.
        const Uint32 start = SDL_GetTicks();
        while (player.timeSamples() < 4096 && SDL_GetTicks() - start < 5000) {
            player.setVolume(player.volume() > 0.5f ? 0.25f : 0.75f);
            device->advance(0.001);
            SDL_Delay(1);
        }
        EXPECT_GE(player.timeSamples(), 4096) << "the callback never advanced the source";
    }
    // Closed: the mixer is the main thread's alone again.
    const int64_t held = player.timeSamples();
    SDL_Delay(50);
    EXPECT_EQ(player.timeSamples(), held);
}

}  // namespace
