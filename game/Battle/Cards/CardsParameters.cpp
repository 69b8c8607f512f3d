/*
 * Binds the base asset's fields first, then the card pool and the fixed first offer.
 */
#include "Battle/Cards/CardsParameters.h"

#include "engine/assets/FieldBinder.h"

namespace Corvane::Cards {

void CardsParameters::BindFields(engine::FieldBinder& b) {
    engine::Asset::BindFields(b);
    engine::Bind(b, "cards", cards);
    engine::Bind(b, "initialCards", initialCards);
}

}  // namespace Corvane::Cards
