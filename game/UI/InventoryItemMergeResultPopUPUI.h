#pragma once
// InventoryItemMergeResultPopUPUI: the popup after a single fuse: the raised item's cell, the
// picture of its stat kind, and the stat before and after the rise.
#include "UI/PopupUI.h"

#include "Progression/InventoryItem.h"

#include <memory>
#include <vector>

namespace engine {
class Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace Corvane::UI {

class InventoryItemUI;

class InventoryItemMergeResultPopUPUI : public PopupUI {
    ENGINE_TYPE_NAME(InventoryItemMergeResultPopUPUI)
public:
    class PopUpParameters : public ScreenParameters {
    public:
        Inventory::InventoryItemPtr item;
    };

    void Show(ScreenParametersPtr record) override;
    // Click sound, then hide. The templates list their close controls as close buttons instead:
    // a ButtonUI sounds its own click, and the sound would play twice.
    void ClosePanel();
    InventoryItemUI* ResultItemUI() const { return resultItemUI.Get(); }

    void BindFields(engine::FieldBinder& b) override;

private:
    engine::Ref<InventoryItemUI> resultItemUI;
    engine::Ref<engine::UiImage> specSprite;
    engine::Ref<engine::Text> valueFromText;
    engine::Ref<engine::Text> valueToText;
    std::vector<std::shared_ptr<engine::Sprite>> characteristicsSprites;
    std::shared_ptr<PopUpParameters> parameters;
};

// Plays the general click sound (a popup's own close control).
void PlayClickSound();

}  // namespace Corvane::UI
