#pragma once
// CardsParameters: the card tuning asset ("Parameters/CardsParameters"): the card pool in designer
// order and the fixed first offer of a fresh campaign. Read-only designer data.
#include "Battle/Cards/CardConfig.h"
#include "Foundation/ParametersAsset.h"

#include <vector>

namespace Corvane::Cards {

class CardsParameters : public ParametersAsset<CardsParameters> {
    ENGINE_TYPE_NAME(CardsParameters)
public:
    // Entries are none where the designer's path names no card (reported at load).
    const std::vector<CardConfigPtr>& Cards() const { return cards; }
    const std::vector<CardConfigPtr>& InitialCards() const { return initialCards; }

    void BindFields(engine::FieldBinder& b) override;

private:
    std::vector<CardConfigPtr> cards;
    std::vector<CardConfigPtr> initialCards;
};

}  // namespace Corvane::Cards
