#pragma once
// CurrencyData: one wallet row of the saved record (which currency, its balance).
#include "engine/assets/FieldBinder.h"

namespace Corvane::Economy {

template <class T>
struct CurrencyData {
    T Currency{};
    int Amount = 0;

    void Bind(engine::FieldBinder& b) {
        engine::Bind(b, "Currency", Currency);
        engine::Bind(b, "Amount", Amount);
    }
};

}  // namespace Corvane::Economy
