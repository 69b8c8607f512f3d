#pragma once
// AudioDevice: the one OpenAL output of the process, its listener and the master volume.
//
// Open() tries the default output device; when none opens (no sound card, no server) it opens a
// loopback device instead and warns once, so every clip and voice keeps working silently. Tests open
// a loopback device directly with OpenLoopback() and measure the mix with RenderLoopback().
//
// A loopback device does not advance by itself: RenderLoopback() moves playback by the frames it
// renders, and Update(realSeconds), called by the engine each frame, renders and drops that much
// audio so playback keeps real time as it would on a sound card. On a real device Update does nothing.
//
// While no device is open every call is harmless: clips and voices do nothing and report silence.
// Listener and master volume are kept across Close/Open. Reset() closes the device and restores them.
#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class LoopbackSamples { Float32, Int16 };

struct LoopbackFormat {
    int frequency = 44100;
    int channels = 2;  // 1 (mono) or 2 (stereo)
    LoopbackSamples samples = LoopbackSamples::Float32;

    // For a mix nobody hears (the headless game): playback keeps time just the same, and mixing
    // costs a tenth of what the full rate does.
    static LoopbackFormat Unheard() { return {8000, 1, LoopbackSamples::Float32}; }
};

class AudioDevice {
public:
    // Opens the named output device (empty: the default one), falling back to loopback.
    // True when a device is open afterwards; a second Open while open keeps the current device.
    static bool Open(std::string_view deviceName = {});
    static bool OpenLoopback(const LoopbackFormat& format = {});
    static void Close();
    static bool IsOpen();
    static bool IsLoopback();
    static int Frequency();  // output frames per second, 0 when closed

    // Mixes `frames` frames on a loopback device, interleaved by channel. The Int16 form converts
    // when the device mixes floats and the other way round. Empty (with an error) on any other device.
    static std::vector<float> RenderLoopback(int frames);
    static std::vector<int16_t> RenderLoopbackInt16(int frames);

    // Called once a frame with real (unscaled) seconds.
    static void Update(float realSeconds);

    static void SetListenerPosition(const glm::vec3& position);
    static glm::vec3 ListenerPosition();
    // `forward` and `up` need not be unit length; they must not be parallel.
    static void SetListenerOrientation(const glm::vec3& forward, const glm::vec3& up);
    static glm::vec3 ListenerForward();
    static glm::vec3 ListenerUp();
    // Scales every voice; 0 silences the game, 1 is full volume.
    static void SetMasterVolume(float volume);
    static float MasterVolume();

    static void Reset();
};

}  // namespace engine
