#pragma once
// Global accessors of the battle: the base scene's audio manager and the audio bank.
#include "Battle/AudioBank.h"
#include "Battle/AudioManager.h"

namespace Corvane::Global {

inline ::Corvane::Audio::AudioManager* AudioManager() { return ::Corvane::Audio::AudioManager::Instance(); }
inline ::Corvane::Audio::AudioBank* AudioBank() { return ::Corvane::Audio::AudioBank::Instance(); }

}  // namespace Corvane::Global
