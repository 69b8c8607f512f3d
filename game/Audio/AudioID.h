#pragma once
// AudioID: a designer-set reference to one sound of the audio bank ({"id": n}; 0 when unset).
// Play() hands a valid id to the base scene's AudioManager and returns the new source, or none for
// an invalid id, a sound the bank lacks or one without clips. A one-shot source removes itself after
// its clip's length; a looped one belongs to the caller, who destroys its object.
#include "Audio/AudioBank.h"
#include "Foundation/DataBankItemID.h"

namespace engine {
class AudioSource;
}

namespace Corvane::Audio {

class AudioID : public DataBanks::DataBankItemID<AudioBank, AudioConfig> {
public:
    engine::AudioSource* Play() const;
};

}  // namespace Corvane::Audio
