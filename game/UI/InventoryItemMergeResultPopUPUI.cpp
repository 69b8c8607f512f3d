/*
 * Fills a popup with the outcome of one fuse: the item's cell, a picture chosen by its stat kind
 * and two numbers. The item comes in the show record and must already be raised, because both
 * numbers are read from it at that moment. PlayClickSound also serves the fuse-all popup.
 */
#include "UI/InventoryItemMergeResultPopUPUI.h"

#include "UI/ButtonUI.h"
#include "UI/InventoryItemUI.h"

#include "Audio/AudioID.h"
#include "Battle/GeneralParameters.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <string>

namespace Corvane::UI {

void PlayClickSound() {
    // Silent when there is no GeneralParameters instance.
    if (GeneralParameters* general = GeneralParameters::Instance()) general->ClickButtonSound().Play();
}

void InventoryItemMergeResultPopUPUI::BindFields(engine::FieldBinder& b) {
    PopupUI::BindFields(b);
    engine::Bind(b, "ResultItemUI", resultItemUI);
    engine::Bind(b, "specSprite", specSprite);
    engine::Bind(b, "valueFromText", valueFromText);
    engine::Bind(b, "valueToText", valueToText);
    engine::Bind(b, "characteristicsSprites", characteristicsSprites);
}

void InventoryItemMergeResultPopUPUI::Show(ScreenParametersPtr record) {
    PopupUI::Show(record);
    parameters = ParametersAs<PopUpParameters>(record);
    const Inventory::InventoryItemPtr item = parameters ? parameters->item : nullptr;
    if (!item) {
        engine::Log::Warning("Fuse result popup shown without an item");
        return;
    }
    if (InventoryItemUI* cell = resultItemUI.Get()) cell->Initialize(item, {});
    const int kind = static_cast<int>(item->GetUpgradingCharacteristics());
    if (engine::UiImage* image = specSprite.Get()) {
        // The kind indexes the bound pictures: with three bound, 0 to 2 pick one, while 3 or -1
        // leaves the image as it is and warns. With none bound the image is left alone without a
        // warning.
        if (kind >= 0 && kind < int(characteristicsSprites.size())) {
            image->SetSprite(characteristicsSprites[kind]);
        } else if (!characteristicsSprites.empty()) {
            engine::Log::Warning("Fuse result popup has no picture for stat kind {}", kind);
        }
    }
    if (engine::Text* from = valueFromText.Get()) from->SetText(std::to_string(item->GetPreviousRarityValue()));
    if (engine::Text* to = valueToText.Get()) to->SetText(std::to_string(item->GetCurLevelValue()));
}

void InventoryItemMergeResultPopUPUI::ClosePanel() {
    PlayClickSound();
    Hide();
}

}  // namespace Corvane::UI
