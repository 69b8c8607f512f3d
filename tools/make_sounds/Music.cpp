// The two music loops. Every note is mixed with wrap-around, so the tails of the last bar ring on
// into the first and the loop has no seam.
#include "Sound.h"

namespace sounds {
namespace {

// Both marks are at or below kRest, which lets Melody skip them with one test; MIDI note 0 can
// therefore not be played.
constexpr int kHold = -1;  // in a melody: the previous note goes on for another step
constexpr int kRest = 0;

// A loop of fixed length, addressed in beats. Parts are added in any order, then Finish levels the
// sum once.
class Song {
public:
    // `out_` is sized from `beat_`, so `beat_` must stay declared first. At 90 BPM, 16 beats make
    // 16 * 0.667 = 10.67 s.
    Song(double bpm, int beats) : beat_(60.0 / bpm), out_(Silence(beats * beat_)) {}

    double Seconds(double beats) const { return beats * beat_; }
    void Add(double atBeat, const Samples& sound, double gain = 1.0) { Mix(out_, Seconds(atBeat), sound, gain, true); }

    // Plays `steps` (MIDI notes, kHold, kRest), each `stepBeats` long, through `instrument`.
    template <class Instrument>
    void Melody(const std::vector<int>& steps, double stepBeats, Instrument instrument, double gain) {
        for (size_t i = 0; i < steps.size(); ++i) {
            // Skips rests as well as the holds already counted into an earlier note. A hold with
            // no note before it is silent, since notes are not tied across the loop point.
            if (steps[i] <= kRest) continue;
            size_t length = 1;
            while (i + length < steps.size() && steps[i + length] == kHold) ++length;
            // A note and three holds of half a beat make 2 beats, or 1.33 s at 90 BPM.
            Add(i * stepBeats, instrument(MidiHz(steps[i]), Seconds(length * stepBeats)), gain);
        }
    }

    // Levels without fading the edges, as a fade would open a gap at the seam.
    Samples Finish(double peak) {
        Normalize(out_, peak);
        return out_;
    }

private:
    double beat_;
    Samples out_;
};

Samples EPiano(double hz, double seconds) {
    // The bell sets the buffer's length. At 1.5 times the note, and at least 0.7 s, it always has
    // room for the triangle and its 0.15 s release.
    Samples s = Bell(hz, std::max(0.7, seconds * 1.5), 0.6, {1.0, 2.0, 3.0});
    Mix(s, 0, Render({.wave = Wave::Triangle, .hz = hz, .seconds = seconds, .envelope = {0.005, 0.3, 0.3, 0.15},
                      .volume = 0.3}));
    return s;
}

Samples Pad(double hz, double seconds) {
    const Envelope swell{0.3, 1.0, 0.8, 0.5};
    // Two copies tuned 0.3% down and up drift in and out of phase, which gives slow movement: near
    // 262 Hz they beat about 1.6 times a second.
    Samples s = Render({.wave = Wave::Triangle, .hz = hz * 0.997, .seconds = seconds, .envelope = swell});
    Mix(s, 0, Render({.wave = Wave::Triangle, .hz = hz * 1.003, .seconds = seconds, .envelope = swell}));
    return s;
}

Samples Bass(double hz, double seconds) {
    const Envelope pluck{0.005, 0.25, 0.6, 0.05};
    Samples s = Render({.wave = Wave::Triangle, .hz = hz, .seconds = seconds, .envelope = pluck});
    // A sine at the same pitch strengthens the fundamental, which keeps the bass round.
    Mix(s, 0, Render({.hz = hz, .seconds = seconds, .envelope = pluck, .volume = 0.6}));
    return s;
}

Samples Lead(double hz, double seconds) {
    Samples s = Render({.wave = Wave::Square, .hz = hz, .seconds = seconds, .envelope = {0.01, 0.2, 0.7, 0.08},
                        .volume = 0.5, .vibratoHz = 5.5, .vibratoDepth = 0.004});
    // Each note is filtered on its own, so no filter state carries over from the note before.
    LowPass(s, 2800);
    return s;
}

Samples Kick() {
    // The drop from 150 to 45 Hz is what makes a plain sine sound like a drum.
    return Render({.hz = 150, .endHz = 45, .seconds = 0.15, .envelope = {0.002, 0.2, 0.0, 0.03}});
}

Samples Snare() {
    Samples s = Render({.wave = Wave::Noise, .seconds = 0.15, .envelope = {0.002, 0.12, 0.0, 0.03}, .seed = 7});
    HighPass(s, 1000);
    LowPass(s, 6000);
    // Mixed in after the filters, since HighPass at 1000 Hz would take away most of this 190 Hz
    // body.
    Mix(s, 0, Render({.hz = 190, .seconds = 0.06, .envelope = {0.002, 0.05, 0.0, 0.02}, .volume = 0.5}));
    return s;
}

Samples Hat(uint32_t seed) {
    Samples s = Render({.wave = Wave::Noise, .seconds = 0.04, .envelope = {0.001, 0.03, 0.0, 0.01}, .seed = seed});
    HighPass(s, 7000);
    return s;
}

void Chords(Song& song, const std::vector<std::vector<int>>& bars, int beatsPerBar, double gain) {
    // Pads are held a quarter beat short of the bar, but their 0.5 s release reaches into the
    // next. At 90 BPM that is 2.5 + 0.5 s against a bar of 2.67 s, so the chords blend.
    for (size_t bar = 0; bar < bars.size(); ++bar)
        for (int note : bars[bar]) song.Add(bar * beatsPerBar, Pad(MidiHz(note), song.Seconds(beatsPerBar - 0.25)), gain);
}

// 90 BPM, four bars of C, Am, F, G: a calm electric piano over pads and a soft shaker.
Samples MusicMenu() {
    // 16 beats are 32 half-beat steps. Both melodies below must have that many: extra steps would
    // wrap round and sound over the start.
    Song song(90, 16);
    Chords(song, {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 59, 62}}, 4, 0.12);
    // Root and fifth of each chord, two beats apiece; the closing 47 leads by a semitone into the
    // 48 that opens the loop.
    song.Melody({48, kHold, kHold, kHold, 55, kHold, kHold, kHold, 45, kHold, kHold, kHold, 52, kHold, kHold, kHold,
                 41, kHold, kHold, kHold, 48, kHold, kHold, kHold, 43, kHold, kHold, kHold, 50, kHold, 47, kHold},
                0.5, Bass, 0.35);
    song.Melody({72, 76, 79, 76, 74, 76, 72, kRest, 69, 72, 76, 72, 74, 72, 69, kRest,
                 65, 69, 72, 77, 76, 74, 72, kRest, 67, 71, 74, 79, 77, 74, 71, 74},
                0.5, EPiano, 0.5);
    const Samples shaker = Hat(3);
    // Falls between the half-beat steps, every second one louder, for a light swing of accents.
    for (int step = 0; step < 32; ++step) song.Add(step * 0.5 + 0.25, shaker, step % 2 ? 0.08 : 0.05);
    return song.Finish(0.7);
}

// 140 BPM, six bars of Am, F, C, G, Am, E: drums, a driving bass, a lead and pads.
Samples MusicGameplay() {
    Song song(140, 24);
    Chords(song, {{57, 60, 64}, {57, 60, 65}, {55, 60, 64}, {55, 59, 62}, {57, 60, 64}, {56, 59, 64}}, 4, 0.08);
    // One root per bar, in the order of the chords above; keep the two lists in step.
    const int roots[] = {45, 41, 48, 43, 45, 40};
    std::vector<int> bass;
    for (int root : roots)
        for (int step = 0; step < 8; ++step) bass.push_back(step % 2 ? root + 12 : root);
    song.Melody(bass, 0.5, Bass, 0.3);
    song.Melody({69, kHold, 72, 74, 76, kHold, 74, 72, 72, kHold, 69, kRest, 65, 69, 72, kRest,
                 67, kHold, 72, 76, 79, kHold, 76, 72, 74, kHold, 71, 67, 71, 74, 79, kRest,
                 81, kHold, 79, 76, 72, kHold, 76, kRest, 80, kHold, 76, 71, 68, kHold, 71, 76},
                0.5, Lead, 0.35);
    const Samples kick = Kick(), snare = Snare(), hat = Hat(5);
    // Kick on even beats and snare on odd ones, with the hat louder between beats than on them to
    // push the rhythm on.
    for (int beat = 0; beat < 24; ++beat) {
        song.Add(beat, beat % 2 ? snare : kick, beat % 2 ? 0.35 : 0.6);
        song.Add(beat, hat, 0.1);
        song.Add(beat + 0.5, hat, 0.16);
    }
    return song.Finish(0.7);
}

}  // namespace

std::vector<Sound> MakeMusic() { return {{"MusicMenu", MusicMenu()}, {"MusicGameplay", MusicGameplay()}}; }

}  // namespace sounds
