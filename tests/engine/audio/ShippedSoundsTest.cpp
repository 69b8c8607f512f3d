// The sound files shipped in content/Audio: each decodes as 16-bit mono at 22050 Hz, effects start and
// end in silence, and the loops meet themselves without a click.
#include "AudioTestSupport.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace engine;

namespace {

// What one file must satisfy; loops selects which check is made on its first and last samples.
struct ShippedSound {
    const char* name;
    float minSeconds;
    float maxSeconds;
    bool loops;
};

// Each name is the file's stem, the clip name expected after loading and the suffix of the test's
// name, so names must be unique and hold only characters gtest accepts there.
const ShippedSound kSounds[] = {
    {"Click", 0.02f, 0.2f, false},      {"Purchase", 0.2f, 1.f, false},    {"Shot", 0.05f, 0.5f, false},
    {"RocketLaunch", 0.3f, 2.f, false}, {"Explosion", 0.5f, 2.f, false},   {"LaserHum", 0.5f, 3.f, true},
    {"TeslaZap", 0.1f, 1.f, false},     {"Hit", 0.05f, 0.5f, false},       {"EnemyDeath", 0.2f, 1.f, false},
    {"HeroHit", 0.1f, 1.f, false},      {"LevelUp", 0.5f, 2.f, false},     {"CardPick", 0.1f, 1.f, false},
    {"Win", 1.f, 3.f, false},           {"Lose", 1.f, 3.f, false},         {"Reward", 0.5f, 2.f, false},
    {"Merge", 0.3f, 1.5f, false},       {"MusicMenu", 8.f, 12.f, true},    {"MusicGameplay", 8.f, 12.f, true},
};

// Needs CORVANE_CONTENT_DIR in the environment, naming the directory that holds Audio.
std::filesystem::path SoundPath(const char* name) {
    return std::filesystem::path(std::getenv("CORVANE_CONTENT_DIR")) / "Audio" / (std::string(name) + ".wav");
}

// Reads the raw samples with libsndfile, apart from the engine's own loader, and fills info. A
// file that cannot be opened gives an empty vector. sf_readf_short counts in frames, so the buffer
// holds frames times channels.
std::vector<short> Samples(const std::filesystem::path& path, SF_INFO& info) {
    SNDFILE* file = sf_open(path.string().c_str(), SFM_READ, &info);
    if (!file) return {};
    std::vector<short> samples(static_cast<size_t>(info.frames * info.channels));
    sf_readf_short(file, samples.data(), info.frames);
    sf_close(file);
    return samples;
}

// The step a sound takes from one sample to the next, at most, in all but its sharpest 1%.
int TypicalStep(const std::vector<short>& s) {
    // Needs at least two samples, which the caller asserts first. With 1000 steps the value at
    // index 990 of the sorted order is returned, so at most nine steps are larger; nth_element
    // finds it without a full sort.
    std::vector<int> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    return steps[steps.size() * 99 / 100];
}

class ShippedSounds : public ::testing::TestWithParam<ShippedSound> {};

TEST_P(ShippedSounds, AreShortMonoWavesThatStartAndEndCleanly) {
    const ShippedSound& sound = GetParam();
    const auto path = SoundPath(sound.name);
    const auto clip = AudioClip::Load(path);
    ASSERT_FALSE(clip->IsEmpty());
    EXPECT_EQ(clip->Name(), sound.name);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_GE(clip->Length(), sound.minSeconds);
    EXPECT_LE(clip->Length(), sound.maxSeconds);
    // Twelve seconds, the longest length allowed, take 22050 * 2 * 12 = 529200 bytes of samples,
    // which fits below 614400.
    EXPECT_LT(std::filesystem::file_size(path), 600u * 1024u);

    SF_INFO info{};
    const std::vector<short> s = Samples(path, info);
    ASSERT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    ASSERT_GT(s.size(), 2u);
    // Compares magnitudes but returns the signed sample, so a negative peak counts as well and abs
    // is taken again below.
    const int peak = *std::max_element(s.begin(), s.end(), [](short a, short b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(peak), 32768 / 4) << "too quiet";
    if (sound.loops) {
        // On a wrap the last sample is followed by the first. That jump is measured against the
        // sound's own steps, so a rough sound may jump further than a smooth one.
        EXPECT_LE(std::abs(s.front() - s.back()), 2 * TypicalStep(s)) << "the loop clicks where it wraps";
    } else {
        EXPECT_LE(std::abs(s.front()), 64);
        EXPECT_LE(std::abs(s.back()), 64);
    }
}

INSTANTIATE_TEST_SUITE_P(Audio, ShippedSounds, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
