#pragma once
// GameCurrenciesData: the game's wallet; its changes are announced on EventBus::CurrencyAmountChanged.
#include "Progression/CurrenciesData.h"
#include "Progression/ECurrencyType.h"

namespace Corvane::Economy {

class GameCurrenciesData final : public CurrenciesData<ECurrencyType> {
public:
    engine::Event<ECurrencyType>* CurrencyChanged() override;
};

}  // namespace Corvane::Economy
