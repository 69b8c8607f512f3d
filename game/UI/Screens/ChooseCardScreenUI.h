#pragma once
// ChooseCardScreenUI: the full screen of a card offer: the offered cards side by side and the strip
// of kinds collected in this stage, rebuilt from the picks before its first frame. A tap shrinks
// the card and jumps it into its strip cell in unscaled time (the battle stands at time scale 0),
// then reports the pick through the record's CardSelected and hides.
#include "Battle/Cards/CardConfig.h"
#include "UI/ScreenUI.h"

#include "engine/assets/Asset.h"

#include <functional>
#include <vector>

namespace engine {
class HorizontalLayoutGroup;
}
namespace Corvane::Cards {
class CardContentUI;
}

namespace Corvane::UI {
class CollectedCardContentUI;
}

namespace Corvane::UI::Screens {

class ChooseCardScreenUI : public ScreenUI {
    ENGINE_TYPE_NAME(ChooseCardScreenUI)
public:
    static constexpr float AnimationDelay = 0.25f;
    static constexpr float ShrinkScale = 0.25f;
    static constexpr float ShrinkDuration = 0.5f;
    static constexpr float JumpPower = 200.f;
    static constexpr float JumpDuration = 0.55f;
    static constexpr float ReportDelay = 0.1f;

    class Parameters : public ScreenParameters {
    public:
        // Entry i goes to card widget i; entries beyond the widgets are ignored.
        std::vector<Cards::CardConfigPtr> Cards;
        std::function<void(const Cards::CardConfigPtr&)> CardSelected;
    };

    void Show(ScreenParametersPtr record) override;

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnStarted() override;

private:
    void FillCollectedCards();
    void OnCardClicked(Cards::CardContentUI* w);
    void AnimateCard(Cards::CardContentUI* w);
    CollectedCardContentUI* FindCell(int turretId) const;
    CollectedCardContentUI* FirstInactiveCell() const;

    std::vector<engine::Ref<Cards::CardContentUI>> cardContents;
    std::vector<engine::Ref<CollectedCardContentUI>> collectedCards;
    engine::Ref<engine::HorizontalLayoutGroup> cardsLayout;
    std::shared_ptr<Parameters> parameters;
    bool picked = false;
};

}  // namespace Corvane::UI::Screens
