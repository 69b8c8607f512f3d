/*
 * Carries one card offer from display to reported pick. Show hands the record's cards to the
 * widgets and OnStarted rebuilds the strip from the cards already used, so both are filled before
 * a tap can be answered. A tap then runs one chain: OnCardClicked latches the pick, AnimateCard
 * moves the card, the landing updates its strip cell, the widget fades out, and a delayed report
 * calls CardSelected and hides the screen. The later links run from callbacks, so they hold engine
 * refs and look their objects up again.
 */
#include "UI/Screens/ChooseCardScreenUI.h"

#include "Battle/Cards/CardsManager.h"
#include "Foundation/RoutinesHolder.h"
#include "UI/CardContentUI.h"
#include "UI/CollectedCardContentUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>

namespace Corvane::UI::Screens {

void ChooseCardScreenUI::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "cardContents", cardContents);
    engine::Bind(b, "collectedCards", collectedCards);
    engine::Bind(b, "cardsLayout", cardsLayout);
}

void ChooseCardScreenUI::Show(ScreenParametersPtr record) {
    // The base call raises ScreenShow before the record is stored, so listeners of that event run
    // while the widgets are still unfilled.
    ScreenUI::Show(record);
    parameters = ParametersAs<Parameters>(record);
    for (size_t i = 0; i < cardContents.size(); ++i) {
        Cards::CardContentUI* w = cardContents[i].Get();
        if (!w) continue;
        // With three widgets and two cards, i = 2 fails the size check and yields null; a missing
        // record yields null for every widget.
        Cards::CardConfigPtr card = parameters && i < parameters->Cards.size() ? parameters->Cards[i] : nullptr;
        // A widget left without a card (a short first offer) is not shown.
        w->GetGameObject()->SetActive(card != nullptr);
        if (!card) continue;
        w->SetCard(card);
        w->Clicked.Add(this, [this, w] { OnCardClicked(w); });
    }
}

void ChooseCardScreenUI::OnStarted() {
    ScreenUI::OnStarted();
    FillCollectedCards();
}

// Id 0 needs the extra test because a cell with no turret also reads as 0: FindCell(0) accepts
// such a cell only when it is active, while FindCell(7) matches on the id alone.
CollectedCardContentUI* ChooseCardScreenUI::FindCell(int turretId) const {
    for (const auto& ref : collectedCards) {
        CollectedCardContentUI* cell = ref.Get();
        if (!cell) continue;
        const int id = cell->AssignedTurret() ? cell->AssignedTurret()->ID() : 0;
        if (id == turretId && (turretId != 0 || cell->IsActive())) return cell;
    }
    return nullptr;
}

CollectedCardContentUI* ChooseCardScreenUI::FirstInactiveCell() const {
    for (const auto& ref : collectedCards) {
        if (CollectedCardContentUI* cell = ref.Get(); cell && !cell->IsActive()) return cell;
    }
    return nullptr;
}

void ChooseCardScreenUI::FillCollectedCards() {
    // Id 0 counts as seen from the start because the first cell is given to it below. For used
    // cards with ids 0, 5, 5, the 0 looks for its cell and adds a point, the first 5 takes an
    // inactive cell, and the second 5 adds a point to that cell.
    std::vector<int> seen{0};
    if (!collectedCards.empty() && collectedCards[0]) collectedCards[0]->AssignTurret(nullptr);
    for (const Cards::CardConfigPtr& c : Cards::CardsManager::UsedCards()) {
        if (!c) continue;
        const int turretId = c->TurretID();
        if (std::find(seen.begin(), seen.end(), turretId) != seen.end()) {
            if (CollectedCardContentUI* cell = FindCell(turretId)) cell->AddPoint(false);
            continue;
        }
        if (CollectedCardContentUI* cell = FirstInactiveCell()) cell->AssignTurret(c->Turret());
        // The id is recorded even if no cell was free, so later cards of that kind go the FindCell
        // way instead of claiming a cell.
        seen.push_back(turretId);
    }
}

void ChooseCardScreenUI::OnCardClicked(Cards::CardContentUI* w) {
    if (picked || !w->Card()) return;
    // Set before the animation starts and not reset in this class, so one instance animates and
    // reports a single pick.
    picked = true;
    AnimateCard(w);
}

void ChooseCardScreenUI::AnimateCard(Cards::CardContentUI* w) {
    SetEnabled(false);
    // A layout group places its own children, so it is switched off before the tweens take over
    // the card's position.
    if (engine::HorizontalLayoutGroup* layout = cardsLayout.Get()) layout->SetEnabled(false);
    for (const auto& ref : cardContents) {
        if (ref && ref.Get() != w) ref->FadeOut();
    }
    w->FadeOutTexts();

    const Cards::CardConfigPtr card = w->Card();
    bool isNew = false;
    CollectedCardContentUI* target = FindCell(card->TurretID());
    if (!target) {
        target = FirstInactiveCell();
        isNew = true;
    }
    engine::Transform* cardTransform = w->GetTransform();
    // The shrink runs from 0.25 s to 0.75 s and the jump below from 0.25 s to 0.8 s, so the card
    // has its final size just before it lands.
    engine::Tweens::Scale(cardTransform, ShrinkScale, ShrinkDuration).SetDelay(AnimationDelay).SetUpdate(true);

    // The callbacks can outlive these objects, so they capture refs and test them on use instead
    // of keeping raw pointers.
    engine::Ref<ChooseCardScreenUI> self(this);
    engine::Ref<Cards::CardContentUI> widget(w);
    engine::Ref<CollectedCardContentUI> cell(target);
    auto landed = [self, widget, cell, card, isNew] {
        if (CollectedCardContentUI* c = cell.Get()) {
            if (isNew) {
                c->AssignTurret(card->Turret());
                c->AnimateState();
            } else {
                c->AddPoint(true);
            }
        }
        auto report = [self, card] {
            ChooseCardScreenUI* screen = self.Get();
            if (!screen) return;
            // The local copy keeps the record, and the callback stored in it, alive while
            // CardSelected runs, even if that call takes the screen down; hence also the second
            // lookup of self before Hide.
            std::shared_ptr<Parameters> record = screen->parameters;
            if (record && record->CardSelected) record->CardSelected(card);
            if (ChooseCardScreenUI* still = self.Get()) still->Hide();
        };
        if (Cards::CardContentUI* wc = widget.Get()) {
            wc->FadeOut([report] {
                if (RoutinesHolder* routines = RoutinesHolder::Instance()) {
                    // The report waits another 0.1 s of real time after the fade; without a
                    // routines holder it runs at once, so the pick is still delivered.
                    routines->InvokeAfterRealDelay(ReportDelay, report);
                } else {
                    report();
                }
            });
        }
    };
    if (target) {
        engine::Tweens::Jump(cardTransform, target->GetTransform()->Position(), JumpPower, 1, JumpDuration)
            .SetDelay(AnimationDelay)
            .SetUpdate(true)
            .OnComplete(landed);
    } else {
        // No free cell for a new kind (a content error): the pick still goes through.
        engine::Tweens::Delay(AnimationDelay + JumpDuration, this).SetUpdate(true).OnComplete(landed);
    }
}

}  // namespace Corvane::UI::Screens
