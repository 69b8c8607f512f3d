/*
 * Forwards a sound reference to the scene's audio manager; without a manager nothing plays and the
 * result is null.
 */
#include "Audio/AudioID.h"

#include "Audio/AudioManager.h"
#include "Audio/AudioGlobal.h"

namespace Corvane::Audio {

engine::AudioSource* AudioID::Play() const {
    if (!IsValid()) return nullptr;
    AudioManager* manager = Global::AudioManager();
    return manager ? manager->Play(*this) : nullptr;
}

}  // namespace Corvane::Audio
