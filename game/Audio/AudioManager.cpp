/*
 * Builds a scene object with an audio source for each sound, effects and music alike, through
 * CreateSoundObject; Play and PlayMusic then decide on looping, starting and lifetime. The two
 * switches are loaded from the saved record at creation and written back when set. The music
 * source is remembered so that it can be replaced or stopped later, while an effect's source is
 * handed to the caller.
 */
#include "Audio/AudioManager.h"

#include "Foundation/Extensions.h"
#include "Progression/SavesManager.h"

#include "engine/assets/FieldBinder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Corvane::Audio {

namespace {

// A spread wider than 1 can draw a pitch of 0 or below, which no source can play; such a draw
// plays at this lowest pitch instead. Every positive draw plays as drawn.
constexpr float kLowestPitch = 0.01f;

}  // namespace

void AudioManager::BindFields(engine::FieldBinder& b) {
    StaticSceneComponent::BindFields(b);
    engine::Bind(b, "menuMusic", menuMusic);
    engine::Bind(b, "gameplayMusic", gameplayMusic);
    engine::Bind(b, "listener", listener);
}

void AudioManager::OnCreated() {
    StaticSceneComponent::OnCreated();
    LoadData();
}

void AudioManager::LoadData() {
    const Saves::SavesManager& record = Saves::SavesManager::Instance();
    isSoundsEnabled = record.IsSoundsEnabled();
    isMusicEnabled = record.IsMusicEnabled();
}

engine::AudioSource* AudioManager::Play(const AudioID& sound) {
    engine::AudioSource* source = CreateSoundObject(sound);
    if (!source) return nullptr;
    // The item needs no null check here: CreateSoundObject returns a source only when it found
    // one.
    const bool looped = sound.Item()->IsLooped();
    source->SetLoop(looped);
    // With effects off the source is still made, returned and, if not looped, timed for removal;
    // it just isn't started.
    if (isSoundsEnabled) source->Play();
    // The pitch does not change the delay: the object goes after the clip's nominal length.
    if (!looped) engine::Destroy(source->GetGameObject(), source->Clip()->Length());
    return source;
}

engine::AudioSource* AudioManager::CreateSoundObject(const AudioID& sound) {
    std::shared_ptr<AudioConfig> config = sound.Item();
    if (!config) {
        // An unset id fails quietly; only a valid id that the bank lacks earns the warning.
        if (sound.IsValid()) engine::Log::Once(engine::LogLevel::Warning,
                                       fmt::format("AudioManager: the audio bank has no sound {}", sound.ID()));
        return nullptr;
    }
    AudioConfig::ClipList clips;
    // Null entries are dropped before the draw, so GetRandom picks among usable clips only and,
    // after the check below, from a list that is not empty.
    std::copy_if(config->SoundList().begin(), config->SoundList().end(), std::back_inserter(clips),
                 [](const auto& clip) { return clip != nullptr; });
    if (clips.empty()) {
        if (!config->SoundList().empty())
            engine::Log::Once(engine::LogLevel::Warning,
                      fmt::format("AudioManager: sound {} '{}' has no clip that loads", config->ID(), config->Name()));
        return nullptr;
    }
    engine::Transform* parent = listener ? listener->GetTransform() : GetTransform();
    if (!listener) engine::Log::Once(engine::LogLevel::Warning, "AudioManager: no listener set; sounds go under the manager");
    engine::GameObject* object = engine::GameObject::Create(config->Name(), parent);
    auto* source = object->AddComponent<engine::AudioSource>();
    // Starting is left to the callers, which look at the effects or music switch first.
    source->SetPlayOnAwake(false);
    source->SetClip(Extensions::GetRandom(clips));
    source->SetVolume(config->Volume());
    if (config->RandomPitch() > 0.f) {
        const float spread = config->RandomPitch();
        // A spread of 0.2 gives pitches from 0.8 to 1.2. A spread of 1.5 reaches from -0.5 to 2.5,
        // and a draw that lands on -0.3 plays at 0.01.
        const float pitch = 1.f + engine::Random::Global().Float(-spread, spread);
        source->SetPitch(pitch > 0.f ? pitch : kLowestPitch);
    }
    return source;
}

void AudioManager::PlayMusic(const AudioID& music) {
    if (!music.IsValid()) return;
    StopCurrenctMusic();
    // Noted whatever the music switch says, so that SetMusicEnabled(true) can start a track that
    // was asked for while music was off.
    lastPlayedMusic = music;
    engine::AudioSource* source = CreateSoundObject(music);
    if (!source) return;
    // Music loops whatever the sound's own IsLooped says.
    source->SetLoop(true);
    if (isMusicEnabled) source->Play();
    currentMusicObject = source;
}

void AudioManager::PlayMenuMusic() { PlayMusic(menuMusic); }
void AudioManager::PlayGameplayMusic() { PlayMusic(gameplayMusic); }
void AudioManager::StopMusic() { StopCurrenctMusic(); }

void AudioManager::StopCurrenctMusic() {
    if (engine::AudioSource* source = currentMusicObject.Get()) engine::Destroy(source->GetGameObject());
    currentMusicObject.Reset();
}

void AudioManager::SetSoundsEnabled(bool value) {
    isSoundsEnabled = value;
    Saves::SavesManager::Instance().SetSoundEnabled(value);
}

void AudioManager::SetMusicEnabled(bool value) {
    StopCurrenctMusic();
    isMusicEnabled = value;
    Saves::SavesManager::Instance().SetMusicEnabled(value);
    // If no track was asked for yet, the id is unset and PlayMusic returns at once.
    if (isMusicEnabled) PlayMusic(lastPlayedMusic);
}

}  // namespace Corvane::Audio
