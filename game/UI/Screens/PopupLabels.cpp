/*
 * Applies text, colour, sprite and active state to referenced UI objects, and detaches one owner's
 * handlers from a set of close buttons. Nothing is kept between calls, so a popup can repeat them
 * on every redraw.
 */
#include "UI/Screens/PopupLabels.h"

#include "UI/ButtonUI.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Corvane::UI::Screens {

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.Get()) t->SetText(std::move(text));
}

void SetPriceLabel(const engine::Ref<engine::Text>& label, int amount, bool covered) {
    if (engine::Text* t = label.Get()) {
        t->SetText(std::to_string(amount));
        t->SetColor(covered ? kPriceCoveredColor : kPriceShortColor);
    }
}

void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

void SetPicture(const engine::Ref<engine::UiImage>& image, std::string_view path) {
    // Tested before the load, so no sprite is fetched for an image that is not there.
    if (!image.Get()) return;
    SetPicture(image, path.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(path));
}

void SetPicture(const engine::Ref<engine::UiImage>& image, std::shared_ptr<engine::Sprite> sprite) {
    if (engine::UiImage* i = image.Get()) i->SetSprite(std::move(sprite));
}

void UnwireCloseButtons(const std::vector<engine::Ref<ButtonUI>>& closeButtons, const void* owner) {
    for (const auto& close : closeButtons) {
        // Handlers are matched by owner alone, so anything else this owner added to a close
        // button's click goes too.
        if (ButtonUI* button = close.Get()) button->Clicked.RemoveAll(owner);
    }
}

}  // namespace Corvane::UI::Screens
