// The game's sound effects, each a few notes and noises mixed and levelled.
#include "Sound.h"

namespace sounds {
namespace {

// Frequency ratios for Bell. The uneven ones here ring metallic, while the whole-number ones below
// fuse into one clear pitch.
const std::vector<double> kBellPartials{1.0, 2.76, 5.4};
const std::vector<double> kChimePartials{1.0, 2.0, 3.0};

// With a sustain of 0 the sound dies away while the note is still held: after `decay` seconds
// about 0.7% of the level is left (e to the -5).
Envelope Percussive(double decay, double release = 0.01) { return {0.002, decay, 0.0, release}; }

// `low` is the cutoff given to LowPass and `high` the one given to HighPass, so `low` is normally
// the larger number: Shot passes 4500 and 300 and keeps roughly the band between them. A cutoff of
// 0 skips that filter. A `holdHz` above 0 keeps each random value for a while, which makes the
// noise coarser.
Samples FilteredNoise(double seconds, Envelope envelope, double low, double high, uint32_t seed,
                      double holdHz = 0.0) {
    Samples s = Render({.wave = Wave::Noise, .hz = holdHz, .seconds = seconds, .envelope = envelope, .seed = seed});
    if (high > 0.0) HighPass(s, high);
    if (low > 0.0) {
        // One pass has a gentle slope; the second makes the cut steeper.
        LowPass(s, low);
        LowPass(s, low);
    }
    return s;
}

// The fade comes before the levelling, so the peak is measured on what is really kept. The fade
// also brings both ends to zero, which avoids a click where a layer was cut off by the end of the
// buffer.
Sound Finish(const char* name, Samples s, double peak = 0.9) {
    FadeEdges(s, 0.002);
    Normalize(s, peak);
    return {name, std::move(s)};
}

// Each effect starts from a silent buffer that sets its length, and Mix drops whatever runs past
// it. A layer lasts its seconds plus its release: the glide here takes 0.025 + 0.01 s, well inside
// 0.05 s.
Sound Click() {
    Samples s = Silence(0.05);
    Mix(s, 0, Render({.hz = 2200, .endHz = 1200, .seconds = 0.025, .envelope = Percussive(0.02)}));
    Mix(s, 0, FilteredNoise(0.006, Percussive(0.004), 0, 3000, 11), 0.3);
    return Finish("Click", s, 0.6);
}

Sound Purchase() {
    Samples s = Silence(0.5);
    const Envelope ring{0.002, 0.3, 0.0, 0.05};
    Mix(s, 0.0, Render({.wave = Wave::Square, .hz = 988, .seconds = 0.07, .envelope = ring, .volume = 0.5}));
    // Starts just as the first note is let go, so the first one's release overlaps it. The bell on
    // the next line sounds an octave higher (2637 against 1319 Hz).
    Mix(s, 0.07, Render({.wave = Wave::Square, .hz = 1319, .seconds = 0.35, .envelope = ring, .volume = 0.5}));
    Mix(s, 0.07, Bell(2637, 0.35, 0.3, kBellPartials));
    // Filtering after the mix softens all layers together, the squares' upper harmonics most of
    // all.
    LowPass(s, 5000);
    return Finish("Purchase", s);
}

Sound Shot() {
    Samples s = Silence(0.18);
    Mix(s, 0, FilteredNoise(0.15, Percussive(0.06), 4500, 300, 21));
    // The quick fall from 190 to 60 Hz gives the noise burst a low thump.
    Mix(s, 0, Render({.hz = 190, .endHz = 60, .seconds = 0.09, .envelope = Percussive(0.07)}), 0.8);
    return Finish("Shot", s);
}

Sound RocketLaunch() {
    Samples s = Silence(1.0);
    // The 0.12 s attack lets the noise swell up instead of striking at once. With its release this
    // layer fills the whole second exactly.
    Mix(s, 0, FilteredNoise(0.95, {0.12, 0.9, 0.0, 0.05}, 1600, 150, 31));
    Mix(s, 0, Render({.wave = Wave::Saw, .hz = 70, .endHz = 320, .seconds = 0.8, .envelope = {0.1, 0.7, 0.0, 0.1},
                      .volume = 0.25}));
    Mix(s, 0, Render({.hz = 120, .endHz = 50, .seconds = 0.12, .envelope = Percussive(0.1)}), 0.7);
    LowPass(s, 3500);
    return Finish("RocketLaunch", s);
}

Sound Explosion() {
    Samples s = Silence(1.3);
    // No high-pass here (0), so the deep rumble stays in.
    Mix(s, 0, FilteredNoise(1.25, {0.004, 0.9, 0.0, 0.05}, 900, 0, 41));
    // New random values come only 300 times a second, which breaks the noise into audible grains.
    Mix(s, 0, FilteredNoise(0.5, Percussive(0.35), 2500, 400, 42, 300), 0.35);  // crackle
    Mix(s, 0, Render({.hz = 95, .endHz = 32, .seconds = 0.7, .envelope = Percussive(0.6)}), 0.9);
    return Finish("Explosion", s);
}

// One second whose every frequency is a whole number of hertz, so its end meets its start.
Sound LaserHum() {
    Samples s = Silence(1.0);
    // No attack, full sustain and no release: the level is 1 from the first frame to the last, and
    // no tail is added past the second.
    const Envelope steady{0.0, 1.0, 1.0, 0.0};
    Mix(s, 0, Render({.hz = 110, .seconds = 1.0, .envelope = steady, .volume = 0.6}));
    Mix(s, 0, Render({.hz = 112, .seconds = 1.0, .envelope = steady, .volume = 0.4}));  // beats twice a second
    Mix(s, 0, Render({.hz = 220, .seconds = 1.0, .envelope = steady, .volume = 0.25}));
    Mix(s, 0, Render({.wave = Wave::Triangle, .hz = 330, .seconds = 1.0, .envelope = steady, .volume = 0.12}));
    // Six whole swings fit in the second, so the tremolo loops too. The gain below moves between
    // 0.7 and 1.0.
    Samples tremolo = Render({.hz = 6, .seconds = 1.0, .envelope = steady});
    for (size_t i = 0; i < s.size(); ++i) s[i] *= 0.85f + 0.15f * tremolo[i];
    // Finish is left out on purpose of the loop: its edge fades would be heard as a dip at each
    // repeat.
    Normalize(s, 0.7);
    return {"LaserHum", s};
}

Sound TeslaZap() {
    Samples s = Silence(0.45);
    Samples crackle = FilteredNoise(0.4, {0.002, 0.35, 0.0, 0.04}, 0, 1500, 51, 2500);
    // A second noise source with its own seed decides block by block whether the crackle is loud.
    // Values spread evenly from -1 to 1, so about 65% of them pass the -0.3 threshold; the other
    // blocks drop to 15% and the arc seems to stutter.
    Noise gate(52);
    for (size_t i = 0; i < crackle.size(); i += FramesOf(0.015)) {
        const bool on = gate.Next() > -0.3f;
        // The inner bound stops the last block at the end of the buffer: 0.44 s holds 29 full
        // blocks of 15 ms and part of a thirtieth.
        for (size_t j = i; j < std::min(crackle.size(), i + FramesOf(0.015)); ++j) crackle[j] *= on ? 1.f : 0.15f;
    }
    Mix(s, 0, crackle);
    // The vibrato is fast and deep enough to be heard as a buzz: 120 Hz swings between 96 and 144
    // Hz thirty times a second.
    Mix(s, 0, Render({.wave = Wave::Saw, .hz = 120, .seconds = 0.35, .envelope = {0.002, 0.3, 0.2, 0.05},
                      .volume = 0.3, .vibratoHz = 30, .vibratoDepth = 0.2}));
    LowPass(s, 6000);
    return Finish("TeslaZap", s);
}

Sound Hit() {
    Samples s = Silence(0.14);
    Mix(s, 0, FilteredNoise(0.08, Percussive(0.05), 2500, 200, 61));
    Mix(s, 0, Render({.hz = 230, .endHz = 110, .seconds = 0.1, .envelope = Percussive(0.08)}));
    return Finish("Hit", s);
}

Sound EnemyDeath() {
    Samples s = Silence(0.55);
    // The sustain of 0.2 keeps the falling tone audible down to its lowest pitch.
    Mix(s, 0, Render({.wave = Wave::Square, .hz = 620, .endHz = 110, .seconds = 0.42,
                      .envelope = {0.005, 0.45, 0.2, 0.08}, .volume = 0.5, .vibratoHz = 18, .vibratoDepth = 0.05}));
    Mix(s, 0, FilteredNoise(0.25, Percussive(0.2), 1800, 100, 71), 0.6);
    LowPass(s, 4000);
    return Finish("EnemyDeath", s);
}

Sound HeroHit() {
    Samples s = Silence(0.35);
    Mix(s, 0, Render({.hz = 150, .endHz = 65, .seconds = 0.28, .envelope = Percussive(0.25)}));
    Mix(s, 0, FilteredNoise(0.15, Percussive(0.1), 1200, 80, 81), 0.8);
    // A quiet square falling by a fifth (311 to 207 Hz) adds a pitched edge over the thud.
    Mix(s, 0, Render({.wave = Wave::Square, .hz = 311, .endHz = 207, .seconds = 0.2, .envelope = Percussive(0.15),
                      .volume = 0.3}));
    return Finish("HeroHit", s);
}

Sound LevelUp() {
    Samples s = Silence(1.0);
    const int notes[] = {72, 76, 79, 84};
    // A rising C major arpeggio, one note every 0.09 s. The last note rings longer; its bell
    // starts at 0.27 s and would last to 1.12 s, so the buffer's end cuts its already faint tail.
    for (int i = 0; i < 4; ++i) {
        const double decay = i == 3 ? 0.85 : 0.4;
        Mix(s, 0.09 * i, Bell(MidiHz(notes[i]), decay, 0.6, kChimePartials));
        Mix(s, 0.09 * i, Render({.wave = Wave::Triangle, .hz = MidiHz(notes[i]), .seconds = i == 3 ? 0.5 : 0.08,
                                 .envelope = {0.005, 0.2, 0.4, 0.2}, .volume = 0.3}));
    }
    // An octave above the top note and struck together with it, at 3 * 0.09 s.
    Mix(s, 0.27, Bell(MidiHz(96), 0.6, 0.15, kBellPartials));
    return Finish("LevelUp", s);
}

Sound CardPick() {
    Samples s = Silence(0.32);
    Mix(s, 0, FilteredNoise(0.12, {0.05, 0.06, 0.0, 0.04}, 5000, 1200, 91), 0.7);
    // Struck as the noise, with its 0.05 s attack, has just reached its peak.
    Mix(s, 0.06, Bell(MidiHz(88), 0.25, 0.5, kBellPartials));
    return Finish("CardPick", s, 0.8);
}

Sound Win() {
    Samples s = Silence(2.0);
    const int run[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i)
        Mix(s, 0.12 * i, Render({.wave = Wave::Square, .hz = MidiHz(run[i]), .seconds = 0.1,
                                 .envelope = {0.005, 0.1, 0.6, 0.04}, .volume = 0.35}));
    // The chord enters at 0.36 s, the next step of the 0.12 s run. Its squares last 1.0 s plus 0.5
    // s of release and end at 1.86 s, inside the buffer.
    for (int note : {72, 76, 79, 84}) {
        Mix(s, 0.36, Render({.wave = Wave::Square, .hz = MidiHz(note), .seconds = 1.0,
                             .envelope = {0.01, 0.4, 0.5, 0.5}, .volume = 0.2, .vibratoHz = 5, .vibratoDepth = 0.004}));
        Mix(s, 0.36, Bell(MidiHz(note), 1.4, 0.3, kChimePartials));
    }
    LowPass(s, 4500);
    LowPass(s, 4500);
    return Finish("Win", s);
}

Sound Lose() {
    Samples s = Silence(2.0);
    // Three semitone steps down; the last note carries on the descent by sliding from 64 to 63.
    const int fall[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i)
        Mix(s, 0.3 * i, Render({.wave = Wave::Triangle, .hz = MidiHz(fall[i]), .seconds = 0.26,
                                .envelope = {0.01, 0.2, 0.6, 0.05}, .volume = 0.6, .vibratoHz = 5,
                                .vibratoDepth = 0.006}));
    Mix(s, 0.9, Render({.wave = Wave::Triangle, .hz = MidiHz(64), .endHz = MidiHz(63), .seconds = 0.7,
                        .envelope = {0.01, 0.5, 0.5, 0.3}, .volume = 0.6, .vibratoHz = 4, .vibratoDepth = 0.01}));
    // A low C minor chord under the slide. It starts at 0.9 s and with its release ends exactly at
    // 2.0 s, so a longer one would be cut.
    for (int note : {48, 51, 55})
        Mix(s, 0.9, Render({.wave = Wave::Square, .hz = MidiHz(note), .seconds = 0.8, .envelope = {0.05, 0.6, 0.4, 0.3},
                            .volume = 0.15}));
    LowPass(s, 2500);
    return Finish("Lose", s);
}

Sound Reward() {
    Samples s = Silence(1.1);
    const int sparkle[] = {84, 86, 88, 91, 93, 96, 98, 100};
    // The strikes come faster than the bells fade, so the notes pile up into a shimmer. The last
    // starts at 0.385 s and is over by 0.885 s.
    for (int i = 0; i < 8; ++i) Mix(s, 0.055 * i, Bell(MidiHz(sparkle[i]), 0.5, 0.35, kBellPartials));
    Mix(s, 0, Render({.wave = Wave::Triangle, .hz = MidiHz(72), .seconds = 0.6, .envelope = {0.02, 0.4, 0.3, 0.3},
                      .volume = 0.35}));
    return Finish("Reward", s, 0.85);
}

Sound Merge() {
    Samples s = Silence(0.75);
    const Envelope glide{0.01, 0.3, 0.7, 0.05};
    // Two tones, one from below and one from above, slide to the same 554 Hz. That is MIDI note
    // 73, the lowest note of the chord that follows at 0.3 s.
    Mix(s, 0, Render({.wave = Wave::Triangle, .hz = 440, .endHz = 554, .seconds = 0.28, .envelope = glide,
                      .volume = 0.4}));
    Mix(s, 0, Render({.wave = Wave::Triangle, .hz = 698, .endHz = 554, .seconds = 0.28, .envelope = glide,
                      .volume = 0.4}));
    Mix(s, 0.05, FilteredNoise(0.25, {0.15, 0.1, 0.0, 0.05}, 4000, 800, 101), 0.4);
    for (int note : {73, 80, 85}) Mix(s, 0.3, Bell(MidiHz(note), 0.45, 0.35, kChimePartials));
    return Finish("Merge", s);
}

}  // namespace

// Noise seeds are fixed in each effect, so every call gives the same samples.
std::vector<Sound> MakeEffects() {
    return {Click(), Purchase(), Shot(),     RocketLaunch(), Explosion(), LaserHum(), TeslaZap(), Hit(),
            EnemyDeath(), HeroHit(), LevelUp(), CardPick(), Win(), Lose(), Reward(), Merge()};
}

}  // namespace sounds
