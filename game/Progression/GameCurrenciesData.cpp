/*
 * Ties the generic wallet's change notice to the event bus.
 */
#include "Progression/GameCurrenciesData.h"

#include "Foundation/EventBus.h"

namespace Corvane::Economy {

engine::Event<ECurrencyType>* GameCurrenciesData::CurrencyChanged() { return &EventBus::CurrencyAmountChanged(); }

}  // namespace Corvane::Economy
