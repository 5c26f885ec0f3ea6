// The host's frame: every engine system takes part once per frame.
#include <gtest/gtest.h>

#include "app/host.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/instance.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace {

// Runs a headless host on an empty scene and compares the sound frames its null device has taken
// with the mixer's sample rate.
TEST(HostFrameTest, AudioIsMixedOnceForEachFrameOfRealTime) {
    engine::ProcessReset::runAll();
    test::TempDataFolder data;
    app::Options options;
    options.headless = true;
    options.dataDir = data.path().string();
    options.contentDir = (testing_support::contentRoot().parent_path() / "tests/app/content").string();
    app::GameHost host(options);
    host.engine().setScene(host.engine().makeScene("Empty"));
    auto* audio = host.engine().services().get<engine::AudioSystem>();
    ASSERT_NE(audio, nullptr);
    auto* sink = dynamic_cast<engine::NullAudioDevice*>(&audio->device());
    ASSERT_NE(sink, nullptr);
    // 50 frames of 0.02 s make one second. At a rate of 48000, for example, each would mix 960,
    // and mixing twice per frame would give 96000.
    for (int i = 0; i < 50; ++i) host.frame(0.02f);
    EXPECT_EQ(sink->framesMixed(), audio->mixer().sampleRate()) << "one second of frames mixes one second";
}

}  // namespace
