#pragma once
// Shared by the audio files only. Each open of the device gets a new id (0 while none is open).
// A clip or voice remembers the id its OpenAL name was made under and treats the name as gone once
// the id differs: closing the device frees every buffer and source with it.
#include <cstdint>

namespace engine::audio_backend {

uint64_t DeviceId();

}  // namespace engine::audio_backend
