#include "UI/Screens/NewTurretPopupUI.h"

#include "UI/UIGlobal.h"
#include "Progression/TurretConfig.h"
#include "UI/LobbyPageButton.h"
#include "UI/Screens/LobbyScreenUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Corvane::UI::Screens {

namespace {
constexpr float kJumpPower = 700.f;
constexpr float kFlightSeconds = 0.75f;
constexpr float kFlightDelay = 0.3f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kArrivalScale = 0.5f;

// One hop from `from` to `to` at travel share u, rising kJumpPower at its top.
glm::vec2 JumpPoint(glm::vec2 from, glm::vec2 to, float u) {
    glm::vec2 p = from + (to - from) * u;
    p.y += kJumpPower * 4.f * u * (1.f - u);
    return p;
}

std::shared_ptr<engine::Sprite> IconSprite(const std::string& path) {
    return path.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(path);
}
}  // namespace

void NewTurretPopupUI::BindFields(engine::FieldBinder& b) {
    PopupUI::BindFields(b);
    engine::Bind(b, "itemIconImage", itemIconImage);
    engine::Bind(b, "titleText", titleText);
    engine::Bind(b, "decriptionText", decriptionText);
}

void NewTurretPopupUI::Show(ScreenParametersPtr record) {
    PopupUI::Show(record);
    parameters = ParametersAs<PopUpParameters>(record);
    const Turrets::TurretConfig* config = parameters ? parameters->turretConfig.get() : nullptr;
    if (!config) {
        engine::Log::Warning("New turret popup shown without a turret definition");
        return;
    }
    if (engine::UiImage* icon = itemIconImage.Get()) icon->SetSprite(IconSprite(config->Icon()));
    if (engine::Text* t = titleText.Get()) t->SetText(config->Title());
    if (engine::Text* t = decriptionText.Get()) t->SetText(config->Description());
}

void NewTurretPopupUI::Hide(std::function<void()> onHidden) {
    ScreenUI::Hide(std::move(onHidden));
    FlyIconToTurretsTab();
}

// The icon flies once, even if a second close button answers while the popup is hiding. With no
// lobby up (it is hiding, and takes this popup with it) the icon goes with the popup.
void NewTurretPopupUI::FlyIconToTurretsTab() {
    engine::UiImage* icon = itemIconImage.Get();
    if (iconSent || !icon) return;
    UIController* controller = Global::UIController();
    LobbyScreenUI* lobby = controller ? controller->GetScreen<LobbyScreenUI>() : nullptr;
    if (lobby && lobby->IsHiding()) lobby = nullptr;
    LobbyPageButton* tab = lobby ? lobby->TurretsPageButton() : nullptr;
    if (!tab) return;  // nowhere to fly: the icon goes with the popup
    iconSent = true;

    // UI objects are placed by their anchored position (the layout rewrites world positions), so
    // the icon keeps its place under the root by a centre anchor and flies in the root's units.
    engine::GameObject* iconObject = icon->GetGameObject();
    auto* rect = dynamic_cast<engine::RectTransform*>(iconObject->GetTransform());
    engine::Transform* root = lobby->GetTransform()->Parent();
    if (!rect || !root) return;
    const glm::vec2 origin(root->Position());
    const glm::vec2 from = glm::vec2(rect->Position()) - origin;
    const glm::vec2 to = glm::vec2(tab->GetTransform()->Position()) - origin;
    rect->SetParent(root, true);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(from);
    engine::Transform* t = rect;
    engine::Ref<engine::GameObject> flying = iconObject;
    engine::Ref<engine::RectTransform> moved = rect;
    engine::Tweens::Float(0.f, 1.f, kFlightSeconds,
                          [moved, from, to](float u) {
                              if (moved) moved->SetAnchoredPosition(JumpPoint(from, to, u));
                          },
                          iconObject)
        .SetDelay(kFlightDelay)
        .SetEase(engine::Ease::Linear)
        .OnComplete([flying] {
            engine::GameObject* object = flying.Get();
            if (!object) return;
            engine::FadeGroup* fade = object->GetComponent<engine::FadeGroup>();
            if (!fade) {
                engine::Destroy(object);
                return;
            }
            engine::Ref<engine::FadeGroup> group = fade;
            engine::Tweens::Fade(
                object, [group] { return group ? group->Alpha() : 0.f; },
                [group](float a) {
                    if (group) group->SetAlpha(a);
                },
                0.f, kFadeSeconds)
                .SetEase(engine::Ease::Linear)
                .OnComplete([flying] {
                    if (engine::GameObject* o = flying.Get()) engine::Destroy(o);
                });
        });
    engine::Tweens::Scale(t, kArrivalScale, kFlightSeconds).SetDelay(kFlightDelay);
}

}  // namespace Corvane::UI::Screens
