#pragma once
// LobbyPageButton: one tab of the lobby's tab row, on a stock button. A click asks the live lobby
// for its page; TurnButton animates the tab open (wide, icon raised and shrunk, name shown) or
// closed. A tab of type None is shown but never interactable. Its only state is the icon's scale
// and position recorded at creation.
#include "UI/PageType.h"

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <memory>

namespace engine {
class Button;
class GameObject;
class Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace Corvane {

class LobbyPageButton : public engine::Component {
    ENGINE_TYPE_NAME(LobbyPageButton)
public:
    engine::Button* Button() const;
    UI::Screens::PageType PageType() const { return pageType; }
    // Selects (true) or deselects (false) the tab; tweens of an earlier call keep running.
    void TurnButton(bool turn);

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnButtonClick();
    void SetNameVisible(bool visible);

    engine::Ref<engine::Button> button;
    UI::Screens::PageType pageType = UI::Screens::PageType::None;
    float expandedWidth = 300.f;
    float collapsedWidth = 190.f;
    float duration = 0.4f;
    engine::Ref<engine::UiImage> backgroundImage;
    engine::Ref<engine::UiImage> buttonIconImage;
    engine::Ref<engine::Text> buttonNameText;
    std::shared_ptr<engine::Sprite> active_closed_button;
    std::shared_ptr<engine::Sprite> active_open_button;
    glm::vec3 positionChangeOfIconWithBottomText{0.f};
    glm::vec3 initialIconSize{1.f};
    glm::vec3 initialPositionOfIcon{0.f};
};

}  // namespace Corvane
