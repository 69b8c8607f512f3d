#pragma once
// BattleRandom: where the battle's chance draws come from: the explosion roll of the hero's bullets
// and the sort keys of the card draw. By default the engine's global generator (seeded by --seed and
// by the test fixtures), so a seeded run replays the same way; a test installs its own to set the
// draws. The battle's state reset puts the default back.
#include <memory>

namespace Corvane {

class BattleRandom {
public:
    virtual ~BattleRandom() = default;
    // A uniform float in [0, 1], both ends included.
    virtual float Value() = 0;

    // The one installed, or the engine's global generator.
    static BattleRandom& Current();
    // Puts `random` in place (none: the default) and returns the one it replaces, to put back later.
    static std::shared_ptr<BattleRandom> Install(std::shared_ptr<BattleRandom> random);
};

}  // namespace Corvane
