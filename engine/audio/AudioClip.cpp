/*
 * Decodes sounds into 16-bit samples kept in memory and hands them to OpenAL on demand. Load and
 * FromMemory both end in FromSamples, where the clip is made; on failure they go there without
 * samples, so callers get an empty clip and not null. Buffer() uploads the samples and remembers
 * the device id, which later decides whether the OpenAL name may still be used or deleted.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/DecodedSound.h"
#include "engine/core/Error.h"

#include <AL/al.h>

#include <fstream>
#include <iterator>

namespace engine {

struct AudioClip::Impl {
    std::string name;
    DecodedSound sound;  // empty when the clip did not decode
    ALuint buffer = 0;
    uint64_t bufferDevice = 0;  // the device id the buffer was made on

    bool BufferLive() const { return buffer != 0 && bufferDevice == audio_backend::DeviceId(); }
};

namespace {

std::shared_ptr<AudioClip> Empty(std::string_view name, std::string_view why) {
    Log::Error("AudioClip '{}': {}; it stays silent", name, why);
    // One channel at 1 Hz passes the check in FromSamples, so no second error is logged; without
    // samples these numbers are not stored.
    return AudioClip::FromSamples(name, {}, 1, 1);
}

bool ReadBytes(const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

AudioClip::AudioClip(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

AudioClip::~AudioClip() {
    // Once the device was closed the name no longer belongs to this clip, and a new device may
    // have given the same number to another buffer.
    if (impl_->BufferLive()) alDeleteBuffers(1, &impl_->buffer);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    const std::string name = path.stem().string();
    std::vector<uint8_t> bytes;
    if (!ReadBytes(path, bytes)) return Empty(name, fmt::format("cannot read {}", path.string()));
    return FromMemory(name, bytes);
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::string_view name, std::span<const uint8_t> bytes) {
    std::string error;
    std::optional<DecodedSound> sound = DecodedSound::Decode(bytes, error);
    if (!sound) return Empty(name, fmt::format("does not decode ({})", error));
    return FromSamples(name, std::move(sound->samples), sound->channels, sound->frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string_view name, std::vector<int16_t> samples, int channels,
                                                  int frequency) {
    auto impl = std::make_unique<Impl>();
    impl->name = std::string(name);
    // The channel test comes first and keeps the modulo from dividing by zero. Samples must fill
    // whole frames: 5 samples with 2 channels are refused.
    const bool valid = (channels == 1 || channels == 2) && frequency > 0 && samples.size() % channels == 0;
    if (!valid) Log::Error("AudioClip '{}': {} channels at {} Hz is not a sound; it stays silent", name, channels,
                           frequency);
    if (valid && !samples.empty()) impl->sound = DecodedSound{std::move(samples), channels, frequency};
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::move(impl)));
    clip->SetIdentity(std::string(name));
    return clip;
}

int64_t AudioClip::Frames() const { return impl_->sound.Frames(); }
int AudioClip::Channels() const { return impl_->sound.channels; }
int AudioClip::Frequency() const { return impl_->sound.frequency; }
bool AudioClip::IsEmpty() const { return impl_->sound.samples.empty(); }

float AudioClip::Length() const {
    // Frequency is 0 for an empty clip, hence the guard before the division. 22050 frames at 44100
    // Hz give 0.5.
    return IsEmpty() ? 0.f : static_cast<float>(static_cast<double>(Frames()) / impl_->sound.frequency);
}

unsigned AudioClip::Buffer() {
    Impl& c = *impl_;
    if (IsEmpty() || audio_backend::DeviceId() == 0) return 0;
    if (c.BufferLive()) return c.buffer;
    // alGetError returns the stored error and clears it; reading it here keeps an older one from
    // being blamed on the calls below.
    alGetError();
    c.buffer = 0;
    alGenBuffers(1, &c.buffer);
    const ALenum format = c.sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    const auto bytes = static_cast<ALsizei>(c.sound.samples.size() * sizeof(int16_t));
    if (c.buffer) alBufferData(c.buffer, format, c.sound.samples.data(), bytes, c.sound.frequency);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR || c.buffer == 0) {
        Log::Error("AudioClip '{}': OpenAL cannot hold it (AL error {:#x})", c.name, error);
        if (c.buffer) alDeleteBuffers(1, &c.buffer);
        c.buffer = 0;
        return 0;
    }
    // Stored only on success. After a failure the name is 0, so the next call tries again.
    c.bufferDevice = audio_backend::DeviceId();
    return c.buffer;
}

}  // namespace engine
