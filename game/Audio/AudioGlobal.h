#pragma once
// Global accessors of the audio: the base scene's audio manager and the audio bank.
#include "Audio/AudioBank.h"
#include "Audio/AudioManager.h"

namespace Corvane::Global {

inline ::Corvane::Audio::AudioManager* AudioManager() { return ::Corvane::Audio::AudioManager::Instance(); }
inline ::Corvane::Audio::AudioBank* AudioBank() { return ::Corvane::Audio::AudioBank::Instance(); }

}  // namespace Corvane::Global
