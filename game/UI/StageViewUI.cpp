/*
 * Carries calls from the battle, the scene loader and the hit numbers over to the UI through three
 * small adapters. They keep no state of their own: each screen call looks up the current
 * UIController and passes its data in a freshly made parameter record. Health bars are handed out
 * as Refs, which the caller gives back to set a value or to let the bar go. The boss bar is
 * borrowed from the gameplay screen, while a floating bar is created and destroyed for its user.
 */
#include "UI/StageViewUI.h"

#include "Battle/Enemies/DamageNumbers.h"
#include "Battle/GeneralParameters.h"
#include "Foundation/LoadingScreen.h"
#include "UI/FloatingTextCreator.h"
#include "UI/HealthBarHUD.h"
#include "UI/LoadingScreenUI.h"
#include "UI/Screens/ChooseCardScreenUI.h"
#include "UI/Screens/GameplayScreenUI.h"
#include "UI/Screens/LevelCompletedScreenUI.h"
#include "UI/Screens/LobbyScreenUI.h"
#include "UI/SpeedButton.h"
#include "UI/StageHealthBarHUD.h"
#include "UI/UIController.h"

#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace Corvane::UI {
namespace {

template <class T> void Show() {
    if (UIController* ui = UIController::Instance()) ui->ShowScreen<T>();
}

template <class T> void Hide() {
    if (UIController* ui = UIController::Instance()) ui->HideScreen<T>();
}

class LoadingScreenOfUI : public SceneManagement::LoadingScreen {
public:
    bool HasScreens() const override { return UIController::Instance() != nullptr; }
    // With no controller this returns false and onShown is not called, so the caller has to check
    // the result before waiting for the callback.
    bool Show(std::function<void()> onShown) override {
        UIController* ui = UIController::Instance();
        return ui && ui->ShowScreen<Screens::LoadingScreenUI>(std::move(onShown));
    }
    void Hide(std::function<void()> onHidden) override {
        if (UIController* ui = UIController::Instance()) {
            ui->HideScreen<Screens::LoadingScreenUI>(std::move(onHidden));
        } else if (onHidden) {
            // With no controller there is nothing to hide, so the callback runs at once; otherwise
            // a caller waiting for it would never go on.
            onHidden();
        }
    }
};

class HudFloatingNumbers : public Enemies::FloatingNumberCreator {
public:
    void Create(float damage, glm::vec3 worldPosition, bool isRed) override {
        FloatingTextCreator::Create(damage, worldPosition, isRed);
    }
};

}  // namespace

void StageViewUI::ShowLobby() { Show<Screens::LobbyScreenUI>(); }
void StageViewUI::HideLobby() { Hide<Screens::LobbyScreenUI>(); }
void StageViewUI::ShowGameplay() { Show<Screens::GameplayScreenUI>(); }
void StageViewUI::HideGameplay() { Hide<Screens::GameplayScreenUI>(); }

void StageViewUI::ShowCardOffer(std::vector<Cards::CardConfigPtr> cards, CardSelected cardSelected) {
    auto record = std::make_shared<Screens::ChooseCardScreenUI::Parameters>();
    record->Cards = std::move(cards);
    record->CardSelected = std::move(cardSelected);
    if (UIController* ui = UIController::Instance()) ui->ShowScreen<Screens::ChooseCardScreenUI>(record);
}

// Destroys the offer at once instead of hiding it, so it is gone when this returns, and
// CardSelected is not called from here. The result tells whether there was an offer to withdraw.
bool StageViewUI::WithdrawCardOffer() {
    UIController* ui = UIController::Instance();
    auto* offer = ui ? ui->GetScreen<Screens::ChooseCardScreenUI>() : nullptr;
    if (!offer) return false;
    engine::DestroyImmediate(offer->GetGameObject());
    return true;
}

void StageViewUI::ShowResult(bool success, std::vector<Rewards::RewardPtr> rewards) {
    UIController* ui = UIController::Instance();
    if (!ui) return;
    auto record = std::make_shared<Screens::LevelCompletedScreenUI::Parameters>();
    record->Success = success;
    record->Rewards = std::move(rewards);
    ui->ShowScreen<Screens::LevelCompletedScreenUI>(record);
}

// Sets just a static flag, so it needs neither a controller nor an existing lobby screen.
void StageViewUI::AnnounceNewTurret() { Screens::LobbyScreenUI::ShowNewTurret = true; }

float StageViewUI::ChosenTimeScale() const { return SpeedButton::CurrentTimeScale(); }

engine::Ref<StageHealthBarHUD> StageViewUI::BindStageBar(const std::string& title, float health, float maxHealth) {
    auto* ui = UIController::Instance();
    auto* screen = ui ? ui->GetScreen<Screens::GameplayScreenUI>() : nullptr;
    if (!screen) return {};
    // The argument true takes in inactive objects as well. ReleaseStageBar leaves the bar
    // inactive, so without it a released bar could not be found for the next boss.
    const auto bars = screen->GetGameObject()->GetComponentsInChildren<StageHealthBarHUD>(true);
    if (bars.empty()) return {};
    StageHealthBarHUD* bar = bars.front();
    // Activation comes before the values: the bar's OnCreated sets both sliders to 1, and if it
    // ran after SetValue it would overwrite the reading.
    bar->GetGameObject()->SetActive(true);
    bar->SetName(title);
    bar->SetValue(health, maxHealth);
    return bar;
}

void StageViewUI::SetStageBarValue(StageHealthBarHUD* bar, float health, float maxHealth) {
    if (bar) bar->SetValue(health, maxHealth);
}

// Only deactivates the bar, because it belongs to the gameplay screen and BindStageBar uses it
// again.
void StageViewUI::ReleaseStageBar(StageHealthBarHUD* bar) {
    if (bar) bar->GetGameObject()->SetActive(false);
}

engine::Ref<HealthBarHUD> StageViewUI::CreateFloatingBar(engine::Transform* pivot) {
    auto* parameters = GeneralParameters::Instance();
    auto* ui = UIController::Instance();
    // A bar lives on the HUD layer; with no HUD there is nothing to show it on.
    if (!parameters || !parameters->HealthBarHUDTemplate() || !ui || !ui->HUDLayer()) return {};
    auto* object = engine::Instantiate(parameters->HealthBarHUDTemplate(), ui->HUDLayer());
    auto* bar = object ? object->GetComponent<HealthBarHUD>() : nullptr;
    if (!bar) {
        // A template without a HealthBarHUD on its root has already left an object on the HUD
        // layer, which is removed here before the empty Ref is returned.
        if (object) engine::Destroy(object);
        return {};
    }
    // The target is set first so that FollowTarget, called once before the bar is handed out, has
    // a pivot to go by.
    bar->SetTarget(pivot);
    bar->FollowTarget();
    return bar;
}

void StageViewUI::SetFloatingBarValue(HealthBarHUD* bar, float fraction) {
    if (bar) bar->SetValue(fraction);
}

void StageViewUI::DestroyFloatingBar(HealthBarHUD* bar) {
    if (bar) engine::Destroy(bar->GetGameObject());
}

// Can run before any UIController exists, since the installed objects look it up at the time of
// each call.
void InstallStageViews() {
    Levels::StageView::Install(std::make_shared<StageViewUI>());
    SceneManagement::LoadingScreen::Install(std::make_shared<LoadingScreenOfUI>());
    Enemies::FloatingNumberCreator::Install(std::make_shared<HudFloatingNumbers>());
}

}  // namespace Corvane::UI
