// Sounds made from the audio layer's tones: each note is a generated tone shaped by an envelope
// and mixed into one buffer; the buffer becomes a clip and the clip a 16-bit WAV file.
#include "tools/content_gen/sounds.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/wav_writer.h"

namespace content_gen {
namespace {

constexpr int kRate = 22050;

struct Note {
    float start;   // seconds
    float length;  // seconds
    float hz;      // 0 = rest
    float volume;
    engine::Waveform shape;
};

// A note's tone with a short attack and an exponential release, added into `mix`.
void addNote(std::vector<float>& mix, const Note& n) {
    if (n.hz <= 0) return;
    auto tone = engine::AudioClip::tone("note", n.shape, n.hz, n.length, kRate, 1.0f);
    if (!tone) return;
    const size_t first = size_t(std::lround(n.start * kRate));
    const auto data = tone->data();
    const float attack = 0.01f * kRate;
    for (size_t i = 0; i < data.size() && first + i < mix.size(); ++i) {
        const float t = float(i);
        const float env = std::min(1.0f, t / attack) * std::exp(-3.0f * t / float(data.size()));
        mix[first + i] += data[i] * env * n.volume;
    }
}

GeneratedFile wavFile(const char* path, std::vector<float> samples) {
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    auto clip = engine::AudioClip::fromSamples(path, 1, kRate, std::move(samples));
    return {path, clip ? engine::encodeWav(*clip) : std::vector<uint8_t>{}};
}

// A pitch sweep (door hinges creak upward when opening, downward when closing).
std::vector<float> sweep(float seconds, float fromHz, float toHz, float volume) {
    std::vector<float> out(size_t(seconds * kRate));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / float(out.size());
        const double hz = fromHz + (toHz - fromHz) * t;
        phase += hz / kRate;
        const double saw = 2.0 * (phase - std::floor(phase + 0.5));
        const float env = std::min(1.0f, t * 20.0f) * (1.0f - t);
        out[i] = float(saw) * env * volume;
    }
    return out;
}

float midi(int note) {
    return 440.0f * std::pow(2.0f, float(note - 69) / 12.0f);
}

// Melody (note numbers, 0 = rest) over a bass line, one beat per melody step.
std::vector<float> music(const std::vector<int>& melody, const std::vector<int>& bass, float bpm) {
    const float beat = 60.0f / bpm;
    std::vector<float> mix(size_t(melody.size() * beat * kRate));
    for (size_t i = 0; i < melody.size(); ++i)
        if (melody[i])
            addNote(mix,
                    {i * beat, beat * 0.95f, midi(melody[i]), 0.28f, engine::Waveform::Triangle});
    for (size_t i = 0; i < bass.size(); ++i)
        if (bass[i])
            addNote(mix,
                    {i * 4 * beat, 4 * beat * 0.98f, midi(bass[i]), 0.22f, engine::Waveform::Sine});
    return mix;
}

}  // namespace

std::vector<GeneratedFile> soundFiles() {
    std::vector<GeneratedFile> out;
    out.push_back(wavFile("sounds/door_open.wav", sweep(0.45f, 180, 340, 0.35f)));
    std::vector<float> close = sweep(0.2f, 300, 160, 0.3f);
    close.resize(size_t(0.4f * kRate), 0.0f);
    addNote(close, {0.16f, 0.22f, 70, 0.8f, engine::Waveform::Sine});  // the thud of the frame
    out.push_back(wavFile("sounds/door_close.wav", std::move(close)));
    // A calm tune in A minor for the menu, a lighter one in C major for the house.
    out.push_back(wavFile("sounds/music_menu.wav",
                          music({69, 72, 76, 74, 72, 71, 69, 0, 67, 69, 71, 72, 71, 69, 68, 0},
                                {45, 41, 43, 40}, 120)));
    out.push_back(wavFile("sounds/music_house.wav",
                          music({72, 74, 76, 79, 76, 74, 72, 0, 69, 72, 74, 76, 74, 72, 71, 72},
                                {48, 45, 41, 43}, 132)));
    return out;
}

}  // namespace content_gen
