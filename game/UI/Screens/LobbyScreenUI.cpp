/*
 * Runs the main menu as one live lobby whose pages and tabs are switched together by page type.
 * Creation claims the shared instance and wires the settings button, start opens the configured
 * page, and the end of the show animation consumes the new-turret flag. That flag is static
 * because it is set before the lobby that reads it exists. Hiding the lobby also hides the popups
 * found under the UI controller.
 */
#include "UI/Screens/LobbyScreenUI.h"

#include "Progression/SaturatingMath.h"
#include "Progression/SavesGlobal.h"
#include "Progression/TurretsGlobal.h"
#include "UI/UIGlobal.h"
#include "Progression/SavesManager.h"
#include "Progression/TurretsBank.h"
#include "UI/ButtonUI.h"
#include "UI/InventoryPage.h"
#include "UI/LobbyPageButton.h"
#include "UI/PageUI.h"
#include "UI/PopupUI.h"
#include "UI/Screens/NewTurretPopupUI.h"
#include "UI/Screens/SettingsPopupUI.h"
#include "UI/TurretsPage.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace Corvane::UI::Screens {

namespace {
engine::Ref<LobbyScreenUI> instance;
// The tutorials read these positions; a template needs at least this many entries.
constexpr size_t kPagesNeeded = 3;
// The highest tab position read is 3 and the highest page position is 2, hence at least four tabs
// and three pages.
constexpr size_t kPageButtonsNeeded = 4;
}  // namespace

bool LobbyScreenUI::ShowNewTurret = false;

LobbyScreenUI* LobbyScreenUI::Instance() {
    LobbyScreenUI* lobby = instance.Get();
    // An object whose destruction is requested can still resolve through the reference, so it is
    // ruled out here. A new lobby can then claim the slot while the old one waits to go.
    return lobby && !lobby->GetGameObject()->IsDestroyRequested() ? lobby : nullptr;
}

void LobbyScreenUI::ResetStatics() {
    instance = nullptr;
    ShowNewTurret = false;
}

void LobbyScreenUI::BindFields(engine::FieldBinder& b) {
    ScreenUI::BindFields(b);
    engine::Bind(b, "pages", pages);
    engine::Bind(b, "pageButtons", pageButtons);
    engine::Bind(b, "settingsButton", settingsButton);
    engine::Bind(b, "pageToOpenOnStart", pageToOpenOnStart);
}

void LobbyScreenUI::OnCreated() {
    ScreenUI::OnCreated();
    if (!Instance()) instance = this;
    // Short lists are only reported. The lobby keeps running, and PageAt and PageButtonAt return
    // none for the positions that are absent.
    if (pages.size() < kPagesNeeded || pageButtons.size() < kPageButtonsNeeded) {
        engine::Log::Error("Lobby '{}' lists {} pages and {} tabs; it needs at least {} and {}",
                           GetGameObject()->Name(), pages.size(), pageButtons.size(), kPagesNeeded, kPageButtonsNeeded);
    }
    if (ButtonUI* button = settingsButton.Get()) button->Clicked.Add(this, &LobbyScreenUI::OnSettingsButtonClicked);
}

void LobbyScreenUI::OnStarted() {
    // None leaves the pages as they are, since passing it to ShowPage would hide them all.
    if (pageToOpenOnStart != PageType::None) ShowPage(pageToOpenOnStart);
}

void LobbyScreenUI::OnDestroyed() {
    if (ButtonUI* button = settingsButton.Get()) button->Clicked.Remove(this, &LobbyScreenUI::OnSettingsButtonClicked);
    ScreenUI::OnDestroyed();
}

PageUI* LobbyScreenUI::PageAt(int index) const {
    if (index < 0 || size_t(index) >= pages.size()) {
        engine::Log::Once(engine::LogLevel::Error,
                          fmt::format("Lobby '{}' has no page at position {}", GetGameObject()->Name(), index));
        return nullptr;
    }
    // An unset entry within range also gives none, but without a log line.
    return pages[size_t(index)].Get();
}

LobbyPageButton* LobbyScreenUI::PageButtonAt(int index) const {
    if (index < 0 || size_t(index) >= pageButtons.size()) {
        engine::Log::Once(engine::LogLevel::Error,
                          fmt::format("Lobby '{}' has no tab at position {}", GetGameObject()->Name(), index));
        return nullptr;
    }
    return pageButtons[size_t(index)].Get();
}

::Corvane::UI::InventoryPage* LobbyScreenUI::InventoryPage() const {
    // The cast turns both a missing page and a page of another type into none, so callers need a
    // single null test.
    return dynamic_cast<::Corvane::UI::InventoryPage*>(PageAt(0));
}

::Corvane::UI::TurretsPage* LobbyScreenUI::TurretsPage() const {
    return dynamic_cast<::Corvane::UI::TurretsPage*>(PageAt(2));
}

void LobbyScreenUI::ShowPage(PageType t) {
    for (auto& ref : pages) {
        PageUI* page = ref.Get();
        if (!page) continue;
        if (page->PageType() == t) page->Show(); else page->Hide();
    }
    for (auto& ref : pageButtons) {
        if (LobbyPageButton* tab = ref.Get()) tab->TurnButton(tab->PageType() == t);
    }
}

void LobbyScreenUI::Hide(std::function<void()> onHidden) {
    // The lobby's own hide starts first. A new-turret popup hidden below then finds the lobby
    // already hiding and does not send its icon to a tab that is leaving.
    ScreenUI::Hide(std::move(onHidden));
    UIController* controller = Global::UIController();
    if (!controller) return;
    // The popups are gathered as references before any is hidden, because a hide may change the
    // hierarchy or destroy another popup. Each one is tested again when its turn comes.
    std::vector<engine::Ref<PopupUI>> popups;
    for (PopupUI* popup : controller->GetGameObject()->GetComponentsInChildren<PopupUI>(true)) popups.emplace_back(popup);
    for (auto& popup : popups)
        if (popup && !popup->IsHiding()) popup->Hide();
}

void LobbyScreenUI::OnSettingsButtonClicked() {
    if (UIController* controller = Global::UIController()) controller->ShowScreen<SettingsPopupUI>();
}

std::shared_ptr<const Turrets::TurretConfig> LobbyScreenUI::TurretUnlockedAt(int stageNumber) {
    const Turrets::TurretsBank* bank = Global::TurretsBank();
    if (!bank) return nullptr;
    for (const auto& config : bank->Items()) {
        if (config && config->UnlockLvl() == stageNumber) return config;
    }
    return nullptr;
}

void LobbyScreenUI::OnScreenShown() {
    ScreenUI::OnScreenShown();
    if (!ShowNewTurret) return;
    // Cleared before presenting, so the request is used up even when no turret kind matches.
    ShowNewTurret = false;
    PresentNewTurret();
}

// The stage just won for the first time is the last completed one, so its kinds unlock at
// completed + 1; kinds of stage 1 are there from the start and never presented.
void LobbyScreenUI::PresentNewTurret() {
    // With 4 stages completed n is 5, and a kind with UnlockLvl 5 is presented. With none
    // completed n is 1 and the next line returns.
    const int n = SaturatingAdd(Global::SavesManager().CompletedLevels(), 1);
    if (n < 2) return;
    auto config = TurretUnlockedAt(n);
    if (!config) return;
    UIController* controller = Global::UIController();
    if (!controller) return;
    auto record = std::make_shared<NewTurretPopupUI::PopUpParameters>();
    record->turretConfig = config;
    controller->ShowScreen<NewTurretPopupUI>(record);
}

}  // namespace Corvane::UI::Screens
