#pragma once
// AudioSource: a component that plays one clip through its own voice, standing where its object is.
//
// Designer fields: clip (a sound by path, "Audio/Click"), volume, pitch, loop, playOnAwake, spatial.
// OnActivated plays the clip when playOnAwake is set; OnDeactivated stops it, so a disabled source or
// an inactive object is silent. OnLateUpdate moves the voice to the transform's world position (a
// spatial source is heard from there; a 2D one at the listener). Destroying the source stops it.
// Play on a source that is not active and enabled logs a warning and does nothing.
#include "engine/audio/AudioVoice.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class AudioClip;

class AudioSource : public Component {
    ENGINE_TYPE_NAME(AudioSource)

public:
    AudioSource();
    ~AudioSource() override;

    void BindFields(FieldBinder& b) override;

    // Stops the source and takes the clip (none is allowed).
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float Volume() const { return volume_; }
    void SetPitch(float pitch);  // > 0
    float Pitch() const { return pitch_; }
    void SetLoop(bool loop);
    bool Loop() const { return loop_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetSpatial(bool spatial);
    bool IsSpatial() const { return spatial_; }

    // Plays from the start (restarts a playing source).
    void Play();
    void Stop();
    bool IsPlaying() const;
    const AudioVoice& Voice() const { return voice_; }

protected:
    void OnActivated() override;
    void OnLateUpdate() override;
    void OnDeactivated() override;

private:
    // Hands the designer fields to the voice (they may have been bound after construction).
    void ApplySettings();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool spatial_ = false;
    AudioVoice voice_;
};

}  // namespace engine
