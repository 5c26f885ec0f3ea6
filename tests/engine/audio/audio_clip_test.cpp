/*
 * Checks the contents of an AudioClip decoded from WAV bytes, built from raw samples, or generated
 * as a tone or noise. A factory that refuses its input returns an empty pointer and logs one error
 * with the clip's name, so the failure tests pair a false result with a LogCapture count. Samples
 * are read back as floats by frame and channel, where a frame holds one value for each channel. No
 * mixer or device takes part.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace {

using engine::AudioClip;
using engine::LogCapture;
using engine::LogLevel;

// A PCM WAV file in memory: 16-bit little-endian samples, interleaved.
std::vector<uint8_t> wavBytes(int channels, int rate, const std::vector<int16_t>& samples) {
    std::vector<uint8_t> b;
    auto text = [&](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(t[i]));
    };
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    };
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    text("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36, and the samples come on top.
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);
    u16(uint16_t(channels));
    u32(uint32_t(rate));
    u32(uint32_t(rate * channels * 2));
    u16(uint16_t(channels * 2));
    u16(16);
    text("data");
    u32(dataBytes);
    for (int16_t s : samples) u16(uint16_t(s));
    return b;
}

TEST(AudioClip, DecodesWavToFloatAtItsOwnRateAndChannels) {
    // Six values on two channels make three frames. Taken over 32768, 16384 is 0.5 and 32767 is
    // 0.99997, so the checks below need their 1e-4 tolerance.
    auto bytes = wavBytes(2, 22050, {16384, -16384, 0, 32767, -32768, 8192});
    auto clip = AudioClip::decodeWav(bytes, "door.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), 3);
    EXPECT_DOUBLE_EQ(clip->length(), 3.0 / 22050);
    EXPECT_NEAR(clip->sample(0, 0), 0.5f, 1e-4f);
    EXPECT_NEAR(clip->sample(0, 1), -0.5f, 1e-4f);
    EXPECT_NEAR(clip->sample(1, 1), 1.0f, 1e-4f);
    EXPECT_NEAR(clip->sample(2, 0), -1.0f, 1e-4f);
    EXPECT_NEAR(clip->sample(2, 1), 0.25f, 1e-4f);
    EXPECT_EQ(clip->sample(3, 0), 0.0f) << "past the end reads silence";
}

TEST(AudioClip, MissingOrUndecodableFileIsAnErrorNamingIt) {
    LogCapture log;
    EXPECT_FALSE(AudioClip::loadWav("content/sounds/no_such_sound.wav"));
    EXPECT_EQ(log.count(LogLevel::Error, "content/sounds/no_such_sound.wav"), 1);

    const char garbage[] = "RIFF....WAVEjunk that is not a sound";
    // The text has RIFF and WAVE where a WAV header has them, so a decoder that matched only those
    // tags would accept it.
    std::vector<uint8_t> bytes(garbage, garbage + sizeof garbage);
    EXPECT_FALSE(AudioClip::decodeWav(bytes, "broken.wav"));
    EXPECT_EQ(log.count(LogLevel::Error, "broken.wav"), 1);
}

TEST(AudioClip, BadShapesAreRefusedWithTheClipName) {
    struct Case {
        const char* name;
        int channels;
        int rate;
        size_t samples;
    };
    // Each case breaks one rule and keeps the others; in the torn frame, 3 samples over 2 channels
    // would make one and a half frames.
    const Case cases[] = {
        {"no channels", 0, 48000, 4}, {"rate too low", 1, 10, 4},  {"rate too high", 1, 1000000, 4},
        {"no samples", 1, 48000, 0},  {"torn frame", 2, 48000, 3},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(
            AudioClip::fromSamples(c.name, c.channels, c.rate, std::vector<float>(c.samples, 0.1f)))
            << c.name;
        EXPECT_EQ(log.count(LogLevel::Error, c.name), 1) << c.name;
    }
}

TEST(AudioClip, NonFiniteSamplesBecomeSilence) {
    const float inf = std::numeric_limits<float>::infinity();
    auto clip = AudioClip::fromSamples("bad", 1, 8000, {0.25f, std::nanf(""), inf, -inf});
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sample(0, 0), 0.25f);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(clip->sample(i, 0), 0.0f) << i;
}

TEST(AudioClip, GeneratedTonesHaveTheirShapeLengthAndAmplitude) {
    struct Case {
        engine::Waveform shape;
        int frame;  // at 8000 Hz, a 2000 Hz tone repeats every 4 frames
        float value;
    };
    const Case cases[] = {
        {engine::Waveform::Sine, 1, 0.5f},      {engine::Waveform::Sine, 3, -0.5f},
        {engine::Waveform::Square, 1, 0.5f},    {engine::Waveform::Square, 2, -0.5f},
        {engine::Waveform::Triangle, 2, 0.5f},  {engine::Waveform::Triangle, 0, -0.5f},
        {engine::Waveform::Sawtooth, 0, -0.5f}, {engine::Waveform::Sawtooth, 2, 0.0f},
    };
    for (const Case& c : cases) {
        auto clip = AudioClip::tone("tone", c.shape, 2000.0f, 0.5f, 8000, 0.5f);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->samples(), 4000);
        EXPECT_EQ(clip->channels(), 1);
        // 400 frames are exactly 100 periods of 4, so frame 400 + n has the phase of frame n. The
        // sawtooth climbs from -0.5 at the start of a period and so crosses 0 at frame 2.
        EXPECT_NEAR(clip->sample(c.frame + 400, 0), c.value, 1e-4f)
            << int(c.shape) << " frame " << c.frame;
    }
}

TEST(AudioClip, NoiseIsBoundedAndReproducibleForASeed) {
    // Each clip gets its own generator with the same seed; drawing both from one generator would
    // continue its sequence and give different noise.
    engine::Random a(7), b(7);
    auto first = AudioClip::noise("hiss", 0.1f, a, 8000, 0.3f);
    auto second = AudioClip::noise("hiss", 0.1f, b, 8000, 0.3f);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->samples(), 800);
    float peak = 0;
    for (size_t i = 0; i < first->data().size(); ++i) {
        EXPECT_EQ(first->data()[i], second->data()[i]);
        peak = std::max(peak, std::fabs(first->data()[i]));
    }
    EXPECT_LE(peak, 0.3f);
    EXPECT_GT(peak, 0.2f) << "the noise should use most of its range";
}

}  // namespace
