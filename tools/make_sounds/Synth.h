#pragma once
// Synth: the building blocks of the game's sounds. A sound is a mono float buffer at kRate; notes are
// rendered on their own (Render) and mixed in at a time (Mix), wrapping round the end for loops.
// Everything is deterministic: the only randomness is a seeded generator.
#include <cstdint>
#include <vector>

namespace sounds {

constexpr int kRate = 22050;
using Samples = std::vector<float>;

int FramesOf(double seconds);
Samples Silence(double seconds);

// xorshift32: the same numbers for the same seed on every machine.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next();  // uniform in [-1, 1)

private:
    uint32_t state_;
};

// Attack and decay towards the sustain level while the note is held, then a linear release.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;  // time to fall most of the way (e^-5) to the sustain level
    double sustain = 1.0;
    double release = 0.05;

    double At(double time, double held) const;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Note {
    Wave wave = Wave::Sine;
    double hz = 440.0;
    double endHz = 0.0;  // when set, the pitch glides (exponentially) from hz to endHz while held
    double seconds = 0.2;  // held time; the release follows
    Envelope envelope;
    double volume = 1.0;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // fraction of the pitch
    uint32_t seed = 1;          // noise waves: a pitch > 0 holds each random value for one period
};

Samples Render(const Note& note);
// A tuned bell-like note: sine partials at `ratios`, the higher ones fading sooner.
Samples Bell(double hz, double decaySeconds, double volume, const std::vector<double>& ratios);

void Mix(Samples& out, double atSeconds, const Samples& sound, double gain = 1.0, bool wrap = false);
void LowPass(Samples& s, double cutoffHz);
void HighPass(Samples& s, double cutoffHz);
void Normalize(Samples& s, double peak);
// Short linear fades at both ends so a sound never starts or stops on a click.
void FadeEdges(Samples& s, double seconds);
double MidiHz(int note);

}  // namespace sounds
