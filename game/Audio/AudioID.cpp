#include "Battle/AudioID.h"

#include "Battle/AudioManager.h"
#include "Battle/BattleGlobal.h"

namespace Corvane::Audio {

engine::AudioSource* AudioID::Play() const {
    if (!IsValid()) return nullptr;
    AudioManager* manager = Global::AudioManager();
    return manager ? manager->Play(*this) : nullptr;
}

}  // namespace Corvane::Audio
