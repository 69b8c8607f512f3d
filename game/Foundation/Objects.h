#pragma once
// Objects<T>: the registry of the live objects of one type (the enemies), in insertion order.
// Add allows duplicates; Remove takes out the first occurrence. GetList() is a live view, not a
// copy. Entries are weak handles: an object destroyed without removing itself reads as none.
#include "Foundation/FoundationState.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <vector>

namespace Corvane {

template <class T>
class Objects {
public:
    using List = std::vector<engine::Ref<T>>;

    static void Add(T* item) { Items().emplace_back(item); }

    static void Remove(T* item) {
        if (!item) return;
        auto& items = Items();
        auto it = std::find_if(items.begin(), items.end(),
                               [item](const engine::Ref<T>& r) { return r.Id() == item->Id(); });
        if (it != items.end()) items.erase(it);
    }

    static const List& GetList() { return Items(); }

private:
    static List& Items() {
        static List items;
        static const bool registered = (AddStateReset(&items, [] { items.clear(); }), true);
        (void)registered;
        return items;
    }
};

}  // namespace Corvane
