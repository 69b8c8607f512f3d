#include "Tutorials/TutorialStartConditions.h"

#include "Foundation/EventBus.h"
#include "Progression/SaturatingMath.h"
#include "Progression/SavesManager.h"
#include "UI/Screens/LobbyScreenUI.h"
#include "UI/Screens/NewTurretPopupUI.h"

namespace Corvane::Tutorials {

void TutorialStartConditionsBase::CheckConditions() {
    if (AreConditionsMet()) ConditionsMet.Raise(tutorialType);
}

LobbyTutorialStartConditions::LobbyTutorialStartConditions(ETutorialType type, int requiredPlays)
    : TutorialStartConditionsBase(type), requiredPlays(requiredPlays) {
    std::weak_ptr<bool> alive = listening;
    EventBus::ScreenShow().Add(this, [this, alive](UI::ScreenUI* screen) {
        if (auto on = alive.lock(); on && *on) OnScreenShow(screen);
    });
    EventBus::ScreenHidden().Add(this, [this, alive](UI::ScreenUI* screen) {
        if (auto on = alive.lock(); on && *on) OnScreenHidden(screen);
    });
}

// The bus lives for the whole process and a late raise is stopped by the weak copy, so nothing
// here touches the bus (it may already be gone at exit).
LobbyTutorialStartConditions::~LobbyTutorialStartConditions() = default;

void LobbyTutorialStartConditions::Dispose() {
    if (!*listening) return;
    *listening = false;
    EventBus::ScreenShow().RemoveAll(this);
    EventBus::ScreenHidden().RemoveAll(this);
}

bool LobbyTutorialStartConditions::AreConditionsMet() const {
    return Saves::SavesManager::Instance().Plays() == requiredPlays;
}

// While the lobby is about to present a turret the coming stage unlocks, the test waits for that
// popup to close, for every screen.
void LobbyTutorialStartConditions::OnScreenShow(UI::ScreenUI* screen) {
    using UI::Screens::LobbyScreenUI;
    if (LobbyScreenUI::ShowNewTurret) {
        const int n = SaturatingAdd(Saves::SavesManager::Instance().CompletedLevels(), 1);
        if (n > 1 && LobbyScreenUI::TurretUnlockedAt(n)) return;
    }
    if (dynamic_cast<LobbyScreenUI*>(screen)) CheckConditions();
}

void LobbyTutorialStartConditions::OnScreenHidden(UI::ScreenUI* screen) {
    if (dynamic_cast<UI::Screens::NewTurretPopupUI*>(screen)) CheckConditions();
}

}  // namespace Corvane::Tutorials
