#pragma once
// AudioManager: the base scene's one player of the game's sounds. It makes one sound object per play
// (named after the sound, a child of the listener's object, so it outlives content-scene changes),
// holds at most one music track, and owns the effects and music switches, which it reads from the
// saved record at creation and writes back when the player changes them.
// One-shot objects are destroyed after their clip's length in game time; looped effects belong to
// whoever played them. The effects switch only decides whether later plays are audible.
#include "Audio/AudioID.h"
#include "Foundation/StaticSceneComponent.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"

namespace engine {
class AudioListener;
class AudioSource;
}  // namespace engine

namespace Corvane::Audio {

class AudioManager : public StaticSceneComponent<AudioManager> {
    ENGINE_TYPE_NAME(AudioManager)

public:
    void BindFields(engine::FieldBinder& b) override;

    // A new sound object's source (silent while effects are off), or none.
    engine::AudioSource* Play(const AudioID& sound);
    // Replaces the music track; an invalid id leaves the current one playing.
    void PlayMusic(const AudioID& music);
    void PlayMenuMusic();
    void PlayGameplayMusic();
    void StopMusic();

    void SetSoundsEnabled(bool value);
    // Off removes the track; on starts the last asked-for track anew.
    void SetMusicEnabled(bool value);
    bool IsSoundsEnabled() const { return isSoundsEnabled; }
    bool IsMusicEnabled() const { return isMusicEnabled; }
    engine::AudioListener* Listener() const { return listener.Get(); }
    engine::AudioSource* CurrentMusic() const { return currentMusicObject.Get(); }
    const AudioID& LastPlayedMusic() const { return lastPlayedMusic; }

protected:
    void OnCreated() override;

private:
    engine::AudioSource* CreateSoundObject(const AudioID& sound);
    void StopCurrenctMusic();
    void LoadData();

    AudioID menuMusic;
    AudioID gameplayMusic;
    engine::Ref<engine::AudioListener> listener;
    bool isSoundsEnabled = true;
    bool isMusicEnabled = true;
    AudioID lastPlayedMusic;
    engine::Ref<engine::AudioSource> currentMusicObject;
};

}  // namespace Corvane::Audio
