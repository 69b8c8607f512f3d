#pragma once
// CardContentUI: one offered card of the card choice screen: title, text, picture, kind icon (or
// the new-card mark), the level badge and the normal or ultra frame, computed from the cards
// already picked in the stage. Its button's click is raised as Clicked; the screen fades it.
#include "Battle/Cards/CardConfig.h"

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace engine {
class FadeGroup;
class GameObject;
class Text;
class UiImage;
}  // namespace engine
namespace Corvane::UI {
class ButtonUI;
}

namespace Corvane::Cards {

class CardContentUI : public engine::Component {
    ENGINE_TYPE_NAME(CardContentUI)
public:
    static constexpr float FadeDuration = 0.35f;
    static constexpr float TextsFadeDelay = 0.25f;
    static constexpr int CardsPerLevel = 4;

    engine::Event<> Clicked;

    const CardConfigPtr& Card() const { return card; }
    void SetCard(const CardConfigPtr& k);
    // Fades the whole card out in unscaled time, then runs onFaded if given.
    void FadeOut(std::function<void()> onFaded = {});
    void FadeOutTexts();

    // The picks of the card's kind so far: upgrades of its turret (-1 while unbuilt), or hero cards.
    static int PicksOfKind(const CardConfig& k);

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;

private:
    void OnButtonClicked();

    engine::Ref<UI::ButtonUI> button;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::UiImage> typeIcon;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> normalBackground;
    engine::Ref<engine::GameObject> ultraBackground;
    engine::Ref<engine::FadeGroup> canvasGroup;
    std::vector<engine::Ref<engine::FadeGroup>> textCanvasGroups;
    engine::Ref<engine::GameObject> newObject;
    CardConfigPtr card;
};

}  // namespace Corvane::Cards
