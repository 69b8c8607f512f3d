/*
 * Fills the card's widgets from a CardConfig and works out its level and frame from the cards
 * already used. The count is taken when SetCard runs, so later picks show only after another
 * SetCard. Both fades share FadeToZero and differ in their groups, delay and completion callback.
 */
#include "UI/CardContentUI.h"

#include "Battle/Cards/CardsManager.h"
#include "UI/ButtonUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <string>
#include <utility>

namespace Corvane::Cards {
namespace {

// The callbacks hold a Ref and test it at each step, so an emptied reference reads as 0 and is not
// written to.
engine::TweenHandle FadeToZero(engine::FadeGroup* group, float delay) {
    engine::Ref<engine::FadeGroup> ref(group);
    return engine::Tweens::Fade(
               group, [ref] { return ref ? ref->Alpha() : 0.f; },
               [ref](float a) {
                   if (ref) ref->SetAlpha(a);
               },
               0.f, CardContentUI::FadeDuration)
        .SetDelay(delay)
        .SetUpdate(true);
}

void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void CardContentUI::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "button", button);
    engine::Bind(b, "title", title);
    engine::Bind(b, "description", description);
    engine::Bind(b, "icon", icon);
    engine::Bind(b, "typeIcon", typeIcon);
    engine::Bind(b, "levelText", levelText);
    engine::Bind(b, "normalBackground", normalBackground);
    engine::Bind(b, "ultraBackground", ultraBackground);
    engine::Bind(b, "canvasGroup", canvasGroup);
    engine::Bind(b, "textCanvasGroups", textCanvasGroups);
    engine::Bind(b, "newObject", newObject);
}

void CardContentUI::OnCreated() {
    if (UI::ButtonUI* b = button.Get()) b->Clicked.Add(this, &CardContentUI::OnButtonClicked);
}

void CardContentUI::OnButtonClicked() { Clicked.Raise(); }

// A turret's first card builds it and is no upgrade, so one is taken off: three used cards of a
// turret give 2, none gives -1. Cards with TurretID 0 are counted in full. Null entries are
// skipped.
int CardContentUI::PicksOfKind(const CardConfig& k) {
    int sameKind = 0;
    for (const CardConfigPtr& used : CardsManager::UsedCards()) {
        if (used && used->TurretID() == k.TurretID()) ++sameKind;
    }
    return sameKind - (k.TurretID() != 0 ? 1 : 0);
}

void CardContentUI::SetCard(const CardConfigPtr& k) {
    card = k;
    // A null card is still stored, so Card() returns it, but the widgets keep their earlier
    // content.
    if (!k) return;
    if (engine::Text* t = title.Get()) t->SetText(k->Title());
    if (engine::UiImage* i = icon.Get()) i->SetSprite(k->Icon());
    if (engine::Text* t = description.Get()) t->SetText(k->Description());
    if (engine::UiImage* i = typeIcon.Get()) i->SetSprite(k->TypeIcon());
    SetObjectActive(newObject, false);
    if (!k->TypeIcon()) {
        if (engine::UiImage* i = typeIcon.Get()) i->GetGameObject()->SetActive(false);
        SetObjectActive(newObject, true);
    }
    const int n = PicksOfKind(*k);
    // The frame is ultra on the last pick before a new level: n = 3 gives 3 % 4 == 3 and level 3 /
    // 4 + 1 = 1, then n = 4 is normal at level 2. For an unbuilt turret n = -1; division truncates
    // toward zero, so the remainder is -1 and the card is normal at level 1.
    const bool ultra = n % CardsPerLevel == CardsPerLevel - 1;
    SetObjectActive(ultraBackground, ultra);
    SetObjectActive(normalBackground, !ultra);
    if (engine::Text* t = levelText.Get()) t->SetText(std::to_string(n / CardsPerLevel + 1));
}

void CardContentUI::FadeOut(std::function<void()> onFaded) {
    engine::FadeGroup* group = canvasGroup.Get();
    // Without a group the callback runs at once, before FadeOut returns, so a caller waiting for
    // it still goes on.
    if (!group) {
        if (onFaded) onFaded();
        return;
    }
    FadeToZero(group, 0.f).OnComplete([onFaded = std::move(onFaded)] {
        // Tested because calling an empty std::function throws.
        if (onFaded) onFaded();
    });
}

void CardContentUI::FadeOutTexts() {
    for (const auto& group : textCanvasGroups) {
        if (engine::FadeGroup* g = group.Get()) FadeToZero(g, TextsFadeDelay);
    }
}

}  // namespace Corvane::Cards
