/*
 * Builds sounds as plain arrays of samples at the fixed rate kRate. Render and Bell each produce a
 * new buffer, Mix adds one buffer into another, and the filters, Normalize and FadeEdges rework a
 * buffer in place. Nothing limits the level while layers are added, so sums may pass 1 until
 * Normalize scales them. Times are given in seconds and become frames through FramesOf.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// Floor rounds down for negative phases too, so the result stays from 0 up to 1: -0.25 gives 0.75.
double Fraction(double phase) { return phase - std::floor(phase); }

// One-pole smoothing coefficient for a cutoff.
double Smoothing(double cutoffHz) { return 1.0 - std::exp(-kTau * cutoffHz / kRate); }

}  // namespace

int FramesOf(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

Samples Silence(double seconds) { return Samples(static_cast<size_t>(FramesOf(seconds)), 0.f); }

// A xorshift generator: the same seed repeats the same noise. A state of zero would stay zero and
// give -1 forever.
float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.f;
}

// Linear rise to 1, exponential fall towards `sustain`, then a linear release from whatever level
// was reached at `held`, even in mid-attack. An attack of 0 never reaches the division.
double Envelope::At(double time, double held) const {
    auto level = [this](double t) {
        if (t < attack) return t / attack;
        return sustain + (1.0 - sustain) * std::exp(-5.0 * (t - attack) / decay);
    };
    if (time < held) return level(time);
    if (release <= 0.0) return 0.0;
    return std::max(0.0, level(held) * (1.0 - (time - held) / release));
}

Samples Render(const Note& note) {
    Samples out = Silence(note.seconds + note.envelope.release);
    Noise noise(note.seed);
    // Phase is summed in cycles frame by frame, so a changing pitch bends the wave without a jump.
    double phase = 0.0;
    double held = noise.Next();
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double hz = note.hz;
        // Glides by equal ratios: from 2200 to 1200 Hz the midpoint is about 1625 Hz. The cap
        // holds the end pitch through the release.
        if (note.endHz > 0.0) hz *= std::pow(note.endHz / note.hz, std::min(1.0, t / note.seconds));
        if (note.vibratoDepth > 0.0) hz *= 1.0 + note.vibratoDepth * std::sin(kTau * note.vibratoHz * t);
        const double previous = phase;
        phase += hz / kRate;
        double v = 0.0;
        switch (note.wave) {
            case Wave::Sine: v = std::sin(kTau * phase); break;
            case Wave::Triangle: v = 4.0 * std::abs(Fraction(phase) - 0.5) - 1.0; break;
            case Wave::Square: v = std::tanh(2.5 * std::sin(kTau * phase)) / std::tanh(2.5); break;  // soft edges
            case Wave::Saw: v = 2.0 * Fraction(phase) - 1.0; break;
            case Wave::Noise:
                // A new random value is drawn each time the phase enters a new cycle, or on each
                // frame when hz is 0.
                if (hz <= 0.0 || std::floor(phase) != std::floor(previous)) held = noise.Next();
                v = held;
                break;
        }
        out[i] = static_cast<float>(v * note.volume * note.envelope.At(t, note.seconds));
    }
    return out;
}

Samples Bell(double hz, double decaySeconds, double volume, const std::vector<double>& ratios) {
    Samples out = Silence(decaySeconds);
    for (size_t k = 0; k < ratios.size(); ++k) {
        // A partial at or above half the sample rate would fold back as a false lower pitch.
        if (hz * ratios[k] >= kRate / 2.0) continue;
        // Higher partials are weaker and shorter: the second has 40% of the volume and half the
        // decay.
        const double amplitude = volume / (1.0 + 1.5 * k);
        const double decay = decaySeconds / (1.0 + k);
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double attack = std::min(1.0, t / 0.003);
            out[i] += static_cast<float>(amplitude * attack * std::exp(-5.0 * t / decay) *
                                         std::sin(kTau * hz * ratios[k] * t));
        }
    }
    FadeEdges(out, 0.01);
    return out;
}

void Mix(Samples& out, double atSeconds, const Samples& sound, double gain, bool wrap) {
    // Also keeps the wrap below from taking a remainder by zero.
    if (out.empty()) return;
    const size_t start = static_cast<size_t>(std::max(0, FramesOf(atSeconds)));
    for (size_t i = 0; i < sound.size(); ++i) {
        size_t at = start + i;
        if (wrap) at %= out.size();
        else if (at >= out.size()) return;
        out[at] += static_cast<float>(sound[i] * gain);
    }
}

void LowPass(Samples& s, double cutoffHz) {
    const double a = Smoothing(cutoffHz);
    double y = 0.0;
    for (float& v : s) v = static_cast<float>(y += a * (v - y));
}

void HighPass(Samples& s, double cutoffHz) {
    const double a = Smoothing(cutoffHz);
    double low = 0.0;
    for (float& v : s) {
        // The low part is updated first, then taken away from the sample; what is left is the high
        // part.
        low += a * (v - low);
        v = static_cast<float>(v - low);
    }
}

void Normalize(Samples& s, double peak) {
    float top = 0.f;
    for (float v : s) top = std::max(top, std::abs(v));
    // Silence has no peak to scale by and stays as it is.
    if (top <= 0.f) return;
    const double k = peak / top;
    for (float& v : s) v = static_cast<float>(v * k);
}

void FadeEdges(Samples& s, double seconds) {
    // Capped at half the buffer so the two fades never overlap in a very short sound.
    const size_t n = std::min(s.size() / 2, static_cast<size_t>(FramesOf(seconds)));
    for (size_t i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
}

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz.
double MidiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

}  // namespace sounds
