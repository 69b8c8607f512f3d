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
    int ID() const { return id_; }
    bool IsValid() const { return id_ > 0; }

    std::shared_ptr<TItem> Item() const {
        if (item_ && item_->ID() == id_) return item_;
        TBank* bank = TBank::Instance();
        item_ = bank ? bank->GetItem(id_) : nullptr;
        return item_;
    }

    void Bind(engine::FieldBinder& b) { engine::Bind(b, "id", id_); }

    // A new reference of the concrete type T with the given id and an empty cache.
    template <class T>
    static T Create(int id) {
        T reference;
        static_cast<DataBankItemID&>(reference).id_ = id;
        return reference;
    }

protected:
    DataBankItemID() = default;

private:
    int id_ = 0;
    mutable std::shared_ptr<TItem> item_;
};

}  // namespace DataBanks
