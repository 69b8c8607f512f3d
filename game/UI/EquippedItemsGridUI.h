#pragma once
// EquippedItemsGridUI: the inventory page's row of equipment-slot cells. Each refresh gives every
// cell the first equipped item of its slot, or none; an equipped slot without a cell is not
// shown. While enabled it refreshes on every equip and unequip.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Corvane::UI {
class EquippedItemUI;
}

namespace Corvane {

class EquippedItemsGridUI : public engine::Component {
    ENGINE_TYPE_NAME(EquippedItemsGridUI)
public:
    void RefreshEquippedItems();
    const std::vector<engine::Ref<UI::EquippedItemUI>>& EquippedItemsSlots() const { return equippedItemsSlots; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::vector<engine::Ref<UI::EquippedItemUI>> equippedItemsSlots;
};

}  // namespace Corvane
