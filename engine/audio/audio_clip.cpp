/*
 * Builds AudioClip objects from WAV files, WAV bytes in memory or computed waveforms. The two WAV
 * entry points open an SDL stream and leave the rest to decodeStream, which converts the samples
 * to 32-bit floats. That path, tone and noise all finish in fromSamples, which checks channel
 * count, rate and sample count before anything is constructed. Failures are logged with the clip's
 * name and give null.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine {
namespace {

constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;
constexpr int kMaxChannels = 8;

// Frames for `seconds` at `rate`, guarded against NaN, negatives and overflow.
int64_t framesFor(float seconds, int rate) {
    // Written as a negated comparison because NaN > 0 is false, so NaN takes this exit too.
    if (!(seconds > 0) || rate <= 0) return 0;
    double frames = std::floor(double(seconds) * rate);
    // Capped before the cast, since converting a double beyond the int64_t range is undefined;
    // infinite seconds end up here as well.
    return frames > 1e10 ? int64_t(1e10) : int64_t(frames);
}

// Decodes an SDL stream (which it closes) into a clip; null and a logged error on failure.
std::shared_ptr<AudioClip> decodeStream(SDL_RWops* stream, const std::string& name) {
    SDL_AudioSpec spec{};
    Uint8* raw = nullptr;
    Uint32 rawLength = 0;
    // The 1 makes SDL close the stream on success and failure alike, so neither this function nor
    // its callers close it.
    if (!SDL_LoadWAV_RW(stream, 1, &spec, &raw, &rawLength)) {
        Log::error("Sound file \"{}\" could not be decoded: {}", name, SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    // Channels and rate are the same on both sides, so only the sample format changes. The result
    // is negative on error, 0 when the data is float already and 1 when a conversion must run.
    int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                                  spec.channels, spec.freq);
    if (built < 0) {
        Log::error("Sound file \"{}\" has an unsupported sample format: {}", name, SDL_GetError());
        SDL_FreeWAV(raw);
        return nullptr;
    }
    // SDL converts in place and may need len_mult times the input: 1000 bytes of 16-bit samples
    // become 2000 bytes of floats.
    std::vector<Uint8> bytes(size_t(rawLength) * size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(bytes.data(), raw, rawLength);
    SDL_FreeWAV(raw);
    size_t converted = rawLength;
    if (built == 1) {
        cvt.buf = bytes.data();
        cvt.len = int(rawLength);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::error("Sound file \"{}\" could not be converted: {}", name, SDL_GetError());
            return nullptr;
        }
        converted = size_t(cvt.len_cvt);
    }
    std::vector<float> samples(converted / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    // A truncated last frame is dropped rather than shifting the channels.
    samples.resize(samples.size() - samples.size() % spec.channels);
    return AudioClip::fromSamples(name, spec.channels, spec.freq, std::move(samples));
}

}  // namespace

// Divides by `channels` unchecked, so it must be at least 1, as fromSamples ensures. Members
// initialise in declaration order: frames_ has to stay declared before data_, or it would measure
// a vector already moved from.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frames_(int64_t(samples.size()) / channels),
      data_(std::move(samples)) {
    for (float& s : data_)
        if (!std::isfinite(s)) s = 0.0f;
}

float AudioClip::sample(int64_t frame, int channel) const {
    if (frame < 0 || frame >= frames_ || channel < 0 || channel >= channels_) return 0.0f;
    return data_[size_t(frame) * channels_ + channel];
}

std::shared_ptr<AudioClip> AudioClip::loadWav(const std::string& path) {
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    if (!stream) {
        Log::error("Sound file \"{}\" could not be opened: {}", path, SDL_GetError());
        return nullptr;
    }
    return decodeStream(stream, path);
}

std::shared_ptr<AudioClip> AudioClip::decodeWav(std::span<const uint8_t> bytes,
                                                const std::string& name) {
    // SDL reads the caller's bytes without copying them; they need to last only for this call, as
    // decodeStream closes the stream before returning.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream) {
        Log::error("Sound file \"{}\" could not be read: {}", name, SDL_GetError());
        return nullptr;
    }
    return decodeStream(stream, name);
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, int channels, int frequency,
                                                  std::vector<float> samples) {
    if (channels < 1 || channels > kMaxChannels) {
        Log::error("Sound clip \"{}\": {} channels (1 to {} are supported)", name, channels,
                   kMaxChannels);
        return nullptr;
    }
    if (frequency < kMinRate || frequency > kMaxRate) {
        Log::error("Sound clip \"{}\": sample rate {} Hz outside {}..{}", name, frequency, kMinRate,
                   kMaxRate);
        return nullptr;
    }
    if (samples.empty()) {
        Log::error("Sound clip \"{}\" has no samples", name);
        return nullptr;
    }
    if (samples.size() % size_t(channels) != 0) {
        Log::error("Sound clip \"{}\": {} samples do not make whole frames of {} channels", name,
                   samples.size(), channels);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::tone(std::string name, Waveform shape, float frequencyHz,
                                           float seconds, int sampleRate, float amplitude) {
    if (!std::isfinite(frequencyHz) || frequencyHz < 0) {
        Log::error("Sound clip \"{}\": tone frequency {} Hz is not valid", name, frequencyHz);
        return nullptr;
    }
    const float a = std::isnan(amplitude) ? 0.0f : clamp01(amplitude);
    // A zero or negative length or rate gives no samples, so the loop never divides by such a rate
    // and fromSamples reports the refusal.
    std::vector<float> samples(size_t(framesFor(seconds, sampleRate)));
    for (size_t i = 0; i < samples.size(); ++i) {
        // The phase is computed from the index each time so long tones do not drift.
        double cycles = double(frequencyHz) * double(i) / sampleRate;
        double phase = cycles - std::floor(cycles);  // 0..1
        double v = 0;
        // At 12000 Hz and a rate of 48000 the phase steps through 0, 0.25, 0.5, 0.75: square gives
        // 1, 1, -1, -1, triangle -1, 0, 1, 0 and sawtooth -1, -0.5, 0, 0.5, each then scaled by
        // the amplitude.
        switch (shape) {
            case Waveform::Sine:
                v = std::sin(2.0 * 3.14159265358979323846 * cycles);
                break;
            case Waveform::Square:
                v = phase < 0.5 ? 1.0 : -1.0;
                break;
            case Waveform::Triangle:
                v = 1.0 - 4.0 * std::fabs(phase - 0.5);
                break;
            case Waveform::Sawtooth:
                v = 2.0 * phase - 1.0;
                break;
        }
        samples[i] = float(a * v);
    }
    return fromSamples(std::move(name), 1, sampleRate, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::noise(std::string name, float seconds, Random& random,
                                            int sampleRate, float amplitude) {
    const float a = std::isnan(amplitude) ? 0.0f : clamp01(amplitude);
    std::vector<float> samples(size_t(framesFor(seconds, sampleRate)));
    // One draw per sample, made before fromSamples checks the rate, so a refused clip may still
    // have used up random numbers.
    for (float& s : samples) s = random.range(-a, a);
    return fromSamples(std::move(name), 1, sampleRate, std::move(samples));
}

}  // namespace engine
