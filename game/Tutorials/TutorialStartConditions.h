#pragma once
// Start conditions of the tutorials. Each waiting tutorial type owns one; from construction until
// Dispose it listens to the screen events of the event bus and raises ConditionsMet with its type
// when the lobby is asked to show (or, while the lobby is about to present a newly unlocked turret,
// when the new-turret popup has been hidden) and the saved count of finished stage runs equals the
// tutorial's number.
#include "Progression/TutorialsData.h"

#include "engine/core/Event.h"

#include <memory>

namespace Corvane::UI {
class ScreenUI;
}

namespace Corvane::Tutorials {

class TutorialStartConditionsBase {
public:
    explicit TutorialStartConditionsBase(ETutorialType type) : tutorialType(type) {}
    virtual ~TutorialStartConditionsBase() = default;
    TutorialStartConditionsBase(const TutorialStartConditionsBase&) = delete;
    TutorialStartConditionsBase& operator=(const TutorialStartConditionsBase&) = delete;

    engine::Event<ETutorialType> ConditionsMet;
    ETutorialType TutorialType() const { return tutorialType; }

    // Stops listening to the screen events.
    virtual void Dispose() = 0;
    virtual bool AreConditionsMet() const = 0;

protected:
    void CheckConditions();

private:
    ETutorialType tutorialType;
};

// The shared body of the three conditions: the lobby's show request or the new-turret popup's
// hide, and Plays == requiredPlays.
class LobbyTutorialStartConditions : public TutorialStartConditionsBase {
public:
    LobbyTutorialStartConditions(ETutorialType type, int requiredPlays);
    ~LobbyTutorialStartConditions() override;

    void Dispose() override;
    bool AreConditionsMet() const override;

private:
    void OnScreenShow(UI::ScreenUI* screen);
    void OnScreenHidden(UI::ScreenUI* screen);

    int requiredPlays;
    // Listeners of the static bus hold a weak copy, so a raise under way never calls a condition
    // that was disposed or destroyed during it.
    std::shared_ptr<bool> listening = std::make_shared<bool>(true);
};

class InventoryTutorialStartConditions : public LobbyTutorialStartConditions {
public:
    InventoryTutorialStartConditions() : LobbyTutorialStartConditions(ETutorialType::Inventory, 1) {}
};
class UpgradeTurretTutorialStartConditions : public LobbyTutorialStartConditions {
public:
    UpgradeTurretTutorialStartConditions() : LobbyTutorialStartConditions(ETutorialType::UpgradeTurret, 2) {}
};
class FuseItemsTutorialStartConditions : public LobbyTutorialStartConditions {
public:
    FuseItemsTutorialStartConditions() : LobbyTutorialStartConditions(ETutorialType::FuseItems, 3) {}
};

}  // namespace Corvane::Tutorials
