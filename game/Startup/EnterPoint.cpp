/*
 * Starts the game in two stages: managers are initialised on creation, then the game is announced
 * once the loading screen is shown, or at once if there is none.
 */
#include "Startup/EnterPoint.h"

#include "Foundation/EventBus.h"
#include "Analytics/AnalyticsGlobal.h"
#include "Progression/InventoryGlobal.h"
#include "Progression/SavesGlobal.h"
#include "Progression/TurretsGlobal.h"
#include "Tutorials/TutorialsGlobal.h"
#include "UI/UIGlobal.h"
#include "UI/LoadingScreenUI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/time/Application.h"

namespace Corvane::Startup {

void EnterPoint::OnCreated() {
    engine::Application::SetTargetFrameRate(120);
    Global::AnalyticsDataCollector()->Initialize();
    Global::SavesManager().Initialize();
    Global::TutorialsManager()->Initialize();
    if (auto* inventory = Global::InventoryManager()) inventory->Initialize();
    if (auto* turrets = Global::TurretsManager()) turrets->Initialize();
}

void EnterPoint::OnStarted() {
    // The callback may run after this component is gone, so it holds a Ref and tests it instead of
    // using a bare this.
    engine::Ref<EnterPoint> self = this;
    auto onShown = [self] {
        if (self) self->InitializeGame();
    };
    UI::UIController* ui = Global::UIController();
    if (!ui || !ui->ShowScreen<UI::Screens::LoadingScreenUI>(onShown)) {
        engine::Log::Error("EnterPoint: no loading screen to start behind; starting the game without it");
        onShown();
    }
}

void EnterPoint::InitializeGame() {
    EventBus::GameInitialized().Raise();
    // Comes last, since the start-up object has no further work once the event has been raised.
    engine::Destroy(GetGameObject());
}

}  // namespace Corvane::Startup
