#pragma once
// CardsManager: the card offer of the running stage (static, no instances). It remembers the
// stage's hero and the cards picked in this stage; each level-up of the hero draws three eligible
// cards (or the fixed first offer of a fresh campaign), stops the battle at time scale 0 and shows
// the card choice screen, whose pick restores the chosen speed and applies the card.
#include "Battle/Cards/CardConfig.h"

#include <vector>

namespace Corvane::Heroes {
class HeroController;
}

namespace Corvane::Cards {

class CardsManager {
public:
    CardsManager() = delete;

    // Called by each stage's hero at its creation: forgets the picks of the previous stage.
    static void AssignHero(Heroes::HeroController* hero);
    // The cards picked so far in this stage, in pick order (a card may appear several times).
    static const std::vector<CardConfigPtr>& UsedCards();

private:
    friend void ResetCardsState();
    friend struct CardsManagerProbe;

    static void OnHeroLevelIncreased();
    static std::vector<CardConfigPtr> GenerateCards();
    static bool CheckCardConditions(const CardConfig& card);
    static void OnCardSelected(const CardConfigPtr& card);
    // The designer's first offer without its empty entries.
    static std::vector<CardConfigPtr> InitialOffer();
    // The build card of the turret kind the frontier stage unlocks goes into slot 1, unless the
    // offer already concerns that kind; either way the new turret counts as offered (saved).
    static void PutNewTurretIntoOffer(std::vector<CardConfigPtr>& offer, int frontierStage);
};

// Forgets the hero and the picks (test fixtures).
void ResetCardsState();

}  // namespace Corvane::Cards
