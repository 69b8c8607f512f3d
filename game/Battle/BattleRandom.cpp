/*
 * Gives the battle one replaceable source of random values: Current returns the installed one, or
 * a default over the engine's global generator when none is installed.
 */
#include "Battle/BattleRandom.h"

#include "engine/core/Random.h"

#include <utility>

namespace Corvane {
namespace {

class GlobalRandom : public BattleRandom {
public:
    float Value() override { return engine::Random::Global().Value(); }
};

std::shared_ptr<BattleRandom>& Installed() {
    static std::shared_ptr<BattleRandom> installed;
    return installed;
}

}  // namespace

BattleRandom& BattleRandom::Current() {
    static GlobalRandom global;
    BattleRandom* installed = Installed().get();
    return installed ? *installed : global;
}

std::shared_ptr<BattleRandom> BattleRandom::Install(std::shared_ptr<BattleRandom> random) {
    // After the swap the parameter holds the previous source, so a caller can put it back later;
    // installing null returns to the default.
    std::swap(Installed(), random);
    return random;
}

}  // namespace Corvane
