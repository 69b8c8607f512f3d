/*
 * Drives OpenAL from a single process-wide DeviceState. Both ways of opening end in Start, which
 * makes the context current, gives the device a new id and pushes the stored listener to OpenAL.
 * The listener and volume setters write the state first and then call ApplyListener, so values set
 * while closed take effect at the next open. A loopback device is mixed through the stored render
 * function, either by RenderAs, which returns the samples, or by Update, which drops them.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Error.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

namespace engine {
namespace {

struct DeviceState {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    LoopbackFormat format;
    int frequency = 0;
    // 0 while closed. lastId outlives Close, so an id is not used twice: open, close, open gives
    // 1, 0, 2, and a source made on device 1 cannot be taken for one of device 2.
    uint64_t id = 0;
    uint64_t lastId = 0;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    double updateFrames = 0.0;  // fraction of a frame Update still owes the loopback mix

    glm::vec3 position{0.f};
    glm::vec3 forward{0.f, 0.f, -1.f};
    glm::vec3 up{0.f, 1.f, 0.f};
    float masterVolume = 1.f;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

// Without a context the values just stay in the state; Start calls this again once there is one.
void ApplyListener() {
    const DeviceState& s = State();
    if (!s.context) return;
    const ALfloat orientation[6] = {s.forward.x, s.forward.y, s.forward.z, s.up.x, s.up.y, s.up.z};
    alListener3f(AL_POSITION, s.position.x, s.position.y, s.position.z);
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, s.masterVolume);
}

// Makes a context on `device` current; closes the device when that fails.
bool Start(ALCdevice* device, const ALCint* attributes, bool loopback) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        Log::Error("AudioDevice: cannot create an audio context (ALC error {:#x})", alcGetError(device));
        // The context goes before its device, because OpenAL does not close a device that still
        // has one.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    DeviceState& s = State();
    s.device = device;
    s.context = context;
    s.loopback = loopback;
    s.updateFrames = 0.0;
    // The rate is read back from the device instead of taken from the request, since Update turns
    // seconds into frames with it.
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &s.frequency);
    s.id = ++s.lastId;
    ApplyListener();
    return true;
}

template <class Fn> Fn LoopbackFunction(const char* name) {
    return reinterpret_cast<Fn>(alcGetProcAddress(nullptr, name));
}

// T must be the sample type the device was opened with, because render writes frames * channels
// values of that type into the buffer: 256 stereo frames need 512 values.
template <class T> std::vector<T> RenderNative(int frames) {
    const DeviceState& s = State();
    std::vector<T> samples(static_cast<size_t>(frames) * s.format.channels);
    if (frames > 0) s.render(s.device, samples.data(), frames);
    return samples;
}

float Converted(int16_t v) { return v / 32768.f; }
// Clamping comes first, since a sum of voices can pass 1 and would overflow 16 bits. 1 gives
// 32767, 0.5 gives 16384 and -1 gives -32767, so -32768 does not occur.
int16_t Converted(float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f)); }

// Mixes in the device's own sample type and converts to Out when that differs.
template <class Out, class In> std::vector<Out> As(std::vector<In> samples) {
    if constexpr (std::is_same_v<Out, In>) {
        return samples;
    } else {
        std::vector<Out> out(samples.size());
        std::transform(samples.begin(), samples.end(), out.begin(), [](In v) { return Converted(v); });
        return out;
    }
}

template <class Out> std::vector<Out> RenderAs(int frames) {
    // This check also guards the render pointer, which is null unless a loopback device is open.
    ENGINE_FAIL_IF_V(!State().loopback, {}, "no loopback device is open");
    ENGINE_FAIL_IF_V(frames < 0, {}, "negative frame count {}", frames);
    if (State().format.samples == LoopbackSamples::Float32) return As<Out>(RenderNative<float>(frames));
    return As<Out>(RenderNative<int16_t>(frames));
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

uint64_t audio_backend::DeviceId() { return State().id; }

bool AudioDevice::Open(std::string_view deviceName) {
    if (IsOpen()) return true;
    // OpenAL needs a null-terminated name, which a string_view does not promise; a null name
    // selects the default device.
    const std::string name(deviceName);
    ALCdevice* device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
    // Start closes the device when it fails, so falling through to the loopback leaves nothing
    // open behind it.
    if (device && Start(device, nullptr, false)) return true;
    Log::Once(LogLevel::Warning, "AudioDevice: no audio output device could be opened; sound plays silently");
    return OpenLoopback();
}

bool AudioDevice::OpenLoopback(const LoopbackFormat& format) {
    ENGINE_FAIL_IF_V(format.channels != 1 && format.channels != 2, false, "{} channels (1 or 2 expected)",
                     format.channels);
    ENGINE_FAIL_IF_V(format.frequency < 8000 || format.frequency > 192000, false, "frequency {} Hz out of range",
                     format.frequency);
    // The format is checked before this, so a bad format leaves the current device open, while a
    // failure from here on leaves none.
    Close();
    ENGINE_FAIL_IF_V(alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE, false,
                     "OpenAL has no loopback device");
    // Extension functions are not linked directly and have to be looked up by name; without both
    // of them no device is opened.
    auto open = LoopbackFunction<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    auto render = LoopbackFunction<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    ALCdevice* device = open && render ? open(nullptr) : nullptr;
    ENGINE_FAIL_IF_V(!device, false, "cannot open a loopback device");

    const ALCint type = format.samples == LoopbackSamples::Float32 ? ALC_FLOAT_SOFT : ALC_SHORT_SOFT;
    const ALCint channels = format.channels == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT;
    // No HRTF and no limiter: tests measure the mix, so it must stay a plain sum of the voices.
    const ALCint attributes[] = {ALC_FREQUENCY,   format.frequency, ALC_FORMAT_CHANNELS_SOFT, channels,
                                 ALC_FORMAT_TYPE_SOFT, type,         ALC_HRTF_SOFT,            ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    if (!Start(device, attributes, true)) return false;
    State().format = format;
    State().render = render;
    return true;
}

// Leaves the listener, volume and lastId alone for the next open. The context is released and
// destroyed before its device is closed.
void AudioDevice::Close() {
    DeviceState& s = State();
    if (!s.device) return;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(s.context);
    alcCloseDevice(s.device);
    s.device = nullptr;
    s.context = nullptr;
    s.loopback = false;
    s.render = nullptr;
    s.frequency = 0;
    // From here voices no longer count their sources as live, so they do not touch names that went
    // with the context.
    s.id = 0;
}

bool AudioDevice::IsOpen() { return State().device != nullptr; }
bool AudioDevice::IsLoopback() { return State().loopback; }
int AudioDevice::Frequency() { return State().frequency; }

std::vector<float> AudioDevice::RenderLoopback(int frames) { return RenderAs<float>(frames); }

std::vector<int16_t> AudioDevice::RenderLoopbackInt16(int frames) { return RenderAs<int16_t>(frames); }

void AudioDevice::Update(float realSeconds) {
    DeviceState& s = State();
    // The negated comparison also turns away NaN. An infinite time would keep the loop below
    // running forever.
    if (!s.loopback || !(realSeconds > 0.f) || !std::isfinite(realSeconds)) return;
    // At 8000 Hz a step of 1/60 s adds 133.33 frames: 133 are rendered and about 0.33 waits for
    // the next call, so playback does not drift behind real time.
    s.updateFrames += static_cast<double>(realSeconds) * s.frequency;
    constexpr int kChunk = 1024;
    static std::vector<float> scratch;  // large enough for a chunk of either sample type
    scratch.resize(static_cast<size_t>(kChunk) * s.format.channels);
    while (s.updateFrames >= 1.0) {
        // Whole frames only, at most one chunk at a time: 2500 owed frames go as 1024, 1024 and
        // 452.
        const int frames = static_cast<int>(std::min<double>(kChunk, s.updateFrames));
        s.render(s.device, scratch.data(), frames);
        s.updateFrames -= frames;
    }
}

void AudioDevice::SetListenerPosition(const glm::vec3& position) {
    ENGINE_FAIL_IF(!Finite(position), "position is not finite");
    State().position = position;
    ApplyListener();
}

glm::vec3 AudioDevice::ListenerPosition() { return State().position; }

void AudioDevice::SetListenerOrientation(const glm::vec3& forward, const glm::vec3& up) {
    ENGINE_FAIL_IF(!Finite(forward) || !Finite(up), "orientation is not finite");
    const float side = glm::length(glm::cross(forward, up));
    // The cross product's length is the product of both lengths and the sine of the angle, so
    // comparing it with the lengths makes the test independent of scale. Forward (0,0,-2) and up
    // (0,3,0) give 6 against 0.000006 and pass; a zero vector gives 0 > 0 and fails.
    ENGINE_FAIL_IF(!(side > 1e-6f * glm::length(forward) * glm::length(up)),
                   "forward and up must be non-zero and not parallel");
    State().forward = forward;
    State().up = up;
    ApplyListener();
}

glm::vec3 AudioDevice::ListenerForward() { return State().forward; }
glm::vec3 AudioDevice::ListenerUp() { return State().up; }

void AudioDevice::SetMasterVolume(float volume) {
    ENGINE_FAIL_IF(!std::isfinite(volume), "volume is not finite");
    State().masterVolume = std::clamp(volume, 0.f, 1.f);
    ApplyListener();
}

float AudioDevice::MasterVolume() { return State().masterVolume; }

void AudioDevice::Reset() {
    // Closing first means the values below need no ApplyListener; the next Start sends them. They
    // repeat the defaults of DeviceState and must change together with them.
    Close();
    DeviceState& s = State();
    s.position = glm::vec3(0.f);
    s.forward = glm::vec3(0.f, 0.f, -1.f);
    s.up = glm::vec3(0.f, 1.f, 0.f);
    s.masterVolume = 1.f;
}

}  // namespace engine
