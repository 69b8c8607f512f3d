#pragma once
// CurrenciesData<T>: the wallet, one row per currency in the order each was first touched.
// It raises the event its concrete type supplies after every add and successful spend, then saves
// the whole record. Sums saturate at the 32-bit range; a negative spend is refused.
#include "Progression/SavedRecord.h"
#include "Progression/CurrencyData.h"
#include "Progression/SaturatingMath.h"

#include "engine/core/Event.h"
#include "engine/core/Log.h"

#include <vector>

namespace Corvane::Economy {

template <class T>
class CurrenciesData {
public:
    virtual ~CurrenciesData() = default;

    // The event raised with the currency after a change; none when nobody supplies one.
    virtual engine::Event<T>* CurrencyChanged() = 0;

    // The balance; reading a currency for the first time adds its row (saved with the next save).
    int GetAmount(T currency) { return GetCurrencyData(currency).Amount; }

    void Add(T currency, int amount) {
        CurrencyData<T>& row = GetCurrencyData(currency);
        row.Amount = SaturatingAdd(row.Amount, amount);
        Changed(currency);
    }

    // False, with nothing changed, when the balance is smaller or the amount is negative.
    bool Spend(T currency, int amount) {
        CurrencyData<T>& row = GetCurrencyData(currency);
        if (amount < 0) {
            engine::Log::Warning("Wallet: refused to spend a negative amount {} of currency {}", amount,
                                 static_cast<int>(currency));
            return false;
        }
        if (row.Amount < amount) return false;
        row.Amount -= amount;
        Changed(currency);
        return true;
    }

    const std::vector<CurrencyData<T>>& CurrencyDatas() const { return currencyDatas; }

    void Bind(engine::FieldBinder& b) { engine::Bind(b, "currencyDatas", currencyDatas); }

private:
    CurrencyData<T>& GetCurrencyData(T currency) {
        for (auto& row : currencyDatas) {
            if (row.Currency == currency) return row;
        }
        currencyDatas.push_back(CurrencyData<T>{currency, 0});
        return currencyDatas.back();
    }

    void Changed(T currency) {
        if (auto* event = CurrencyChanged()) event->Raise(currency);
        Saves::SaveRecord();
    }

    std::vector<CurrencyData<T>> currencyDatas;
};

}  // namespace Corvane::Economy
