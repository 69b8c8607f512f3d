/*
 * Animates one lobby tab between its open and closed looks and turns clicks into page requests.
 * OnCreated records the icon's resting scale and position, and TurnButton works out its targets
 * from those values. A click plays the sound, asks the lobby for the page and then opens this tab;
 * closing a tab is left to whoever calls TurnButton(false).
 */
#include "UI/LobbyPageButton.h"

#include "Audio/AudioID.h"
#include "Battle/GeneralParameters.h"
#include "Battle/BattleGlobal.h"
#include "UI/Screens/LobbyScreenUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Corvane {

namespace {
// Factor on the recorded icon scale: an icon at 1.0 shrinks to 0.7 while its tab is open.
constexpr float kSelectedIconScale = 0.7f;
}

void LobbyPageButton::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "button", button);
    engine::Bind(b, "pageType", pageType);
    engine::Bind(b, "expandedWidth", expandedWidth);
    engine::Bind(b, "collapsedWidth", collapsedWidth);
    engine::Bind(b, "duration", duration);
    engine::Bind(b, "backgroundImage", backgroundImage);
    engine::Bind(b, "buttonIconImage", buttonIconImage);
    engine::Bind(b, "buttonNameText", buttonNameText);
    engine::Bind(b, "active_closed_button", active_closed_button);
    engine::Bind(b, "active_open_button", active_open_button);
    engine::Bind(b, "positionChangeOfIconWithBottomText", positionChangeOfIconWithBottomText);
}

engine::Button* LobbyPageButton::Button() const { return button.Get(); }

void LobbyPageButton::OnCreated() {
    // This has to be read before the first TurnButton call, because the tweens change these same
    // transform values.
    if (engine::UiImage* icon = buttonIconImage.Get()) {
        initialIconSize = icon->GetTransform()->LocalScale();
        initialPositionOfIcon = icon->GetTransform()->LocalPosition();
    }
    if (engine::Button* b = button.Get()) {
        b->Clicked.Add(this, &LobbyPageButton::OnButtonClick);
        // A tab of type None has no page to open, and OnButtonClick tests for it again.
        b->SetInteractable(pageType != UI::Screens::PageType::None);
    } else {
        engine::Log::Error("Lobby tab '{}' has no button", GetGameObject()->Name());
    }
}

void LobbyPageButton::OnDestroyed() {
    if (engine::Button* b = button.Get()) b->Clicked.Remove(this, &LobbyPageButton::OnButtonClick);
}

void LobbyPageButton::OnButtonClick() {
    // The sound comes before the lobby test, so a click is heard even when no lobby is live.
    if (const auto* parameters = Global::GeneralParameters()) parameters->ClickButtonSound().Play();
    UI::Screens::LobbyScreenUI* lobby = UI::Screens::LobbyScreenUI::Instance();
    if (!lobby || pageType == UI::Screens::PageType::None) return;
    lobby->ShowPage(pageType);
    TurnButton(true);
}

void LobbyPageButton::SetNameVisible(bool visible) {
    if (engine::Text* name = buttonNameText.Get()) name->GetGameObject()->SetActive(visible);
}

// Width, icon position and icon scale tween together; the name appears once the tab is open and
// goes at once when it closes.
void LobbyPageButton::TurnButton(bool turn) {
    if (!turn) SetNameVisible(false);
    auto sequence = engine::Tweens::Sequence(GetGameObject());
    // A tab whose transform is not a RectTransform skips the width tween; icon, name and
    // background still change.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform())) {
        const float width = turn ? expandedWidth : collapsedWidth;
        engine::Ref<engine::RectTransform> target = rect;
        // Every tween is inserted at time 0, so they run side by side and the sequence lasts one
        // duration. The Ref lets both callbacks cope with a rect destroyed in the middle of the
        // tween.
        sequence.Insert(0.f, engine::Tweens::To(
                          [target] { return target ? target->SizeDelta() : glm::vec2(0.f); },
                          [target](glm::vec2 v) {
                              if (target) target->SetSizeDelta(v);
                          },
                          glm::vec2(width, rect->SizeDelta().y), duration, rect)
                          .SetEase(engine::Ease::OutQuad));
    }
    if (engine::UiImage* icon = buttonIconImage.Get()) {
        engine::Transform* t = icon->GetTransform();
        // Targets start from the recorded pose, not the current one, so repeated turns do not add
        // up. With a rest height of 10 and an offset of 20, opening goes to 30 and closing back to
        // 10.
        const glm::vec3 position = turn ? initialPositionOfIcon + positionChangeOfIconWithBottomText : initialPositionOfIcon;
        const glm::vec3 scale = turn ? initialIconSize * kSelectedIconScale : initialIconSize;
        sequence.Insert(0.f, engine::Tweens::LocalMove(t, position, duration).SetEase(engine::Ease::OutQuad));
        sequence.Insert(0.f, engine::Tweens::Scale(t, scale, duration).SetEase(engine::Ease::OutQuad));
    }
    engine::Ref<LobbyPageButton> self = this;
    sequence.OnComplete([self, turn] {
        if (self) self->SetNameVisible(turn);
    });
    // The background is swapped at once, without waiting for the tweens.
    if (engine::UiImage* background = backgroundImage.Get())
        background->SetSprite(turn ? active_open_button : active_closed_button);
}

}  // namespace Corvane
