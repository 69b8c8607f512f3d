/*
 * Checks how voices sound and keep time by rendering the loopback device by hand and measuring the
 * samples that come out. A test starts a voice, renders a known number of seconds, then compares
 * level, frequency or PlaybackTime with that span, so the rendered length serves as the clock. The
 * mono fixture covers gain, pitch and playback state, and a stereo one covers distance and side.
 * The device and its listener are shared static state, so both fixtures open the device before a
 * test and reset it afterwards.
 */
#include "AudioTestSupport.h"

#include "engine/audio/AudioVoice.h"

using namespace engine;
using namespace audio_test;

namespace {

// RMS of a playing voice's mix, skipping the first frames where the mixer ramps the gain in.
float PlayedRms(AudioVoice& voice) {
    // Play restarts a voice that is already playing, so repeated calls measure the same stretch of
    // the tone.
    voice.Play();
    Render(0.02f);
    return Rms(Render(0.1f));
}

struct GainCase {
    float volume;
    float master;
    float ratio;  // of the RMS at volume 1, master 1
};

class VoiceGain : public AudioTest, public ::testing::WithParamInterface<GainCase> {};

// Dividing by the same voice's level at full volume cancels the loudness of the tone itself, so
// ratio is the gain alone: 0.5 times 0.5 must give 0.25.
TEST_P(VoiceGain, ScalesTheMixByVolumeTimesMaster) {
    AudioVoice voice(Tone(441.f, 0.5f));
    const float full = PlayedRms(voice);
    // Guards the division below, which means nothing if the reference is silent.
    ASSERT_GT(full, 0.1f);
    voice.SetVolume(GetParam().volume);
    AudioDevice::SetMasterVolume(GetParam().master);
    EXPECT_NEAR(PlayedRms(voice) / full, GetParam().ratio, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Audio, VoiceGain,
                         ::testing::Values(GainCase{0.5f, 1.f, 0.5f}, GainCase{1.f, 0.5f, 0.5f},
                                           GainCase{0.5f, 0.5f, 0.25f}, GainCase{0.f, 1.f, 0.f},
                                           GainCase{3.f, 1.f, 1.f}));  // clamped to 1

TEST_F(AudioTest, PitchTwoDoublesTheFrequencyAndTheClock) {
    AudioVoice voice(Tone(441.f, 0.5f));
    voice.Play();
    // 0.1 s of 441 Hz holds about 44 rises, and one rise more or less moves the result by 10 Hz,
    // hence the tolerance of 15.
    const float base = ZeroCrossingHz(Render(0.1f), kRate);
    EXPECT_NEAR(base, 441.f, 15.f);

    voice.SetPitch(2.f);
    // Restarts the clip so that PlaybackTime counts only the second render; without this the first
    // 0.1 s would be in it too.
    voice.Play();
    const float high = ZeroCrossingHz(Render(0.1f), kRate);
    EXPECT_NEAR(high / base, 2.f, 0.05f);
    EXPECT_NEAR(voice.PlaybackTime(), 0.2f, 0.01f);  // 0.1 s of real time is 0.2 s of the clip
}

TEST_F(AudioTest, OneShotStopsAfterItsLengthWhileALoopKeepsPlaying) {
    AudioVoice once(Tone(441.f, 0.1f));
    AudioVoice looped(Tone(441.f, 0.1f));
    looped.SetLoop(true);
    once.Play();
    looped.Play();

    Render(0.05f);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_NEAR(once.PlaybackTime(), 0.05f, 0.003f);

    // 0.12 s in all: the one-shot is past its 0.1 s, and the loop stands at 0.12 - 0.1 = 0.02 s.
    Render(0.07f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_NEAR(looped.PlaybackTime(), 0.02f, 0.003f);  // wrapped past the end

    Render(0.2f);
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_GT(Rms(Render(0.05f)), 0.1f);
}

TEST_F(AudioTest, PauseHoldsTheTimeResumeGoesOnAndPlayRestarts) {
    AudioVoice voice(Tone(441.f, 0.5f));
    voice.Play();
    Render(0.1f);
    voice.Pause();
    // Output goes on while the voice is paused, so a clock that did not stop would read 0.2 s
    // here.
    Render(0.1f);
    EXPECT_TRUE(voice.IsPaused());
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_NEAR(voice.PlaybackTime(), 0.1f, 0.003f);
    EXPECT_LT(Rms(Render(0.05f)), 1e-4f);

    voice.Resume();
    Render(0.1f);
    EXPECT_NEAR(voice.PlaybackTime(), 0.2f, 0.003f);

    // Play on a voice that is still playing starts again from zero instead of going on from 0.2 s.
    voice.Play();
    Render(0.05f);
    EXPECT_NEAR(voice.PlaybackTime(), 0.05f, 0.003f);

    voice.Stop();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_FALSE(voice.IsPaused());
    EXPECT_EQ(voice.PlaybackTime(), 0.f);
    voice.Resume();  // only a paused voice resumes
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(AudioTest, PlaybackTimeSeeksWhilePlayingAndSetsTheNextStartWhileStopped) {
    AudioVoice voice(Tone(441.f, 0.5f));
    voice.SetPlaybackTime(0.3f);
    EXPECT_FLOAT_EQ(voice.PlaybackTime(), 0.3f);
    voice.Play();
    Render(0.05f);
    EXPECT_NEAR(voice.PlaybackTime(), 0.35f, 0.003f);

    voice.SetPlaybackTime(0.1f);
    Render(0.05f);
    EXPECT_NEAR(voice.PlaybackTime(), 0.15f, 0.003f);

    // A start of 0.3 or 0.1 s that was still remembered would show up below as 0.35 or 0.15 s.
    voice.Stop();
    voice.Play();  // the set start is used once
    Render(0.05f);
    EXPECT_NEAR(voice.PlaybackTime(), 0.05f, 0.003f);
}

TEST_F(AudioTest, BadSettingsAreRefusedAndTheOldValueKept) {
    AudioVoice voice(Tone(441.f, 0.5f));
    voice.SetPitch(1.5f);
    voice.SetVolume(0.25f);
    voice.SetDistanceRange(2.f, 20.f);
    // Captures only from here on, so the count of 8 is made up of the refused calls: three
    // pitches, one volume, two ranges and two times.
    LogCapture log;
    voice.SetPitch(0.f);
    voice.SetPitch(-1.f);
    voice.SetPitch(NAN);
    voice.SetVolume(NAN);
    voice.SetDistanceRange(0.f, 10.f);
    // The maximum may not lie below the minimum.
    voice.SetDistanceRange(5.f, 1.f);
    voice.SetPlaybackTime(0.5f);  // at the very end
    voice.SetPlaybackTime(-0.1f);
    EXPECT_EQ(log.Count(LogLevel::Error), 8u);
    EXPECT_EQ(voice.Pitch(), 1.5f);
    EXPECT_EQ(voice.Volume(), 0.25f);
    EXPECT_EQ(voice.MinDistance(), 2.f);
    EXPECT_EQ(voice.MaxDistance(), 20.f);
    EXPECT_EQ(voice.PlaybackTime(), 0.f);
}

TEST_F(AudioTest, VoiceWithoutAClipOrDestroyedWhilePlayingIsHarmless) {
    AudioVoice empty;
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_EQ(empty.PlaybackTime(), 0.f);

    auto clip = Tone(441.f, 0.5f);
    {
        AudioVoice voice(clip);
        // Looping rules out that the silence checked below comes from the clip running out.
        voice.SetLoop(true);
        voice.Play();
        Render(0.01f);
    }
    EXPECT_LT(Rms(Render(0.05f)), 1e-4f);
    // Only the test's own pointer is left, so the destroyed voice no longer holds the clip.
    EXPECT_EQ(clip.use_count(), 1);
}

TEST_F(AudioTest, SetClipStopsTheVoiceAndReleasesTheOldClip) {
    auto first = Tone(441.f, 0.5f);
    // A weak pointer does not keep the clip alive, and first is moved into the voice, so expiry
    // shows that SetClip let go of it.
    std::weak_ptr<AudioClip> watch = first;
    AudioVoice voice(std::move(first));
    voice.Play();
    Render(0.01f);

    voice.SetClip(Tone(882.f, 0.5f));
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(voice.IsPlaying());
    voice.Play();
    EXPECT_NEAR(ZeroCrossingHz(Render(0.1f), kRate), 882.f, 20.f);
}

// Stereo output, listener at the origin: where a voice stands decides its level and side.
class SpatialTest : public ::testing::Test {
protected:
    // Two channels, because a mono mix cannot show which side a voice is on.
    void SetUp() override { ASSERT_TRUE(AudioDevice::OpenLoopback({kRate, 2})); }
    void TearDown() override { AudioDevice::Reset(); }

    // {left RMS, right RMS}
    std::pair<float, float> Levels(AudioVoice& voice) {
        voice.Play();
        Render(0.02f);
        const std::vector<float> mix = Render(0.1f);
        return {Rms(Channel(mix, 0, 2)), Rms(Channel(mix, 1, 2))};
    }
};

struct DistanceCase {
    bool spatial;
    float distance;
    float minDistance;
    float ratio;  // of the level of a 2D voice
};

class VoiceDistance : public SpatialTest, public ::testing::WithParamInterface<DistanceCase> {};

// Inside the minimum distance the level is full; past it the expected level is minimum over
// distance, so 1 / 10 gives 0.1 and 5 / 10 gives 0.5.
TEST_P(VoiceDistance, FadesSpatialVoicesPastTheirMinDistance) {
    AudioVoice flat(Tone(441.f, 0.5f));
    const float reference = Levels(flat).first;
    // The clip has 0.5 s and only 0.12 s were rendered, so without this the reference would sound
    // on in the next measurement.
    flat.Stop();

    AudioVoice voice(Tone(441.f, 0.5f));
    voice.SetSpatial(GetParam().spatial);
    voice.SetPosition({0.f, 0.f, -GetParam().distance});  // straight ahead
    voice.SetDistanceRange(GetParam().minDistance, 100.f);
    const auto [left, right] = Levels(voice);
    EXPECT_NEAR(left / reference, GetParam().ratio, 0.03f);
    EXPECT_NEAR(left, right, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Audio, VoiceDistance,
                         ::testing::Values(DistanceCase{false, 10.f, 1.f, 1.f},  // 2D ignores its position
                                           DistanceCase{true, 0.5f, 1.f, 1.f}, DistanceCase{true, 10.f, 1.f, 0.1f},
                                           DistanceCase{true, 10.f, 5.f, 0.5f}));

TEST_F(SpatialTest, SideFollowsTheListenerOrientation) {
    AudioVoice voice(Tone(441.f, 0.5f));
    voice.SetSpatial(true);
    voice.SetPosition({3.f, 0.f, 0.f});
    auto [left, right] = Levels(voice);
    EXPECT_GT(right, 2.f * left);  // facing -Z, +X is to the right

    // Now facing +Z with the same up, the listener has +X on the left.
    AudioDevice::SetListenerOrientation({0.f, 0.f, 1.f}, {0.f, 1.f, 0.f});
    std::tie(left, right) = Levels(voice);
    EXPECT_GT(left, 2.f * right);

    // Seen from x = 6 the voice at x = 3 lies towards -X, which is on the right when facing +Z.
    AudioDevice::SetListenerPosition({6.f, 0.f, 0.f});  // now the voice is on the other side
    std::tie(left, right) = Levels(voice);
    EXPECT_GT(right, 2.f * left);
}

TEST_F(SpatialTest, ListenerRefusesADegenerateOrientation) {
    LogCapture log;
    // Forward and up are parallel though their lengths differ, so they define no right-hand side;
    // the next two calls pass a zero and a NaN forward.
    AudioDevice::SetListenerOrientation({0.f, 1.f, 0.f}, {0.f, 2.f, 0.f});
    AudioDevice::SetListenerOrientation({0.f, 0.f, 0.f}, {0.f, 1.f, 0.f});
    AudioDevice::SetListenerOrientation({NAN, 0.f, 0.f}, {0.f, 1.f, 0.f});
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_EQ(AudioDevice::ListenerForward(), glm::vec3(0.f, 0.f, -1.f));
}

}  // namespace
