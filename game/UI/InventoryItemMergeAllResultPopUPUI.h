#pragma once
// InventoryItemMergeAllResultPopUPUI: the popup after a fuse-all: a scrolling grid of one cell per
// raised item, each opening that item's popup on a click. Scrolling is off until the show ends.
#include "UI/FusingGroups.h"
#include "UI/PopupUI.h"

#include <memory>
#include <vector>

namespace engine {
class ScrollRect;
class Template;
}  // namespace engine

namespace Corvane::UI {

class InventoryItemUI;

class InventoryItemMergeAllResultPopUPUI : public PopupUI {
    ENGINE_TYPE_NAME(InventoryItemMergeAllResultPopUPUI)
public:
    class PopUpParameters : public ScreenParameters {
    public:
        ItemList items;
    };

    void Show(ScreenParametersPtr record) override;
    // Click sound, then hide. The templates list their close controls as close buttons instead:
    // a ButtonUI sounds its own click, and the sound would play twice.
    void ClosePanel();
    const std::vector<engine::Ref<InventoryItemUI>>& ItemUIs() const { return itemUIs; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnScreenShown() override;

private:
    engine::Ref<engine::ScrollRect> scrollView;
    std::shared_ptr<engine::Template> inventoryItemObject;
    std::shared_ptr<PopUpParameters> parameters;
    std::vector<engine::Ref<InventoryItemUI>> itemUIs;
};

}  // namespace Corvane::UI
