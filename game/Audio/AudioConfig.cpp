/*
 * Ties the fields of a sound definition to their names in the asset data, after the base item has
 * bound its own.
 */
#include "Audio/AudioConfig.h"

#include "engine/assets/FieldBinder.h"
#include "engine/audio/AudioClip.h"

namespace Corvane::Audio {

void AudioConfig::Bind(engine::FieldBinder& b) {
    DataBankItem::Bind(b);
    engine::Bind(b, "soundList", soundList);
    engine::Bind(b, "volume", volume);
    engine::Bind(b, "randomPitch", randomPitch);
    engine::Bind(b, "isLooped", isLooped);
    engine::Bind(b, "useHaptic", useHaptic);
    engine::Bind(b, "hapticPreset", hapticPreset);
}

}  // namespace Corvane::Audio
