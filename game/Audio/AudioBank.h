#pragma once
// AudioBank: the bank of all sound definitions ("DataBanks/AudioBank").
#include "Audio/AudioConfig.h"
#include "Foundation/DataBank.h"

namespace Corvane::Audio {

class AudioBank : public DataBanks::DataBank<AudioBank, AudioConfig> {
    ENGINE_TYPE_NAME(AudioBank)
};

}  // namespace Corvane::Audio
