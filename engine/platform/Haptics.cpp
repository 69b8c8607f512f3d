/*
 * Turns a preset into a strength and a duration and plays it on one SDL rumble device. Play and
 * HasDevice both go through Device(), which searches for hardware once and remembers the outcome
 * in a state shared by the whole process. Reset is what allows another search.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {
namespace {

struct HapticState {
    // This switch gates Play alone; HasDevice still probes for hardware while it is false.
    bool enabled = true;
    bool probed = false;
    // Records that SDL's haptic subsystem was started here, so Reset balances that start even when
    // no usable device was found.
    bool subsystem = false;
    SDL_Haptic* device = nullptr;
};

HapticState& State() {
    static HapticState state;
    return state;
}

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

// Strength is a fraction of full power, 0 to 1. Rigid is full power for 12 ms, Soft 0.35 for 45
// ms.
Rumble RumbleOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return {0.25f, 10};
        case HapticPreset::Success: return {0.5f, 40};
        case HapticPreset::Warning: return {0.6f, 60};
        case HapticPreset::Failure: return {0.8f, 90};
        case HapticPreset::LightImpact: return {0.3f, 15};
        case HapticPreset::MediumImpact: return {0.55f, 25};
        case HapticPreset::HeavyImpact: return {0.9f, 35};
        case HapticPreset::Rigid: return {1.0f, 12};
        case HapticPreset::Soft: return {0.35f, 45};
    }
    // Reached only by a value outside the enum; it gives a rumble of zero strength and length.
    return {0.0f, 0};
}

SDL_Haptic* Device() {
    HapticState& s = State();
    if (s.probed) return s.device;
    // Set before the attempt, so a failed start or an empty search is also remembered and not
    // repeated on every Play.
    s.probed = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::Info("no haptics: {}", SDL_GetError());
        return nullptr;
    }
    s.subsystem = true;
    for (int i = 0; i < SDL_NumHaptics() && !s.device; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        // The first device that supports rumble and initialises it is kept open and ends the loop;
        // one that opens but fails either test is closed at once.
        if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) s.device = h;
        else if (h) SDL_HapticClose(h);
    }
    return s.device;
}

}  // namespace

void Haptics::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Haptics::IsEnabled() { return State().enabled; }

void Haptics::Play(HapticPreset preset) {
    if (!State().enabled) return;
    SDL_Haptic* device = Device();
    if (!device) return;
    Rumble r = RumbleOf(preset);
    SDL_HapticRumblePlay(device, r.strength, r.milliseconds);
}

bool Haptics::HasDevice() { return Device() != nullptr; }

void Haptics::Reset() {
    HapticState& s = State();
    // The device has to be closed before its subsystem is shut down.
    if (s.device) SDL_HapticClose(s.device);
    if (s.subsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    s = HapticState{};
}

}  // namespace engine
