#pragma once
// DecodedSound: a sound file's samples as interleaved 16-bit PCM, decoded with libsndfile from the
// file's bytes (WAV, OGG/Vorbis, FLAC: whatever libsndfile reads). Knows nothing of OpenAL.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct DecodedSound {
    std::vector<int16_t> samples;
    int channels = 0;
    int frequency = 0;

    int64_t Frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }

    // Mono and stereo sounds with at least one frame decode; anything else gives none and says why.
    static std::optional<DecodedSound> Decode(std::span<const uint8_t> bytes, std::string& error);
};

}  // namespace engine
