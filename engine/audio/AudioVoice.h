#pragma once
// AudioVoice: one sound playing: an OpenAL source with its clip, volume, pitch, loop and place.
//
// The voice keeps its settings and hands them to its source, which is made at the first Play on an
// open device (idle voices hold none: OpenAL has a few hundred at most). With no device or an empty
// clip, Play does nothing and IsPlaying() stays false. Destroying a voice stops it, playing or not.
// A 2D voice sounds at the listener, centred and at full volume; a 3D (spatial) voice stands at
// Position() and grows quieter with distance past MinDistance(), down to its level at MaxDistance().
#include <glm/vec3.hpp>

#include <memory>

namespace engine {

class AudioClip;

class AudioVoice {
public:
    AudioVoice();
    explicit AudioVoice(std::shared_ptr<AudioClip> clip);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Stops the voice and takes the new clip (none is allowed).
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const;

    void SetVolume(float volume);  // clamped to [0, 1]
    float Volume() const;
    void SetPitch(float pitch);  // > 0; 2 plays an octave higher and twice as fast
    float Pitch() const;
    void SetLoop(bool loop);
    bool Loop() const;
    void SetSpatial(bool spatial);
    bool IsSpatial() const;
    void SetPosition(const glm::vec3& position);
    glm::vec3 Position() const;
    void SetDistanceRange(float minDistance, float maxDistance);
    float MinDistance() const;
    float MaxDistance() const;

    // Plays from the start, or from the time set while stopped; restarts a playing or paused voice.
    void Play();
    // Stopping gives the OpenAL source back (a voice holds one only while it plays or is paused).
    void Stop();
    // A voice that has played to its end gives its source back; the next Play takes a new one.
    void ReleaseIfFinished();
    void Pause();
    void Resume();  // a paused voice goes on where it was
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the clip (clip time: at pitch 2 it runs twice as fast as real time).
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
