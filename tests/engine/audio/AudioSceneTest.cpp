// AudioSource and AudioListener on the headless frame step: the loopback device advances only by
// each frame's seconds, so playback ends on a known frame.
#include "AudioTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioSource;
using engine::GameObject;

class AudioSceneTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterAudioTypes();
        ASSERT_TRUE(AudioDevice::OpenLoopback({audio_test::kRate, 1}));
    }

    // A source on a new object; 15 frames of 1/60 s are exactly the 0.25 s tone.
    static AudioSource* MakeSource(bool loop, bool playOnAwake = true) {
        GameObject* go = GameObject::CreateDetached("Source");
        auto* source = go->AddComponent<AudioSource>();
        source->SetClip(audio_test::Tone(440.f, 0.25f));
        source->SetLoop(loop);
        source->SetPlayOnAwake(playOnAwake);
        engine::SceneManager::GetActiveScene()->AddRoot(go);
        return source;
    }
};

TEST_F(AudioSceneTest, OneShotEndsAfterItsClipLengthAndLoopKeepsPlaying) {
    AudioSource* once = MakeSource(false);
    AudioSource* looped = MakeSource(true);
    EXPECT_TRUE(once->IsPlaying());
    Frames(14);
    EXPECT_TRUE(once->IsPlaying());
    Frames(2);
    EXPECT_FALSE(once->IsPlaying());
    Frames(30);
    EXPECT_TRUE(looped->IsPlaying());
}

TEST_F(AudioSceneTest, PlayOnAwakeOffWaitsForPlayAndPlayRestarts) {
    AudioSource* source = MakeSource(false, false);
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    Frames(10);
    source->Play();  // from the start again: a full clip length remains
    Frames(14);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSceneTest, DisablingOrDeactivatingStopsAndPlayWhileDisabledIsRefused) {
    AudioSource* source = MakeSource(true);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    {
        engine::LogCapture capture;
        source->Play();
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_TRUE(capture.Contains("cannot play"));
    }
    source->SetEnabled(true);  // play on awake runs at each enable
    EXPECT_TRUE(source->IsPlaying());
    source->GetGameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSceneTest, SourceAndListenerFollowTheirTransforms) {
    AudioSource* source = MakeSource(true);
    source->SetSpatial(true);
    GameObject* ear = GameObject::Create("Ear");
    ear->AddComponent<engine::AudioListener>();
    source->GetTransform()->SetPosition({3.f, 0.f, -2.f});
    ear->GetTransform()->SetPosition({1.f, 2.f, 3.f});
    ear->GetTransform()->SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 1.f, 0.f)));
    Frames(1);
    EXPECT_EQ(source->Voice().Position(), glm::vec3(3.f, 0.f, -2.f));
    EXPECT_EQ(AudioDevice::ListenerPosition(), glm::vec3(1.f, 2.f, 3.f));
    const glm::vec3 forward = ear->GetTransform()->Forward();
    EXPECT_NEAR(glm::length(AudioDevice::ListenerForward() - forward), 0.f, 1e-4f);
}

TEST_F(AudioSceneTest, ClipsLoadByPathAndTheResetClosesTheDevice) {
    engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
    auto click = engine::Resources::Load<AudioClip>("Audio/Click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->Name(), "Click");
    EXPECT_GT(click->Length(), 0.f);
    {
        engine::LogCapture capture;
        EXPECT_FALSE(engine::Resources::Load<AudioClip>("Audio/NoSuchSound"));
    }
    engine::FrameLoop::ResetWorld();
    EXPECT_FALSE(AudioDevice::IsOpen());
}

}  // namespace

namespace {

// OpenAL has a few hundred sources; objects whose sound has ended (waiting for their delayed destroy,
// or kept for another play) must not hold theirs, or a long session runs out and falls silent.
TEST_F(AudioSceneTest, FinishedSoundsGiveTheirSourceBackSoALongSessionNeverRunsOut) {
    engine::LogCapture log;
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 100; ++i) MakeSource(false);  // every one of them stays
        Frames(16);
    }
    AudioSource* last = MakeSource(false);
    EXPECT_TRUE(last->IsPlaying());
    EXPECT_FALSE(log.Contains("OpenAL"));
    last->Stop();
    EXPECT_FALSE(last->IsPlaying());
    last->Play();
    EXPECT_TRUE(last->IsPlaying());
}

}  // namespace
