#pragma once
// RegisterAudioTypes: the audio module's start-up. Registers AudioSource and AudioListener, the
// ".wav" and ".ogg" loaders that make AudioClip assets, a frame hook that advances the device by
// each frame's real seconds (on a loopback device playback moves only by that step), and a reset
// hook that closes the device and restores the listener. Safe to call again (tests call it per test).
namespace engine {

void RegisterAudioTypes();

}  // namespace engine
