#pragma once
// Haptics: short vibration cues by preset. Plays a rumble on the first SDL haptic device when one
// exists and haptics are enabled (a player preference); otherwise every call does nothing.
// The device is opened on the first Play and kept for the process; Reset() closes it for tests.
namespace engine {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Rigid,
    Soft,
};

class Haptics {
public:
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static void Play(HapticPreset preset);
    // Whether a rumble device was found (opens SDL's haptic subsystem on first ask).
    static bool HasDevice();
    // Enabled again, device closed.
    static void Reset();
};

}  // namespace engine
