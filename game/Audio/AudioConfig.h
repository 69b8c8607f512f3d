#pragma once
// AudioConfig: one sound definition of the audio bank: its clip variants (each play picks one at
// random), volume, random pitch spread around 1 and whether it loops. The haptic fields are kept
// with the sound for the designers; playing a sound never drives the haptics.
#include "Foundation/DataBankItem.h"

#include "engine/platform/Haptics.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace Corvane::Audio {

class AudioConfig : public DataBanks::DataBankItem {
public:
    using ClipList = std::vector<std::shared_ptr<engine::AudioClip>>;

    const ClipList& SoundList() const { return soundList; }
    float Volume() const { return volume; }
    float RandomPitch() const { return randomPitch; }
    bool IsLooped() const { return isLooped; }
    bool UseHaptic() const { return useHaptic; }
    engine::HapticPreset HapticPreset() const { return hapticPreset; }

    void Bind(engine::FieldBinder& b) override;

private:
    ClipList soundList;
    float volume = 1.f;       // 0 to 1
    float randomPitch = 0.f;  // 0 to 2; 0 plays at pitch 1
    bool isLooped = false;
    bool useHaptic = false;
    engine::HapticPreset hapticPreset = engine::HapticPreset::Selection;
};

}  // namespace Corvane::Audio
