/*
 * Multiplies a block of samples by a window, runs a real FFT and scales the magnitudes to
 * amplitudes. The FFT plan, window table and work buffers are kept between calls and rebuilt only
 * when the size or window changes, so calls on one analyzer must not overlap.
 */
#include "engine/audio/spectrum.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"

namespace engine {

SpectrumAnalyzer::~SpectrumAnalyzer() {
    if (config_) kiss_fftr_free(config_);
}

bool SpectrumAnalyzer::validBinCount(size_t bins) {
    // The lower bound also rejects 0, which would pass the bit test. For 96, 96 & 95 is 64, so it
    // is refused.
    return bins >= kMinBins && bins <= kMaxBins && (bins & (bins - 1)) == 0;
}

void SpectrumAnalyzer::prepare(size_t fftSize, FftWindow window) {
    if (fftSize != fftSize_) {
        if (config_) kiss_fftr_free(config_);
        config_ = kiss_fftr_alloc(int(fftSize), 0, nullptr, nullptr);
        fftSize_ = fftSize;
        windowed_.assign(fftSize, 0.0f);
        spectrum_.assign(fftSize / 2 + 1, kiss_fft_cpx{0.0f, 0.0f});
        // Forces a new table below; with an unchanged window, the early return would otherwise
        // keep coefficients of the old length.
        coefficients_.clear();
    }
    if (!coefficients_.empty() && window == window_) return;
    window_ = window;
    coefficients_.resize(fftSize);
    const double last = double(fftSize - 1);
    constexpr double kTwoPi = 6.283185307179586476925;
    double sum = 0;
    for (size_t n = 0; n < fftSize; ++n) {
        double w = 1.0;
        if (window == FftWindow::Blackman)
            w = 0.42 - 0.5 * std::cos(kTwoPi * n / last) + 0.08 * std::cos(2 * kTwoPi * n / last);
        coefficients_[n] = float(w);
        sum += w;
    }
    windowSum_ = float(sum);
}

bool SpectrumAnalyzer::analyze(std::span<const float> samples, FftWindow window,
                               std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    if (!validBinCount(out.size())) {
        Log::error("Spectrum of {} bins refused: the count must be a power of two in {}..{}",
                   out.size(), kMinBins, kMaxBins);
        return false;
    }
    if (samples.size() != out.size() * 2) {
        Log::error("Spectrum of {} bins needs {} samples, got {}", out.size(), out.size() * 2,
                   samples.size());
        return false;
    }
    prepare(samples.size(), window);
    for (size_t n = 0; n < fftSize_; ++n) windowed_[n] = samples[n] * coefficients_[n];
    kiss_fftr(config_, windowed_.data(), spectrum_.data());
    const kiss_fft_cpx* freq = spectrum_.data();
    const float dcScale = 1.0f / windowSum_;
    // A sine's energy is split between positive and negative frequencies, hence the 2. With 128
    // rectangular samples, amplitude A gives a magnitude of 64A, and 64A * 2 / 128 = A. Bin 0 has
    // no mirror half.
    const float scale = 2.0f / windowSum_;
    for (size_t k = 0; k < out.size(); ++k) {
        float magnitude = std::sqrt(freq[k].r * freq[k].r + freq[k].i * freq[k].i);
        out[k] = magnitude * (k == 0 ? dcScale : scale);
    }
    return true;
}

}  // namespace engine
