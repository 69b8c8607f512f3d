#pragma once
// DataBankItemID<TBank, TItem>: a serialisable reference to one item of a bank by its id (0 when
// unset). Item() trusts its cached item only while the item's id still equals the reference's id,
// and looks the bank up otherwise; it gives none when the bank or the item is missing.
#include "engine/assets/FieldBinder.h"

#include <memory>

namespace DataBanks {

template <class TBank, class TItem>
class DataBankItemID {
public:
    int ID() const { return id; }
    bool IsValid() const { return id > 0; }

    std::shared_ptr<TItem> Item() const {
        if (item && item->ID() == id) return item;
        TBank* bank = TBank::Instance();
        item = bank ? bank->GetItem(id) : nullptr;
        return item;
    }

    void Bind(engine::FieldBinder& b) { engine::Bind(b, "id", id); }

    // A new reference of the concrete type T with the given id and an empty cache.
    template <class T>
    static T Create(int id) {
        T reference;
        static_cast<DataBankItemID&>(reference).id = id;
        return reference;
    }

protected:
    DataBankItemID() = default;

private:
    int id = 0;
    mutable std::shared_ptr<TItem> item;
};

}  // namespace DataBanks
