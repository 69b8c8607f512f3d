/*
 * Keeps the designer fields in the component and hands them to a voice that does the OpenAL work.
 * The setters update both, but BindFields passes only the fields, so Play runs ApplySettings
 * before it starts the voice. Late updates then move the voice along with the object.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/FieldBinder.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::BindFields(FieldBinder& b) {
    Component::BindFields(b);
    Bind(b, "clip", clip_);
    Bind(b, "volume", volume_);
    Bind(b, "pitch", pitch_);
    Bind(b, "loop", loop_);
    Bind(b, "playOnAwake", playOnAwake_);
    Bind(b, "spatial", spatial_);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    clip_ = std::move(clip);
    voice_.SetClip(clip_);
}

void AudioSource::SetVolume(float volume) {
    // A volume that is not finite becomes 1 here, so the voice does not reject it.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 1.f;
    voice_.SetVolume(volume_);
}

void AudioSource::SetPitch(float pitch) {
    if (!(pitch > 0.f) || !std::isfinite(pitch)) {
        Log::Warning("AudioSource: pitch {} is not above 0; it stays {}", pitch, pitch_);
        return;
    }
    pitch_ = pitch;
    voice_.SetPitch(pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    voice_.SetLoop(loop_);
}

void AudioSource::SetSpatial(bool spatial) {
    spatial_ = spatial;
    voice_.SetSpatial(spatial_);
}

void AudioSource::ApplySettings() {
    // Only a changed clip is handed over, because SetClip stops the voice and gives its source
    // back.
    if (voice_.Clip() != clip_) voice_.SetClip(clip_);
    // Goes through the setter so that a bound value is clamped too: 1.5 plays as 1.
    SetVolume(volume_);
    // SetPitch would keep the bad value, since it falls back to pitch_ itself, so a bound pitch of
    // 0 is replaced by 1 here.
    if (!(pitch_ > 0.f) || !std::isfinite(pitch_)) pitch_ = 1.f;
    voice_.SetPitch(pitch_);
    voice_.SetLoop(loop_);
    voice_.SetSpatial(spatial_);
    if (Transform* t = GetTransform()) voice_.SetPosition(t->Position());
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '{}': cannot play while disabled or inactive",
                     GetGameObject() ? GetGameObject()->Name() : std::string("?"));
        return;
    }
    ApplySettings();
    voice_.Play();
}

void AudioSource::Stop() { voice_.Stop(); }

bool AudioSource::IsPlaying() const { return voice_.IsPlaying(); }

void AudioSource::OnActivated() {
    if (playOnAwake_ && clip_) Play();
}

// A finished one-shot lets its source go at once, so sources that linger (a sound's object waits
// for its delayed destroy, a component keeps its source between plays) never use up OpenAL's.
void AudioSource::OnLateUpdate() {
    voice_.ReleaseIfFinished();
    if (Transform* t = GetTransform()) voice_.SetPosition(t->Position());
}

void AudioSource::OnDeactivated() { voice_.Stop(); }

}  // namespace engine
