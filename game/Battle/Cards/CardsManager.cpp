/*
 * Offers the hero cards at level-ups and remembers which ones were picked in the stage. AssignHero
 * clears the picks and listens to the hero; each level-up then draws an offer, stops time and
 * shows it, and OnCardSelected starts time again, applies the card and records it. The recorded
 * picks feed back into CheckCardConditions, where they limit repeats and unlock further cards. The
 * state is static and shared by these functions, so a new stage has to go through AssignHero.
 */
#include "Battle/Cards/CardsManager.h"

#include "Battle/BattleRandom.h"
#include "Battle/Cards/CardsParameters.h"
#include "Battle/Heroes/HeroController.h"
#include "Battle/Levels/LevelController.h"
#include "Battle/Levels/StageView.h"
#include "Battle/Turrets/TurretsController.h"
#include "Progression/SaturatingMath.h"
#include "Progression/SavesManager.h"
#include "Progression/TurretsBank.h"
#include "Progression/TurretsManager.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <utility>

namespace Corvane::Cards {
namespace {

struct CardsState {
    engine::Ref<Heroes::HeroController> hero;
    // In the order of picking, with a card repeated for each time it was picked.
    std::vector<CardConfigPtr> usedCards;
};

CardsState& State() {
    static CardsState state;
    return state;
}

// The owner key of the manager's listener on the hero's level-up event.
const int listenerKey = 0;

long CountUses(const CardConfig& card) {
    const auto& used = State().usedCards;
    // Compares addresses, so two separate assets with equal contents are counted apart.
    return std::count_if(used.begin(), used.end(), [&](const CardConfigPtr& c) { return c.get() == &card; });
}

}  // namespace

void CardsManager::AssignHero(Heroes::HeroController* hero) {
    CardsState& state = State();
    // The old listener goes before the new one is added, so assigning the same hero twice leaves
    // one listener and one offer per level-up.
    if (Heroes::HeroController* old = state.hero.Get()) old->LevelIncreased.RemoveAll(&listenerKey);
    state.hero = hero;
    state.usedCards.clear();
    if (hero) hero->LevelIncreased.Add(&listenerKey, [] { OnHeroLevelIncreased(); });
}

const std::vector<CardConfigPtr>& CardsManager::UsedCards() { return State().usedCards; }

bool CardsManager::CheckCardConditions(const CardConfig& card) {
    // With MaxCards 2 the card is open at 0 and 1 uses and closed at 2.
    if (CountUses(card) >= card.MaxCards()) return false;
    if (const CardConfigPtr& unlocker = card.Unlocker()) {
        if (CountUses(*unlocker) == 0) return false;
    }
    // Hero cards are done here; the tests below concern turrets only.
    if (card.TurretID() == 0) return true;
    std::shared_ptr<Turrets::TurretConfig> turret = card.Turret();
    Turrets::TurretsManager* turrets = Turrets::TurretsManager::Instance();
    if (!turret || !turrets || !turrets->IsTurretUnlocked(*turret)) return false;
    if (!card.Unlocker()) {
        // A build card needs a free place in the stage.
        Turrets::TurretsController* controller = Turrets::TurretsController::Current();
        if (!controller || controller->IsFull()) return false;
    }
    return true;
}

std::vector<CardConfigPtr> CardsManager::GenerateCards() {
    std::vector<std::pair<float, CardConfigPtr>> keyed;
    if (CardsParameters* parameters = CardsParameters::Instance()) {
        for (const CardConfigPtr& card : parameters->Cards()) {
            // The card is checked before its key is drawn, so only eligible cards use up a draw. A
            // change in eligibility therefore shifts the later draws of a seeded run.
            if (card && CheckCardConditions(*card)) keyed.emplace_back(BattleRandom::Current().Value(), card);
        }
    }
    // Sorting by random keys shuffles the cards: keys 0.7, 0.1, 0.4 and 0.9 offer the second,
    // third and first card. Equal keys keep the order of the card table, so a replay gives the
    // same offer.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CardConfigPtr> offer;
    for (size_t i = 0; i < keyed.size() && offer.size() < 3; ++i) offer.push_back(keyed[i].second);
    return offer;
}

void CardsManager::OnHeroLevelIncreased() {
    // Level-ups caused by the stage end offer nothing.
    const Levels::LevelController* level = Levels::LevelController::Current();
    if (!level || level->IsCompleted()) return;
    std::vector<CardConfigPtr> offer = GenerateCards();
    // Returns before time is stopped, so with fewer than three eligible cards the battle simply
    // goes on.
    if (offer.size() < 3) return;
    Saves::SavesManager& saves = Saves::SavesManager::Instance();
    // Holds until the first card is picked, in a stage played with no level completed yet. The
    // drawn offer is kept if there are no initial cards.
    if (State().usedCards.empty() && saves.CompletedLevels() == 0) {
        std::vector<CardConfigPtr> initial = InitialOffer();
        if (!initial.empty()) offer = std::move(initial);
    }
    // Time stays stopped until OnCardSelected sets the scale again, so the steps from here on must
    // lead to an offer on screen.
    engine::Time::SetTimeScale(0.f);
    // The stage after the last completed one: 4 completed levels look for a turret unlocked at 5.
    // The addition saturates, so the largest int does not overflow.
    if (!saves.LastNewTurretUsed()) PutNewTurretIntoOffer(offer, SaturatingAdd(saves.CompletedLevels(), 1));
    Levels::StageView::Current().ShowCardOffer(std::move(offer), [](const CardConfigPtr& card) { OnCardSelected(card); });
}

std::vector<CardConfigPtr> CardsManager::InitialOffer() {
    std::vector<CardConfigPtr> initial;
    for (const CardConfigPtr& card : CardsParameters::Instance()->InitialCards()) {
        if (card) initial.push_back(card);
    }
    // An empty first offer would hold the battle at time scale 0 with nothing to pick.
    if (initial.empty()) engine::Log::Warning("CardsParameters: no initial cards, the first offer is drawn");
    return initial;
}

void CardsManager::PutNewTurretIntoOffer(std::vector<CardConfigPtr>& offer, int frontierStage) {
    const Turrets::TurretsBank* bank = Turrets::TurretsBank::Instance();
    if (!bank) return;
    std::shared_ptr<Turrets::TurretConfig> newTurret;
    for (const auto& definition : bank->Items()) {
        if (definition && definition->UnlockLvl() == frontierStage) {
            newTurret = definition;
            break;
        }
    }
    if (!newTurret) return;
    const int id = newTurret->ID();
    const bool offered =
        std::any_of(offer.begin(), offer.end(), [id](const CardConfigPtr& c) { return c && c->TurretID() == id; });
    if (!offered) {
        const auto& pool = CardsParameters::Instance()->Cards();
        // A build card is recognised by having no unlocker; upgrade cards of the same turret are
        // passed over.
        auto build = std::find_if(pool.begin(), pool.end(),
                                  [id](const CardConfigPtr& c) { return c && c->TurretID() == id && !c->Unlocker(); });
        if (build == pool.end()) {
            engine::Log::Warning("CardsParameters: no build card for the new turret {}", newTurret->Name());
        } else if (offer.size() > 1) {
            // Replaces the second card, so an offer of three stays at three.
            offer[1] = *build;
        } else {
            offer.push_back(*build);
        }
    }
    // Set also when the draw already held a card of this turret, so later offers are left as
    // drawn. Without a new turret for the stage the method has returned earlier and the flag is
    // untouched.
    Saves::SavesManager::Instance().SetLastNewTurretUsed(true);
}

void CardsManager::OnCardSelected(const CardConfigPtr& card) {
    // Comes before the null test, so the battle resumes even when no card was chosen.
    engine::Time::SetTimeScale(Levels::StageView::Current().ChosenTimeScale());
    if (!card) return;
    if (Heroes::HeroController* hero = State().hero.Get()) hero->ApplyCard(*card);
    // Recorded even if the hero is gone; the next offer counts this pick for the card's limit and
    // for the cards it unlocks.
    State().usedCards.push_back(card);
}

// Empties the contents but keeps the static object, so references from State() stay valid.
void ResetCardsState() {
    State().hero.Reset();
    State().usedCards.clear();
}

}  // namespace Corvane::Cards
