#pragma once
// BlueprintsData<T>: blueprint counts by key (item blueprint kind or turret definition id), one row
// per key in the order of its first add, and the total ever received. It announces nothing; every
// change saves the whole record. Sums saturate at the 32-bit range. Add takes any amount, as the
// wallet's Add does (a negative one lowers the row and the total); Spend refuses negative amounts,
// which would raise the row.
#include "Progression/SavedRecord.h"
#include "Progression/SaturatingMath.h"

#include "engine/assets/FieldBinder.h"

#include <vector>

namespace Corvane {

template <class T>
class BlueprintsData {
public:
    struct Entry {
        T key{};
        int amount = 0;

        void Bind(engine::FieldBinder& b) {
            engine::Bind(b, "key", key);
            engine::Bind(b, "amount", amount);
        }
    };

    // The row's amount, or 0 without creating a row.
    int GetAmount(T key) const {
        const Entry* entry = Find(key);
        return entry ? entry->amount : 0;
    }

    void Add(T key, int amount) {
        if (Entry* entry = Find(key)) {
            entry->amount = SaturatingAdd(entry->amount, amount);
        } else {
            entries.push_back(Entry{key, amount});
        }
        receivedBlueprints = SaturatingAdd(receivedBlueprints, amount);
        Saves::SaveRecord();
    }

    // False when the key has no row, the row holds less, or the amount is negative.
    bool Spend(T key, int amount) {
        Entry* entry = Find(key);
        if (!entry || amount < 0 || entry->amount < amount) return false;
        entry->amount -= amount;
        Saves::SaveRecord();
        return true;
    }

    std::vector<Entry>& GetAll() { return entries; }
    int ReceivedBlueprints() const { return receivedBlueprints; }

    void Bind(engine::FieldBinder& b) {
        engine::Bind(b, "entries", entries);
        engine::Bind(b, "receivedBlueprints", receivedBlueprints);
    }

private:
    Entry* Find(T key) {
        for (auto& entry : entries) {
            if (entry.key == key) return &entry;
        }
        return nullptr;
    }
    const Entry* Find(T key) const { return const_cast<BlueprintsData*>(this)->Find(key); }

    std::vector<Entry> entries;
    int receivedBlueprints = 0;
};

}  // namespace Corvane
