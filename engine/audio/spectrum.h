// Magnitude spectra of recent output, computed with KissFFT.
#pragma once

#include <kiss_fftr.h>

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// The window applied to the samples before the transform.
enum class FftWindow { Rectangular, Blackman };

/// Turns 2·B samples into B magnitude bins. Bin k covers the frequency k · rate / (2·B).
///
/// Scaling: bins read as amplitudes. A sine of amplitude A whose frequency sits on bin k
/// (k > 0) reads A in bin k; a constant signal of value c reads |c| in bin 0. That is,
/// bin k = |X[k]| · 2 / Σw for k > 0 and |X[0]| / Σw, where X is the transform of the
/// windowed samples and Σw the window's sum, so the window changes the spread of a peak
/// (leakage) but not its height.
class SpectrumAnalyzer {
public:
    /// The smallest and largest bin counts; counts must be powers of two.
    static constexpr size_t kMinBins = 64;
    static constexpr size_t kMaxBins = 8192;

    SpectrumAnalyzer() = default;
    ~SpectrumAnalyzer();
    SpectrumAnalyzer(const SpectrumAnalyzer&) = delete;
    SpectrumAnalyzer& operator=(const SpectrumAnalyzer&) = delete;

    /// True for a power of two in kMinBins..kMaxBins.
    static bool validBinCount(size_t bins);
    /// Fills `out` with the spectrum of `samples` (2 · out.size() of them, oldest first). A
    /// bad bin count or sample count logs an error, zeroes `out` and returns false.
    bool analyze(std::span<const float> samples, FftWindow window, std::span<float> out);

private:
    void prepare(size_t fftSize, FftWindow window);

    kiss_fftr_cfg config_ = nullptr;
    size_t fftSize_ = 0;
    FftWindow window_ = FftWindow::Rectangular;
    std::vector<float> coefficients_;
    float windowSum_ = 0;
    std::vector<float> windowed_;
    std::vector<kiss_fft_cpx> spectrum_;  // fftSize/2 + 1 bins
};

}  // namespace engine
