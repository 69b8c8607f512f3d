/*
 * Plays the presets through the static haptics interface with no rumble device present, so a call
 * only has to return, and checks that the enabled flag can be cleared and comes back on reset.
 */
#include "engine/platform/Haptics.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Haptics, EveryPresetPlaysQuietlyWithoutADeviceAndResetEnablesAgain) {
    Haptics::Reset();
    EXPECT_TRUE(Haptics::IsEnabled());
    EXPECT_FALSE(Haptics::HasDevice());  // test machines have no rumble device
    for (HapticPreset p : {HapticPreset::Selection, HapticPreset::Success, HapticPreset::Warning, HapticPreset::Failure,
                           HapticPreset::LightImpact, HapticPreset::MediumImpact, HapticPreset::HeavyImpact,
                           HapticPreset::Rigid, HapticPreset::Soft})
        Haptics::Play(p);
    Haptics::SetEnabled(false);
    EXPECT_FALSE(Haptics::IsEnabled());
    Haptics::Play(HapticPreset::HeavyImpact);
    // The flag is static, so this reset also keeps the disabled state from reaching later tests.
    Haptics::Reset();
    EXPECT_TRUE(Haptics::IsEnabled());
}

}  // namespace
}  // namespace engine
