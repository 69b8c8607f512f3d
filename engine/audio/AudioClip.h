#pragma once
// AudioClip: one decoded sound (WAV or OGG, mono or stereo) and its OpenAL buffer.
//
// The clip keeps its samples and makes the buffer on first play on the open device, so a clip loaded
// before the device opens, or kept across a Close and Open, still plays. A clip that does not decode
// logs one error and is empty: Length() 0, and a voice with it plays nothing. Voices share their clip
// (shared_ptr), so a buffer is never freed while a voice still has it.
// Only mono clips are placed in 3D; a stereo clip plays as it is wherever its voice stands.
// As an asset, Resources loads "Audio/Click" from content/Audio/Click.wav (or .ogg) once
// RegisterAudioTypes() has added the loader.
#include "engine/assets/Asset.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip : public Asset {
    ENGINE_TYPE_NAME(AudioClip)

public:
    // Named after the file's stem ("Audio/Click.wav" is "Click").
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);
    static std::shared_ptr<AudioClip> FromMemory(std::string_view name, std::span<const uint8_t> bytes);
    // Interleaved 16-bit samples made in code.
    static std::shared_ptr<AudioClip> FromSamples(std::string_view name, std::vector<int16_t> samples, int channels,
                                                  int frequency);
    ~AudioClip() override;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    float Length() const;  // seconds
    int64_t Frames() const;
    int Channels() const;   // 0 when empty
    int Frequency() const;  // frames per second, 0 when empty
    bool IsEmpty() const;

private:
    friend class AudioVoice;
    struct Impl;
    explicit AudioClip(std::unique_ptr<Impl> impl);
    // The clip's buffer on the open device, made on first ask; 0 when empty or no device is open.
    unsigned Buffer();

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
