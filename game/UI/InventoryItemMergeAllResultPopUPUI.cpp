/*
 * Lists the items of a fuse-all in a popup. Show takes them from its record and instantiates a
 * cell for each under the scroll view's content, while the scroll view stays disabled from
 * creation until OnScreenShown.
 */
#include "UI/InventoryItemMergeAllResultPopUPUI.h"

#include "UI/ButtonUI.h"
#include "UI/InventoryItemMergeResultPopUPUI.h"
#include "UI/InventoryItemUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Corvane::UI {

void InventoryItemMergeAllResultPopUPUI::BindFields(engine::FieldBinder& b) {
    PopupUI::BindFields(b);
    engine::Bind(b, "scrollView", scrollView);
    engine::Bind(b, "inventoryItemObject", inventoryItemObject);
}

void InventoryItemMergeAllResultPopUPUI::OnCreated() {
    PopupUI::OnCreated();
    if (engine::ScrollRect* scroll = scrollView.Get()) scroll->SetEnabled(false);
}

void InventoryItemMergeAllResultPopUPUI::OnScreenShown() {
    PopupUI::OnScreenShown();
    if (engine::ScrollRect* scroll = scrollView.Get()) scroll->SetEnabled(true);
}

void InventoryItemMergeAllResultPopUPUI::Show(ScreenParametersPtr record) {
    PopupUI::Show(record);
    parameters = ParametersAs<PopUpParameters>(record);
    // The base show has already run at this point, so without usable parameters the popup simply
    // gets no cells.
    if (!parameters) return;
    engine::ScrollRect* scroll = scrollView.Get();
    engine::Transform* content = scroll ? scroll->Content() : nullptr;
    if (!content) {
        engine::Log::Warning("Fuse-all result popup has no scroll content");
        return;
    }
    for (const auto& item : parameters->items) {
        InventoryItemUI* cell = engine::Instantiate<InventoryItemUI>(inventoryItemObject, content);
        if (!cell) {
            engine::Log::Warning("Fuse-all result popup: the cell template has no InventoryItemUI");
            // Each cell comes from the same template, so the next would fail too; stopping here
            // gives one warning instead of one per item.
            return;
        }
        cell->GetTransform()->SetLocalScale({1.5f, 1.5f, 1.5f});
        // The click action comes from the new cell itself, so the cell must exist first.
        cell->Initialize(item, cell->OpenPopupOnClick());
        itemUIs.push_back(cell);
    }
}

void InventoryItemMergeAllResultPopUPUI::ClosePanel() {
    PlayClickSound();
    Hide();
}

}  // namespace Corvane::UI
