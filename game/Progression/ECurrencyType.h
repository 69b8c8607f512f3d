#pragma once
// The game's two currencies: soft pays for item slot upgrades, hard for turret upgrades.
#include <string_view>

namespace Corvane {
namespace Economy {

enum class ECurrencyType : int {
    Soft = 0,
    Hard = 1,
};

std::string_view ToString(ECurrencyType currency);

}  // namespace Economy

using Economy::ECurrencyType;

}  // namespace Corvane
