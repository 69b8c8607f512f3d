// AudioManager on the headless frame step with a loopback device: sound objects, their removal,
// the two switches from and to the saved record, and music replacement.
#include "game/Progression/ProgressionFixture.h"

#include "Audio/AudioGlobal.h"
#include "Battle/BattleTypes.h"

#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <set>
#include <vector>

namespace Corvane::Audio {
namespace {

// 15 frames of 1/60 s are exactly one Tone.
constexpr float kToneSeconds = 0.25f;

// The tests address these items by number, so the ids must stay as they are. Sound 3 is defined
// but has no clip, sound 4 does not loop although it serves as menu music, and sounds 6 and 7
// differ in how far their pitch may stray from 1.
constexpr const char* kBank = R"({"type": "AudioBank", "items": [
  {"id": 1, "name": "Tick", "soundList": ["Audio/Tone"], "volume": 0.5},
  {"id": 2, "name": "Hum", "soundList": ["Audio/Tone"], "isLooped": true},
  {"id": 3, "name": "Nothing", "soundList": []},
  {"id": 4, "name": "MenuTrack", "soundList": ["Audio/Tone"], "isLooped": false},
  {"id": 5, "name": "StageTrack", "soundList": ["Audio/Tone"], "isLooped": true},
  {"id": 6, "name": "Spread", "soundList": ["Audio/Tone", "Audio/Other"], "randomPitch": 0.2},
  {"id": 7, "name": "Wide", "soundList": ["Audio/Tone"], "randomPitch": 2}
]})";

// The listener sits on a child object of its own, and that object starts without children. Playing
// sounds are parented to it, so its child count is the number of sound objects.
constexpr const char* kBase = R"({"type": "Template", "name": "Base",
  "components": [{"type": "AudioManager", "menuMusic": {"id": 4}, "gameplayMusic": {"id": 5},
                  "listener": "@Listener:AudioListener"}],
  "children": [{"name": "Listener", "components": [{"type": "AudioListener"}]}]})";

// Builds an id whether or not the bank holds it; the tests also pass 0, -3 and 99.
AudioID Id(int id) { return AudioID::Create<AudioID>(id); }

// SetUp stops short of making the manager, so a test can first store a record with a switch turned
// off and then call MakeManager.
class AudioManagerTest : public testing::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        RegisterBattleTypes();
        ResetBattleState();
        // A fatal failure here ends SetUp and skips the test body, so no test runs without the
        // device.
        ASSERT_TRUE(engine::AudioDevice::OpenLoopback({44100, 1}));
        // 44100 * 0.25 gives 11025 samples. Both clips are made from them and so have the same
        // length, which lets one removal time hold for sound 6 whichever clip is drawn.
        std::vector<int16_t> samples(static_cast<size_t>(44100 * kToneSeconds));
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(8000 * std::sin(0.06 * i));
        engine::Resources::Add("Audio/Tone", engine::AudioClip::FromSamples("Tone", samples, 1, 44100));
        engine::Resources::Add("Audio/Other", engine::AudioClip::FromSamples("Other", samples, 1, 44100));
        Asset("DataBanks/AudioBank", kBank);
    }

    // The base scene's manager, made after the saved record is in place (it reads the switches then).
    AudioManager* MakeManager() {
        auto base = std::dynamic_pointer_cast<engine::Template>(engine::Resources::LoadFromText("Base", kBase));
        engine::Instantiate(base);
        return Global::AudioManager();
    }
    // Music counts as well, since its source hangs under the same listener. A manager must exist
    // before this is called.
    static size_t SoundObjects() { return Global::AudioManager()->Listener()->GetTransform()->ChildCount(); }
};

TEST_F(AudioManagerTest, OneShotGoesAfterItsClipLengthAndLoopedStays) {
    AudioManager* manager = MakeManager();
    ASSERT_TRUE(manager && manager->Listener());
    // The sources are held as Ref, which tests false once its object is destroyed. A raw pointer
    // would dangle after the removal.
    engine::Ref<engine::AudioSource> once = Id(1).Play();
    engine::Ref<engine::AudioSource> loop = Id(2).Play();
    ASSERT_TRUE(once && loop);
    EXPECT_EQ(once->GetGameObject()->Name(), "Tick");
    EXPECT_EQ(once->GetTransform()->Parent(), manager->Listener()->GetTransform());
    EXPECT_FLOAT_EQ(once->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(once->Pitch(), 1.f);  // no spread: exactly 1
    EXPECT_TRUE(once->IsPlaying() && loop->IsPlaying());
    EXPECT_TRUE(loop->Loop());
    // 14 frames are about 0.233 s, just short of the 0.25 s clip; the two frames after the check
    // bring it to about 0.267 s, and the source must be gone.
    Frames(14);
    EXPECT_TRUE(once);
    Frames(2);
    EXPECT_FALSE(once);
    // Another second is four lengths of the clip, so a looped source on a removal timer would have
    // vanished by now.
    Frames(60);
    ASSERT_TRUE(loop);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(SoundObjects(), 1u);
}

TEST_F(AudioManagerTest, PitchSpreadStaysInRangeAndDoesNotDelayRemoval) {
    MakeManager();
    std::set<float> pitches;
    std::vector<engine::Ref<engine::AudioSource>> sources;
    // A spread of 0.2 puts each pitch in [0.8, 1.2]. No frame passes inside the loop, so all 40
    // sources start at the same moment and share one removal time.
    for (int i = 0; i < 40; ++i) {
        engine::AudioSource* source = Id(6).Play();
        ASSERT_TRUE(source);
        EXPECT_GE(source->Pitch(), 0.8f);
        EXPECT_LE(source->Pitch(), 1.2f);
        pitches.insert(source->Pitch());
        sources.push_back(source);
    }
    // Many different values among 40 plays show that the pitch is drawn anew for each play.
    EXPECT_GT(pitches.size(), 10u);
    // The set is sorted, so its first element is the lowest pitch. At 0.8 the clip would need 0.25
    // / 0.8 = 0.3125 s, nearly 19 frames, yet the sources must be gone after 16: removal counts
    // the clip's nominal length.
    EXPECT_LT(*pitches.begin(), 1.f);  // some play slower than the clip's nominal length
    Frames(16);
    for (const auto& source : sources) EXPECT_FALSE(source);
}

// The widest spread, 2, draws pitches in [-1, 3]: a draw of 0 or below plays at the lowest pitch
// 0.01, every positive draw as drawn (low ones included).
TEST_F(AudioManagerTest, WideSpreadFloorsOnlyPitchesOfZeroOrBelow) {
    MakeManager();
    int floored = 0, low = 0;
    for (int i = 0; i < 400; ++i) {
        engine::AudioSource* source = Id(7).Play();
        ASSERT_TRUE(source);
        const float pitch = source->Pitch();
        EXPECT_GT(pitch, 0.f);
        EXPECT_LE(pitch, 3.f);
        // Exact comparison works because a floored pitch is the constant itself, not a computed
        // value.
        if (pitch == 0.01f) ++floored;
        // This band is 0.04 wide in a range 4 wide, so about 4 of 400 draws fall in it. A floor
        // set higher, say at 0.05, would leave it empty.
        if (pitch > 0.01f && pitch < 0.05f) ++low;
    }
    // About 100 are expected, so 50 leaves wide room for chance.
    EXPECT_GT(floored, 50);  // about a quarter of the draws
    EXPECT_GT(low, 0);
}

TEST_F(AudioManagerTest, EffectsOffStillMakesSilentSourcesAndLaterSwitchingKeepsPlayingOnes) {
    StoreProgress(R"({"isSoundsEnabled": false, "isMusicEnabled": true})");
    AudioManager* manager = MakeManager();
    EXPECT_FALSE(manager->IsSoundsEnabled());
    EXPECT_TRUE(manager->IsMusicEnabled());
    engine::Ref<engine::AudioSource> silentOnce = Id(1).Play();
    engine::Ref<engine::AudioSource> silentLoop = Id(2).Play();
    ASSERT_TRUE(silentOnce && silentLoop);
    EXPECT_FALSE(silentOnce->IsPlaying() || silentLoop->IsPlaying());
    manager->PlayMenuMusic();  // the effects switch plays no part in music
    EXPECT_TRUE(manager->CurrentMusic()->IsPlaying());

    // Switching on writes the saved record at once but does not start the silent loop, which is
    // checked further down.
    manager->SetSoundsEnabled(true);
    EXPECT_TRUE(Record().IsSoundsEnabled());
    engine::Ref<engine::AudioSource> loud = Id(2).Play();
    EXPECT_TRUE(loud->IsPlaying());
    // The switch is read when a sound starts: the loud loop, begun while effects were on, must
    // keep playing.
    manager->SetSoundsEnabled(false);
    EXPECT_FALSE(Record().IsSoundsEnabled());
    // The silent one-shot is removed after its clip's length although it never played, so silent
    // sources do not pile up.
    Frames(16);
    EXPECT_FALSE(silentOnce);
    ASSERT_TRUE(silentLoop && loud);
    EXPECT_FALSE(silentLoop->IsPlaying());
    EXPECT_TRUE(loud->IsPlaying());
}

TEST_F(AudioManagerTest, MusicLoopsAndAnInvalidIdLeavesTheTrackUntouched) {
    AudioManager* manager = MakeManager();
    manager->PlayMenuMusic();
    engine::Ref<engine::AudioSource> menu = manager->CurrentMusic();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->Loop());  // the definition does not loop; music always does
    // Six frames bring the track about 0.1 s into its 0.25 s clip, so a restart would show as a
    // smaller playback time.
    Frames(6);
    const float before = menu->Voice().PlaybackTime();
    EXPECT_GT(before, 0.f);
    // Ids of 0 or below are ignored altogether: the source, its position and the remembered id 4
    // all stay.
    manager->PlayMusic(Id(0));
    manager->PlayMusic(Id(-3));
    EXPECT_EQ(manager->CurrentMusic(), menu.Get());
    EXPECT_GE(menu->Voice().PlaybackTime(), before);  // not restarted
    EXPECT_EQ(manager->LastPlayedMusic().ID(), 4);
    Frames(30);  // past the clip's length it goes on
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->IsPlaying());

    // Starting another track replaces the current one. The old source is checked after a frame,
    // and a single sound object remains.
    manager->PlayGameplayMusic();
    Frames(1);
    EXPECT_FALSE(menu);
    ASSERT_TRUE(manager->CurrentMusic());
    EXPECT_EQ(manager->CurrentMusic()->GetGameObject()->Name(), "StageTrack");
    EXPECT_EQ(SoundObjects(), 1u);
}

TEST_F(AudioManagerTest, MusicSwitchRestartsTheLastTrackAndIsSaved) {
    StoreProgress(R"({"isSoundsEnabled": true, "isMusicEnabled": false})");
    AudioManager* manager = MakeManager();
    manager->PlayGameplayMusic();
    // With music off a looping source is still made, only silent.
    engine::Ref<engine::AudioSource> silent = manager->CurrentMusic();
    ASSERT_TRUE(silent);
    EXPECT_FALSE(silent->IsPlaying());
    EXPECT_TRUE(silent->Loop());

    // Switching on does not start the silent source: it is replaced by a new one playing the same
    // track.
    manager->SetMusicEnabled(true);
    EXPECT_TRUE(Record().IsMusicEnabled());
    Frames(1);
    EXPECT_FALSE(silent);
    engine::Ref<engine::AudioSource> audible = manager->CurrentMusic();
    ASSERT_TRUE(audible);
    EXPECT_TRUE(audible->IsPlaying());
    // Moves the track well past its first frame, so that the later check can tell a fresh start
    // from a resumed one.
    Frames(6);

    manager->SetMusicEnabled(false);
    // Switching off clears the current music at once, without a frame in between. The last id is
    // kept, which is how the next switch-on finds StageTrack again.
    EXPECT_FALSE(manager->CurrentMusic());
    EXPECT_FALSE(Record().IsMusicEnabled());
    manager->SetMusicEnabled(true);
    ASSERT_TRUE(manager->CurrentMusic());
    EXPECT_EQ(manager->CurrentMusic()->GetGameObject()->Name(), "StageTrack");
    EXPECT_LT(manager->CurrentMusic()->Voice().PlaybackTime(), 1.f / 60.f);  // from its beginning
    Frames(1);
    EXPECT_FALSE(audible);
    EXPECT_EQ(SoundObjects(), 1u);
}

TEST_F(AudioManagerTest, SoundsThatCannotPlayCreateNothing) {
    EXPECT_FALSE(Id(1).Play());  // no manager yet
    AudioManager* manager = MakeManager();
    engine::LogCapture capture;
    // Three reasons for not playing: 0 and -1 are not valid ids, 3 has no clip, and 99 is not in
    // the bank.
    for (int id : {0, -1, 3, 99}) EXPECT_FALSE(Id(id).Play()) << id;
    EXPECT_EQ(SoundObjects(), 0u);
    EXPECT_TRUE(capture.Contains("no sound 99"));

    // An empty definition as music: the old track is gone, none plays, the id is remembered.
    manager->PlayMenuMusic();
    engine::Ref<engine::AudioSource> menu = manager->CurrentMusic();
    // Unlike an id of 0, id 3 is valid, so it does replace the running track even though it has
    // nothing to play.
    manager->PlayMusic(Id(3));
    Frames(1);
    EXPECT_FALSE(menu);
    EXPECT_FALSE(manager->CurrentMusic());
    EXPECT_EQ(manager->LastPlayedMusic().ID(), 3);
    // This must not bring MenuTrack back: the remembered id is 3, which still has no clip.
    manager->SetMusicEnabled(true);
    EXPECT_FALSE(manager->CurrentMusic());
    EXPECT_EQ(SoundObjects(), 0u);
}

// Reads the shipped bank instead of the test bank above, and needs neither an audio device nor a
// manager.
class AudioContentTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterFoundationTypes();
        RegisterBattleTypes();
        ResetFoundationState();
        engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetFoundationState();
    }
};

TEST_F(AudioContentTest, ShippedBankHasEverySoundWithClipsThatLoad) {
    // The capture starts before the bank is first requested, so errors and warnings from loading
    // it and its clips are counted at the end.
    engine::LogCapture capture;
    AudioBank* bank = Global::AudioBank();
    ASSERT_TRUE(bank);
    std::set<int> ids;
    std::set<std::string> clips;
    for (const auto& item : bank->Items()) {
        ASSERT_TRUE(item);
        // insert reports false in second when the id is already in the set.
        EXPECT_TRUE(ids.insert(item->ID()).second) << "id " << item->ID() << " twice";
        EXPECT_FALSE(item->SoundList().empty()) << item->Name();
        for (const auto& clip : item->SoundList()) {
            ASSERT_TRUE(clip) << item->Name();
            EXPECT_GT(clip->Length(), 0.f);
            clips.insert(clip->Name());
        }
        EXPECT_GE(item->Volume(), 0.f);
        EXPECT_LE(item->Volume(), 1.f);
        // A spread below 1 keeps the lowest pitch, 1 minus the spread, above 0, so shipped sounds
        // never reach the 0.01 floor.
        EXPECT_LT(item->RandomPitch(), 1.f) << item->Name();
    }
    EXPECT_EQ(*ids.begin(), 1);
    // Ids are unique and start at 1, so the largest equals the count only without gaps: 1, 2, 4
    // would give 4 against a count of 3.
    EXPECT_EQ(*ids.rbegin(), static_cast<int>(ids.size()));  // 1, 2, ... without gaps
    // These are the names of clips, not of bank items.
    for (const char* name : {"Click", "Purchase", "Shot", "Hit", "EnemyDeath", "LevelUp", "CardPick", "Win", "Lose",
                             "Reward", "Merge", "MusicMenu", "MusicGameplay"})
        EXPECT_TRUE(clips.count(name)) << name;
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace Corvane::Audio
