#pragma once
// Global accessors of the battle: the base scene's audio manager, the audio bank and the stage list.
#include "Battle/AudioBank.h"
#include "Battle/AudioManager.h"
#include "Battle/CardsParameters.h"
#include "Battle/HeroController.h"
#include "Battle/HeroParameters.h"
#include "Battle/LevelsParameters.h"

namespace Corvane::Global {

inline ::Corvane::Heroes::HeroController* Hero() { return ::Corvane::Heroes::HeroController::Current(); }
inline ::Corvane::HeroParameters* HeroParameters() { return ::Corvane::HeroParameters::Instance(); }
inline ::Corvane::Audio::AudioManager* AudioManager() { return ::Corvane::Audio::AudioManager::Instance(); }
inline ::Corvane::Cards::CardsParameters* CardsParameters() { return ::Corvane::Cards::CardsParameters::Instance(); }
inline ::Corvane::Audio::AudioBank* AudioBank() { return ::Corvane::Audio::AudioBank::Instance(); }
inline ::Corvane::Levels::LevelsParameters* LevelsParameters() {
    return ::Corvane::Levels::LevelsParameters::Instance();
}

}  // namespace Corvane::Global
