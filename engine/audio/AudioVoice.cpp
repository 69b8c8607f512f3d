/*
 * Plays a clip through an OpenAL source that is held only while it is needed. Settings live in
 * Impl and are written through to a live source; without one they wait until EnsureSource applies
 * them to a new source. Play takes a source, while Stop, SetClip, ReleaseIfFinished and the
 * destructor give it back. Since the device can be closed or replaced at any time, a stored source
 * is used only after its device id has been compared with the current one.
 */
#include "engine/audio/AudioVoice.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace engine {

struct AudioVoice::Impl {
    std::shared_ptr<AudioClip> clip;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool spatial = false;
    glm::vec3 position{0.f};
    float minDistance = 1.f;
    float maxDistance = 500.f;
    float startTime = 0.f;  // where the next Play starts, set while stopped

    ALuint source = 0;
    uint64_t sourceDevice = 0;  // the device id the source was made on

    // After a reopen OpenAL may hand the same source number to another voice, so the number alone
    // does not prove that the source is still ours.
    bool Live() const { return source != 0 && sourceDevice == audio_backend::DeviceId(); }

    ALint State() const {
        // A voice without a live source reports stopped, which makes both IsPlaying and IsPaused
        // false.
        ALint state = AL_STOPPED;
        if (Live()) alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state;
    }

    void ApplyPlace() const {
        if (!Live()) return;
        // A 2D voice sits at offset zero relative to the listener with no rolloff. The stored
        // position is kept, so turning spatial on again puts the voice back there.
        const glm::vec3 p = spatial ? position : glm::vec3(0.f);
        alSourcei(source, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
        alSource3f(source, AL_POSITION, p.x, p.y, p.z);
        alSourcef(source, AL_ROLLOFF_FACTOR, spatial ? 1.f : 0.f);
        // With OpenAL's default distance model and a minimum of 1, a voice 4 units away plays at
        // 1/4 of its gain; past the maximum it gets no quieter.
        alSourcef(source, AL_REFERENCE_DISTANCE, minDistance);
        alSourcef(source, AL_MAX_DISTANCE, maxDistance);
    }

    void ApplyAll() const {
        alSourcef(source, AL_GAIN, volume);
        alSourcef(source, AL_PITCH, pitch);
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        ApplyPlace();
    }

    bool EnsureSource() {
        if (Live()) return true;
        if (audio_backend::DeviceId() == 0) return false;
        // Clears any older error, so that the check below sees only what alGenSources did.
        alGetError();
        source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR || source == 0) {
            source = 0;
            // Every source is playing at once: a crowded moment, not a fault; this voice stays silent.
            Log::Once(LogLevel::Warning, "AudioVoice: every OpenAL source is playing; voices past them stay silent");
            return false;
        }
        sourceDevice = audio_backend::DeviceId();
        ApplyAll();
        return true;
    }

    void Release() {
        // A source from a closed device went with its context, so there is nothing left to delete.
        if (!Live()) return;
        // Stopping comes first, because OpenAL refuses to change the buffer of a playing or paused
        // source.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        alDeleteSources(1, &source);
        source = 0;
    }
};

AudioVoice::AudioVoice() : impl_(std::make_unique<Impl>()) {}

AudioVoice::AudioVoice(std::shared_ptr<AudioClip> clip) : AudioVoice() { impl_->clip = std::move(clip); }

AudioVoice::~AudioVoice() { impl_->Release(); }

void AudioVoice::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    // The old clip may go with this call, so its buffer is unbound first.
    if (impl_->Live()) alSourcei(impl_->source, AL_BUFFER, 0);
    impl_->clip = std::move(clip);
}

const std::shared_ptr<AudioClip>& AudioVoice::Clip() const { return impl_->clip; }

void AudioVoice::SetVolume(float volume) {
    ENGINE_FAIL_IF(!std::isfinite(volume), "volume is not finite");
    impl_->volume = std::clamp(volume, 0.f, 1.f);
    if (impl_->Live()) alSourcef(impl_->source, AL_GAIN, impl_->volume);
}

float AudioVoice::Volume() const { return impl_->volume; }

void AudioVoice::SetPitch(float pitch) {
    ENGINE_FAIL_IF(!std::isfinite(pitch) || pitch <= 0.f, "pitch {} must be above 0", pitch);
    impl_->pitch = pitch;
    if (impl_->Live()) alSourcef(impl_->source, AL_PITCH, pitch);
}

float AudioVoice::Pitch() const { return impl_->pitch; }

void AudioVoice::SetLoop(bool loop) {
    impl_->loop = loop;
    if (impl_->Live()) alSourcei(impl_->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool AudioVoice::Loop() const { return impl_->loop; }

void AudioVoice::SetSpatial(bool spatial) {
    impl_->spatial = spatial;
    impl_->ApplyPlace();
}

bool AudioVoice::IsSpatial() const { return impl_->spatial; }

void AudioVoice::SetPosition(const glm::vec3& position) {
    ENGINE_FAIL_IF(!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z),
                   "position is not finite");
    impl_->position = position;
    impl_->ApplyPlace();
}

glm::vec3 AudioVoice::Position() const { return impl_->position; }

void AudioVoice::SetDistanceRange(float minDistance, float maxDistance) {
    // Written as negated comparisons so that NaN fails as well; a finite maximum also bounds the
    // minimum.
    ENGINE_FAIL_IF(!(minDistance > 0.f) || !(maxDistance >= minDistance) || !std::isfinite(maxDistance),
                   "distance range [{}, {}] needs 0 < min <= max", minDistance, maxDistance);
    impl_->minDistance = minDistance;
    impl_->maxDistance = maxDistance;
    impl_->ApplyPlace();
}

float AudioVoice::MinDistance() const { return impl_->minDistance; }
float AudioVoice::MaxDistance() const { return impl_->maxDistance; }

void AudioVoice::Play() {
    Impl& v = *impl_;
    // The start time serves one Play only; the one after it begins at 0 again.
    const float start = std::exchange(v.startTime, 0.f);
    // The buffer is looked up before a source is taken, so an empty clip does not use one up.
    const ALuint buffer = v.clip ? v.clip->Buffer() : 0;
    if (buffer == 0 || !v.EnsureSource()) return;
    // Returns a playing or paused source to its initial state, in which OpenAL accepts a buffer.
    // The offset has to follow the buffer, because it is a place within it.
    alSourceRewind(v.source);
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
    if (start > 0.f) alSourcef(v.source, AL_SEC_OFFSET, start);
    alSourcePlay(v.source);
}

void AudioVoice::Stop() {
    impl_->startTime = 0.f;
    impl_->Release();
}

void AudioVoice::ReleaseIfFinished() {
    // Paused is a state of its own, so a paused voice keeps its source and its place.
    if (impl_->Live() && impl_->State() == AL_STOPPED) impl_->Release();
}

void AudioVoice::Pause() {
    if (IsPlaying()) alSourcePause(impl_->source);
}

void AudioVoice::Resume() {
    // alSourcePlay would restart a source that is already playing, hence the check.
    if (IsPaused()) alSourcePlay(impl_->source);
}

bool AudioVoice::IsPlaying() const { return impl_->State() == AL_PLAYING; }
bool AudioVoice::IsPaused() const { return impl_->State() == AL_PAUSED; }

float AudioVoice::PlaybackTime() const {
    if (!IsPlaying() && !IsPaused()) return impl_->startTime;
    ALint frame = 0;
    alGetSourcei(impl_->source, AL_SAMPLE_OFFSET, &frame);
    // The offset counts the clip's own frames, so pitch plays no part: frame 22050 of a 44100 Hz
    // clip is 0.5 s. The clip is set here, since Play needs one and SetClip stops the voice first.
    return static_cast<float>(frame) / static_cast<float>(impl_->clip->Frequency());
}

void AudioVoice::SetPlaybackTime(float seconds) {
    const float length = impl_->clip ? impl_->clip->Length() : 0.f;
    // The end itself is outside: a 2 s clip takes 0 up to just below 2. Without a clip the length
    // is 0 and even 0 is refused.
    ENGINE_FAIL_IF(!(seconds >= 0.f) || !(seconds < length), "time {} s is outside the clip ({} s)", seconds, length);
    if (IsPlaying() || IsPaused()) alSourcef(impl_->source, AL_SEC_OFFSET, seconds);
    else impl_->startTime = seconds;
}

}  // namespace engine
