#pragma once
// DataBank<TBank, TItem>: base of a bank asset (TBank is the bank class itself) holding an array of
// TItem records in asset order. Instance() loads "DataBanks/<TBank::TypeName>" and keeps it only if
// it is a TBank; a missing or mistyped bank reads as none and is looked for again at the next access.
#include "Foundation/DataBankItem.h"
#include "Foundation/FoundationState.h"

#include "engine/assets/Asset.h"
#include "engine/assets/FieldBinder.h"
#include "engine/assets/Resources.h"

#include <memory>
#include <string>
#include <vector>

namespace DataBanks {

template <class TBank, class TItem>
class DataBank : public engine::Asset {
public:
    using ItemList = std::vector<std::shared_ptr<TItem>>;

    static TBank* Instance() {
        if (!instance) {
            Corvane::AddStateReset(&instance, [] { instance.reset(); });
            instance = std::dynamic_pointer_cast<TBank>(
                engine::Resources::LoadAny("DataBanks/" + std::string(TBank::TypeName)));
        }
        return instance.get();
    }

    const ItemList& Items() const { return items; }

    // The first item, in array order, whose id equals `id`; none when there is none.
    std::shared_ptr<TItem> GetItem(int id) const {
        for (const auto& item : items) {
            if (item && item->ID() == id) return item;
        }
        return nullptr;
    }

    void BindFields(engine::FieldBinder& b) override {
        engine::Asset::BindFields(b);
        // Each element binds straight on the element's node, so its fields count as read there.
        b.Array("items", items.size(), [this](size_t n) { items.resize(n); },
                [this](engine::FieldBinder& e, size_t i) {
                    if (!items[i]) items[i] = std::make_shared<TItem>();
                    items[i]->Bind(e);
                });
    }

private:
    ItemList items;
    static inline std::shared_ptr<TBank> instance;
};

}  // namespace DataBanks
