#pragma once
// DataBankItem: base of the definitions kept in a data bank, keyed by an integer id. An item is a
// record inside its bank's file; `name` is its definition name (the name analytics reports).
// Items are shared, read-only definitions.
#include "engine/assets/FieldBinder.h"

#include <string>

namespace DataBanks {

class DataBankItem {
public:
    virtual ~DataBankItem() = default;

    int ID() const { return id; }
    const std::string& Name() const { return name; }

    // Binds the item's fields; subclasses call the base first.
    virtual void Bind(engine::FieldBinder& b) {
        engine::Bind(b, "id", id);
        engine::Bind(b, "name", name);
    }

private:
    int id = 0;
    std::string name;
};

}  // namespace DataBanks
