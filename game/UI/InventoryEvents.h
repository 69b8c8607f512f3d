#pragma once
// Listening to the inventory's change events: the lobby widgets add a handler to some of the
// three events when enabled and remove it when disabled.
#include "Progression/InventoryGlobal.h"

#include <utility>

namespace Corvane::UI {

namespace InventoryEvents {
enum : int { Upgrade = 1, ReceiveDelete = 2, Equip = 4, All = 7 };
}

// Adds (listen) or removes the handler on each event of the mask, in the order upgrade, receive
// or delete, equip.
template <class T>
void ListenToInventory(bool listen, int events, T* object, void (T::*handler)()) {
    auto& manager = *Global::InventoryManager();
    for (auto [bit, event] : {std::pair{int(InventoryEvents::Upgrade), &manager.OnUpgrade},
                              std::pair{int(InventoryEvents::ReceiveDelete), &manager.OnRecieveDelete},
                              std::pair{int(InventoryEvents::Equip), &manager.OnEquip}}) {
        if (!(events & bit)) continue;
        if (listen) {
            event->Add(object, handler);
        } else {
            event->Remove(object, handler);
        }
    }
}

}  // namespace Corvane::UI
