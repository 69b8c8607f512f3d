/*
 * Checks that sound files and raw samples become clips with the right channels, rate and length,
 * and that input which cannot be used gives an empty clip and an error, not a null pointer. Test
 * sounds are made on the spot: SineSamples feeds WriteSound, libsndfile writes a temporary file,
 * and Bytes reads it back for the in-memory route. Tests on the AudioTest fixture also play clips
 * and measure the rendered mix.
 */
#include "AudioTestSupport.h"

#include "engine/audio/AudioVoice.h"

#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace engine;
using namespace audio_test;

namespace {

std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::path(::testing::TempDir()) / ("corvane_audio_" + name);
}

// Writes interleaved samples with libsndfile in the given container and encoding.
void WriteSound(const std::filesystem::path& path, int format, const std::vector<int16_t>& samples, int channels,
                int rate) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.string().c_str(), SFM_WRITE, &info);
    // A failed ASSERT returns only from this helper, so the calling test goes on.
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    // The count is in frames, not single samples: 22050 stereo samples are 11025 frames.
    sf_writef_short(file, samples.data(), static_cast<sf_count_t>(samples.size() / channels));
    // Closing completes the header and the data, so the file must not be read before this.
    sf_close(file);
}

std::vector<uint8_t> Bytes(const std::filesystem::path& path) {
    // Stream buffer iterators copy every byte, whitespace included, and binary mode keeps line
    // ends from being translated.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct FormatCase {
    const char* file;
    int format;
    int channels;
    int rate;
    float seconds;
};

class ClipFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ClipFormats, DecodeFromFileAndMemoryWithTheirLength) {
    const FormatCase& c = GetParam();
    const auto path = TempFile(c.file);
    WriteSound(path, c.format, SineSamples(440.f, c.seconds, c.rate, c.channels), c.channels, c.rate);

    const auto fromFile = AudioClip::Load(path);
    const auto fromMemory = AudioClip::FromMemory("Memory", Bytes(path));
    for (const auto& clip : {fromFile, fromMemory}) {
        EXPECT_FALSE(clip->IsEmpty());
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->Frequency(), c.rate);
        // At 44100 Hz the tolerance of 1e-4 s is about 4 frames, so a decoder may neither drop nor
        // add a block of samples.
        EXPECT_NEAR(clip->Length(), c.seconds, 1e-4f);
    }
    EXPECT_EQ(fromFile->Name(), path.stem().string());
    EXPECT_EQ(fromMemory->Name(), "Memory");
    std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Audio, ClipFormats,
                         ::testing::Values(FormatCase{"mono16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 0.5f},
                                           FormatCase{"stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 0.25f},
                                           FormatCase{"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 48000, 0.1f},
                                           FormatCase{"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 44100, 0.3f}));

TEST_F(AudioTest, DecodedClipPlaysItsSamples) {
    const auto path = TempFile("play.wav");
    WriteSound(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, SineSamples(441.f, 0.2f), 1, kRate);
    AudioVoice voice(AudioClip::Load(path));
    voice.Play();
    const std::vector<float> mix = Render(0.1f);
    // One period more or less counted in 0.1 s is 10 Hz, within the 15 Hz allowed.
    EXPECT_NEAR(ZeroCrossingHz(mix, kRate), 441.f, 15.f);
    EXPECT_GT(Rms(mix), 0.1f);
    std::filesystem::remove(path);
}

struct BadCase {
    const char* name;
    std::vector<uint8_t> bytes;
};

std::vector<uint8_t> ValidWav(int channels, float seconds) {
    const auto path = TempFile("valid.wav");
    WriteSound(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, SineSamples(440.f, seconds, 22050, channels), channels, 22050);
    std::vector<uint8_t> bytes = Bytes(path);
    std::filesystem::remove(path);
    return bytes;
}

std::vector<BadCase> BadSounds() {
    std::vector<uint8_t> truncated = ValidWav(1, 0.1f);
    // A plain WAV header takes 44 bytes, so 30 bytes end inside its format chunk.
    truncated.resize(30);
    // The last two are well-formed files: one has a header but no frames, the other has more
    // channels than the mono and stereo accepted above.
    return {{"nothing", {}},
            {"text", {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'}},
            {"truncated header", truncated},
            {"no samples", ValidWav(1, 0.f)},
            {"four channels", ValidWav(4, 0.1f)}};
}

TEST_F(AudioTest, UndecodableSoundsGiveAnEmptySilentClipAndOneError) {
    for (const BadCase& c : BadSounds()) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const auto clip = AudioClip::FromMemory(c.name, c.bytes);
        // Counted before the voice plays, so this is the error from decoding alone.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(c.name));
        EXPECT_TRUE(clip->IsEmpty());
        EXPECT_EQ(clip->Length(), 0.f);
        EXPECT_EQ(clip->Channels(), 0);

        AudioVoice voice(clip);
        voice.Play();
        EXPECT_FALSE(voice.IsPlaying());
        EXPECT_EQ(Rms(Render(0.02f)), 0.f);
    }
}

// No fixture opens a device here; clips are checked without one. Each of the four calls logs one
// error.
TEST(AudioClip, MissingFileAndSamplesThatAreNotASoundAreEmpty) {
    LogCapture log;
    EXPECT_TRUE(AudioClip::Load(TempFile("missing.wav"))->IsEmpty());
    EXPECT_TRUE(AudioClip::FromSamples("Odd", {1, 2, 3}, 2, kRate)->IsEmpty());  // not whole frames
    EXPECT_TRUE(AudioClip::FromSamples("Quad", {1, 2, 3, 4}, 4, kRate)->IsEmpty());
    EXPECT_TRUE(AudioClip::FromSamples("NoRate", {1, 2}, 1, 0)->IsEmpty());
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);
    EXPECT_TRUE(log.Contains("missing.wav"));
}

}  // namespace
