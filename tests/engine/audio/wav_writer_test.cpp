/*
 * Checks that a clip keeps its channels, rate and samples through WAV encoding and decoding, and
 * that the bytes depend on the sound rather than on the clip's name.
 */
#include "engine/audio/wav_writer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::AudioClip;

TEST(WavWriter, AClipWrittenAndDecodedAgainKeepsItsShapeAndSamples) {
    struct Case {
        const char* name;
        int channels;
        int rate;
        std::vector<float> samples;
    } cases[] = {
        {"mono", 1, 22050, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f}},
        {"stereo", 2, 48000, {0.25f, -0.25f, 0.75f, -0.75f}},
        {"out of range is clamped", 1, 8000, {3.0f, -7.0f}},
    };
    for (const Case& c : cases) {
        auto clip = AudioClip::fromSamples(c.name, c.channels, c.rate, c.samples);
        ASSERT_NE(clip, nullptr) << c.name;
        std::vector<uint8_t> bytes = engine::encodeWav(*clip);
        // A 44-byte header is followed by two bytes per sample, so the five mono samples give 54
        // bytes.
        ASSERT_EQ(bytes.size(), 44 + c.samples.size() * 2) << c.name;
        auto back = AudioClip::decodeWav(bytes, c.name);
        ASSERT_NE(back, nullptr) << c.name;
        EXPECT_EQ(back->channels(), c.channels) << c.name;
        EXPECT_EQ(back->frequency(), c.rate) << c.name;
        ASSERT_EQ(back->data().size(), c.samples.size()) << c.name;
        for (size_t i = 0; i < c.samples.size(); ++i) {
            // The encoder limits samples to -1..1, so 3 comes back as 1 and -7 as -1.
            float want = std::fmax(-1.0f, std::fmin(1.0f, c.samples[i]));
            // One 16-bit step is 1/32768; two are allowed because full scale +1 has no exact
            // 16-bit value.
            EXPECT_NEAR(back->data()[i], want, 1.0f / 16384) << c.name << " sample " << i;
        }
    }
}

TEST(WavWriter, TheSameToneGivesTheSameBytes) {
    auto a = AudioClip::tone("a", engine::Waveform::Triangle, 440, 0.1f, 22050);
    // Only the name differs from the first clip, so equal bytes show that it is not written out.
    auto b = AudioClip::tone("b", engine::Waveform::Triangle, 440, 0.1f, 22050);
    EXPECT_EQ(engine::encodeWav(*a), engine::encodeWav(*b));
    auto c = AudioClip::tone("c", engine::Waveform::Triangle, 441, 0.1f, 22050);
    EXPECT_NE(engine::encodeWav(*a), engine::encodeWav(*c));
}

}  // namespace
