/*
 * Checks the magnitudes a spectrum analyzer reports for signals whose answer is known beforehand.
 * The direct tests hand it 2 * kBins generated samples for kBins bins, so a tone's frequency can
 * be written as a bin number and its peak looked up there. The last test takes the longer path: a
 * stereo clip played through a mixer group on a null device that the test advances by hand, with
 * the player recording what it plays for later requests. Log captures count the refusals.
 */
#include "engine/audio/spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/mixer.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"

namespace {

using engine::AudioClip;
using engine::AudioPlayer;
using engine::FftWindow;
using engine::Mixer;
using engine::NullAudioDevice;
using engine::SpectrumAnalyzer;

constexpr int kRate = 48000;
constexpr int kBins = 256;
// A block of 512 samples gives 256 bins up to half the sample rate. A tone at a whole multiple of
// this width completes whole cycles in the block.
constexpr double kBinHz = double(kRate) / (2 * kBins);  // 93.75 Hz

// The phase comes from the sample index in double rather than from a running sum, so rounding does
// not build up over the 48000 samples used further down.
std::vector<float> sine(double hz, float amplitude, size_t count) {
    std::vector<float> s(count);
    for (size_t n = 0; n < count; ++n)
        s[n] = amplitude * float(std::sin(2 * 3.14159265358979323846 * hz * n / kRate));
    return s;
}

// Equal maxima give the lowest index, so an all-zero spectrum reads as bin 0.
size_t peakBin(const std::vector<float>& bins) {
    return size_t(std::max_element(bins.begin(), bins.end()) - bins.begin());
}

TEST(Spectrum, SinePeaksInItsBinWithTheDocumentedHeight) {
    struct Case {
        const char* name;
        FftWindow window;
        double bin;  // the sine's frequency in bins
        size_t peak;
        // On a bin this is the sine's amplitude. Between bins the peak drops: 0.3 bins off, the
        // rectangular window keeps sin(0.3 pi) / (0.3 pi) = 0.86 of 0.5, about 0.43, while the
        // wider Blackman lobe loses less.
        float height;
        float tolerance;
    };
    const Case cases[] = {
        {"rectangular, on a bin", FftWindow::Rectangular, 10.0, 10, 0.5f, 1e-3f},
        {"Blackman, on a bin", FftWindow::Blackman, 10.0, 10, 0.5f, 1e-3f},
        {"Blackman, high bin", FftWindow::Blackman, 200.0, 200, 0.5f, 1e-3f},
        {"rectangular, between bins", FftWindow::Rectangular, 40.3, 40, 0.43f, 0.03f},
        {"Blackman, between bins", FftWindow::Blackman, 40.3, 40, 0.47f, 0.03f},
    };
    SpectrumAnalyzer analyzer;
    for (const Case& c : cases) {
        std::vector<float> bins(kBins);
        ASSERT_TRUE(analyzer.analyze(sine(c.bin * kBinHz, 0.5f, 2 * kBins), c.window, bins));
        EXPECT_EQ(peakBin(bins), c.peak) << c.name;
        EXPECT_NEAR(bins[c.peak], c.height, c.tolerance) << c.name;
    }
}

TEST(Spectrum, BlackmanWindowKeepsLeakageAwayFromFarBins) {
    // A sine between bins leaks across the whole spectrum without a window; the Blackman
    // window confines it to a few bins around the peak.
    SpectrumAnalyzer analyzer;
    std::vector<float> rect(kBins), blackman(kBins);
    // At 20.5 cycles per block the sine ends half a cycle out of step, which makes the leakage
    // strong.
    auto signal = sine(20.5 * kBinHz, 0.5f, 2 * kBins);
    analyzer.analyze(signal, FftWindow::Rectangular, rect);
    analyzer.analyze(signal, FftWindow::Blackman, blackman);
    for (size_t far : {40u, 60u, 80u}) {
        EXPECT_GT(rect[far], 1e-3f) << far;
        EXPECT_LT(blackman[far], 1e-4f) << far;
    }
}

TEST(Spectrum, ConstantReadsItsValueInBinZero) {
    SpectrumAnalyzer analyzer;
    std::vector<float> bins(kBins);
    // The negative input shows that bins hold magnitudes. A sine shares its energy with a mirrored
    // negative frequency, but a constant does not, so bin 0 must not be doubled as the others are.
    analyzer.analyze(std::vector<float>(2 * kBins, -0.25f), FftWindow::Blackman, bins);
    EXPECT_NEAR(bins[0], 0.25f, 1e-5f);
    EXPECT_LT(bins[5], 1e-4f) << "beyond the window's main lobe";
}

TEST(Spectrum, BadBinCountsAreRefused) {
    engine::LogCapture log;
    SpectrumAnalyzer analyzer;
    // 100 is no power of two; 32 and 16384 are, so the size is bounded on both sides too. The
    // input length matches each count, leaving the count as the reason to refuse.
    for (size_t bins : {size_t(0), size_t(32), size_t(100), size_t(16384)}) {
        // Starting from ones makes it visible that a refused call clears the output.
        std::vector<float> out(bins, 1.0f);
        EXPECT_FALSE(analyzer.analyze(std::vector<float>(bins * 2), FftWindow::Blackman, out));
        for (float v : out) EXPECT_EQ(v, 0.0f);
    }
    // Here the bin count is good but 10 samples stand in for the 512 needed; this is the fifth
    // error after the loop's four.
    std::vector<float> out(kBins);
    EXPECT_FALSE(analyzer.analyze(std::vector<float>(10), FftWindow::Blackman, out));
    EXPECT_EQ(log.count(engine::LogLevel::Error, "Spectrum"), 5);
}

TEST(SourceSpectrum, ReadsTheChosenChannelOfWhatTheSourcePlays) {
    // Left: a 937.5 Hz sine (bin 10) at 0.5; right: a 4687.5 Hz sine (bin 50) at 0.2.
    std::vector<float> stereo;
    auto left = sine(10 * kBinHz, 0.5f, kRate);
    auto right = sine(50 * kBinHz, 0.2f, kRate);
    for (int i = 0; i < kRate; ++i) {
        stereo.push_back(left[size_t(i)]);
        stereo.push_back(right[size_t(i)]);
    }
    Mixer mixer(kRate);
    mixer.addGroup("Music", "Master", -20.0f);
    NullAudioDevice device(mixer);
    AudioPlayer music(mixer, "music");
    music.setOutputGroup("Music");
    music.setClip(AudioClip::fromSamples("song", 2, kRate, stereo));
    music.setLoop(true);
    music.setVolume(0.5f);
    music.play();

    std::vector<float> bins(kBins);
    // The first request starts the recording, so it succeeds with zeros and has to come before the
    // device advances.
    EXPECT_TRUE(music.spectrum(bins, 0, FftWindow::Blackman));
    EXPECT_EQ(*std::max_element(bins.begin(), bins.end()), 0.0f) << "recording starts now";
    // 0.1 s is 4800 frames, enough for 256 bins (512 frames) and for 1024 bins (2048 frames).
    device.advance(0.1);

    ASSERT_TRUE(music.spectrum(bins, 0, FftWindow::Blackman));
    EXPECT_EQ(peakBin(bins), 10u);
    // The clip's 0.5 times the volume 0.5 gives 0.25; the group's -20 level must not show. The
    // right channel likewise gives 0.2 * 0.5 = 0.1.
    EXPECT_NEAR(bins[10], 0.25f, 1e-3f) << "after the source's volume, before its group";
    ASSERT_TRUE(music.spectrum(bins, 1, FftWindow::Blackman));
    EXPECT_EQ(peakBin(bins), 50u);
    EXPECT_NEAR(bins[50], 0.1f, 1e-3f);

    // A larger request grows the record; what it holds already stays.
    std::vector<float> fine(1024);
    ASSERT_TRUE(music.spectrum(fine, 0, FftWindow::Blackman));
    device.advance(0.1);
    ASSERT_TRUE(music.spectrum(fine, 0, FftWindow::Blackman));
    // With 1024 bins each is 23.4375 Hz wide, so the same 937.5 Hz tone moves from bin 10 to bin
    // 40.
    EXPECT_EQ(peakBin(fine), 40u);
    ASSERT_TRUE(music.spectrum(bins, 0, FftWindow::Blackman));
    EXPECT_EQ(peakBin(bins), 10u);

    music.stop();
    // The record has to run on after the stop so that silence replaces the old tone.
    device.advance(0.1);
    music.spectrum(bins, 0, FftWindow::Blackman);
    EXPECT_EQ(*std::max_element(bins.begin(), bins.end()), 0.0f) << "silence after a stop";

    // Channel 2 does not exist in a stereo clip and 300 is no power of two; each gives one warning
    // naming the player.
    engine::LogCapture log;
    EXPECT_FALSE(music.spectrum(bins, 2, FftWindow::Blackman));
    std::vector<float> odd(300);
    EXPECT_FALSE(music.spectrum(odd, 0, FftWindow::Blackman));
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "\"music\""), 2);
}

}  // namespace
