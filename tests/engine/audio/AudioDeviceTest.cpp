/*
 * Checks how AudioDevice opens, falls back, closes and resets, and how clips and voices live
 * through those changes. A loopback device moves on only when asked, by a render call or by
 * Update, so playback can be measured to the frame. The device is static state shared by the
 * tests, which is why the fixture resets it after each one.
 */
#include "AudioTestSupport.h"

#include "engine/audio/AudioVoice.h"

using namespace engine;
using namespace audio_test;

namespace {

class AudioDeviceTest : public ::testing::Test {
protected:
    // Clears the record of once-only messages, or a warning already given in an earlier test would
    // be missing from the count.
    void SetUp() override { Log::ResetOnce(); }
    void TearDown() override { AudioDevice::Reset(); }
};

TEST_F(AudioDeviceTest, FallsBackToLoopbackWhenNoOutputOpensAndWarnsOnce) {
    LogCapture log;
    ASSERT_TRUE(AudioDevice::Open("no such output"));
    EXPECT_TRUE(AudioDevice::IsLoopback());
    EXPECT_GT(AudioDevice::Frequency(), 0);
    AudioDevice::Close();
    ASSERT_TRUE(AudioDevice::Open("no such output"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    AudioVoice voice(Tone(441.f, 0.5f));
    voice.Play();
    EXPECT_TRUE(voice.IsPlaying());
}

TEST_F(AudioDeviceTest, DefaultOutputOpensOnceAndIsNotALoopback) {
    ASSERT_TRUE(AudioDevice::Open());  // the null backend in tests
    EXPECT_FALSE(AudioDevice::IsLoopback());
    EXPECT_TRUE(AudioDevice::Open());
    LogCapture log;
    // Rendering on demand needs a loopback; on an ordinary output it returns nothing and logs an
    // error.
    EXPECT_TRUE(AudioDevice::RenderLoopback(64).empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    AudioDevice::Update(0.1f);
}

TEST_F(AudioDeviceTest, WithoutADeviceEverythingIsQuietAndHarmless) {
    auto clip = Tone(441.f, 0.5f);
    AudioVoice voice(clip);
    voice.SetVolume(0.5f);
    voice.Play();
    // Play has no effect without a device, and the calls that follow must cope with a voice that
    // never started.
    EXPECT_FALSE(voice.IsPlaying());
    voice.Pause();
    voice.Resume();
    voice.Stop();
    AudioDevice::Update(0.1f);
    EXPECT_EQ(AudioDevice::Frequency(), 0);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);  // the clip itself is still known
    LogCapture log;
    EXPECT_TRUE(AudioDevice::RenderLoopback(64).empty());
    EXPECT_TRUE(AudioDevice::RenderLoopbackInt16(64).empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(AudioDeviceTest, ClipsAndVoicesKeepWorkingAcrossCloseAndOpen) {
    auto clip = Tone(441.f, 0.5f);
    AudioVoice made(clip);  // made before any device
    made.SetVolume(0.5f);
    ASSERT_TRUE(AudioDevice::OpenLoopback({kRate, 1}));
    made.Play();
    // Both measurements follow a fresh Play, so equal loudness means that the volume, set before
    // any device existed, holds on each device.
    const float half = Rms(Render(0.1f));
    EXPECT_GT(half, 0.05f);

    AudioDevice::Close();  // while playing
    EXPECT_FALSE(made.IsPlaying());
    ASSERT_TRUE(AudioDevice::OpenLoopback({kRate, 1}));
    // Reopening does not resume playback; the voice needs a new Play.
    EXPECT_FALSE(made.IsPlaying());
    made.Play();
    EXPECT_NEAR(Rms(Render(0.1f)), half, 0.01f);  // its volume came along
    AudioVoice later(clip);
    later.Play();
    EXPECT_TRUE(later.IsPlaying());
}

TEST_F(AudioDeviceTest, ListenerAndMasterVolumeOutliveTheDeviceUntilReset) {
    AudioDevice::SetMasterVolume(0.5f);
    AudioDevice::SetListenerPosition({1.f, 2.f, 3.f});
    ASSERT_TRUE(AudioDevice::OpenLoopback({kRate, 1}));
    AudioVoice voice(Tone(441.f, 0.5f));
    voice.Play();
    Render(0.02f);
    const float quiet = Rms(Render(0.1f));
    AudioDevice::SetMasterVolume(1.f);
    Render(0.02f);  // the mixer eases into the new gain
    // Gain 1 over gain 0.5 gives the ratio 2. The renders take 0.24 s together, so the 0.5 s tone
    // is still sounding.
    EXPECT_NEAR(Rms(Render(0.1f)) / quiet, 2.f, 0.05f);
    EXPECT_EQ(AudioDevice::ListenerPosition(), glm::vec3(1.f, 2.f, 3.f));

    AudioDevice::SetMasterVolume(0.3f);
    AudioDevice::Reset();
    EXPECT_FALSE(AudioDevice::IsOpen());
    EXPECT_EQ(AudioDevice::MasterVolume(), 1.f);
    EXPECT_EQ(AudioDevice::ListenerPosition(), glm::vec3(0.f));
}

TEST_F(AudioDeviceTest, UpdateAdvancesALoopbackInRealTimeKeepingFractionsOfFrames) {
    ASSERT_TRUE(AudioDevice::OpenLoopback({kRate, 1}));
    AudioVoice voice(Tone(441.f, 2.f));
    voice.Play();
    // Dropping the quarter frame each time would lose 36 frames over the loop, about 0.8 ms, eight
    // times the tolerance below.
    for (int i = 0; i < 144; ++i) AudioDevice::Update(1.f / 144.f);  // 306.25 frames each
    EXPECT_NEAR(voice.PlaybackTime(), 1.f, 1e-4f);
    AudioDevice::Update(-1.f);
    AudioDevice::Update(NAN);
    EXPECT_NEAR(voice.PlaybackTime(), 1.f, 1e-4f);
    // One second of the 2 s tone is left, so 1.5 s runs past its end.
    AudioDevice::Update(1.5f);
    EXPECT_FALSE(voice.IsPlaying());
}

class LoopbackSampleTypes : public AudioDeviceTest, public ::testing::WithParamInterface<LoopbackSamples> {};

TEST_P(LoopbackSampleTypes, RenderBothSampleTypesOfTheSameMix) {
    ASSERT_TRUE(AudioDevice::OpenLoopback({kRate, 2, GetParam()}));
    AudioVoice voice(Tone(441.f, 0.5f));
    voice.Play();
    Render(0.02f);
    // The two calls render successive stretches of the tone, so loudness is compared and not
    // single samples. Both must work whichever sample type the device was opened with, and each
    // frame holds two samples, one per channel.
    const std::vector<float> asFloat = AudioDevice::RenderLoopback(Frames(0.1f));
    const std::vector<int16_t> asInt = AudioDevice::RenderLoopbackInt16(Frames(0.1f));
    ASSERT_EQ(asFloat.size(), static_cast<size_t>(2 * Frames(0.1f)));
    ASSERT_EQ(asInt.size(), asFloat.size());
    std::vector<float> intAsFloat(asInt.begin(), asInt.end());
    // Maps the int16 range to -1 up to just under 1, the scale of the float mix.
    for (float& v : intAsFloat) v /= 32768.f;
    EXPECT_GT(Rms(asFloat), 0.1f);
    EXPECT_NEAR(Rms(intAsFloat), Rms(asFloat), 0.005f);
}

INSTANTIATE_TEST_SUITE_P(Audio, LoopbackSampleTypes,
                         ::testing::Values(LoopbackSamples::Float32, LoopbackSamples::Int16));

TEST_F(AudioDeviceTest, LoopbackRefusesFormatsItCannotMix) {
    LogCapture log;
    // Six channels and a rate of 100 Hz are each refused with one error, and no device is left
    // open.
    EXPECT_FALSE(AudioDevice::OpenLoopback({kRate, 6}));
    EXPECT_FALSE(AudioDevice::OpenLoopback({100, 1}));
    EXPECT_FALSE(AudioDevice::IsOpen());
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

}  // namespace
