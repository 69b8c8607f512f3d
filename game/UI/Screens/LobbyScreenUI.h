#pragma once
// LobbyScreenUI: the main menu's screen. It holds the lobby pages (one visible at a time), the tab
// row that switches them, the settings button and the profile panel. Every return to the menu
// creates a fresh lobby. Instance is the live lobby (the first created while none is live);
// ShowNewTurret, set by the stage flow after a first win of the next stage, is consumed when the
// show animation ends and then presents a turret kind that stage has just unlocked. The popups
// open over the lobby go with it when it hides.
//
// Positions in the lists are read by the tutorials: pages[0] is the inventory page and pages[2]
// the turrets page; pageButtons[1] is the inventory tab and pageButtons[3] the turrets tab.
#include "UI/PageType.h"
#include "UI/ScreenUI.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace Corvane {
class LobbyPageButton;
}

namespace Corvane::Turrets {
class TurretConfig;
}

namespace Corvane::UI {
class ButtonUI;
class InventoryPage;
class PageUI;
class TurretsPage;
}  // namespace Corvane::UI

namespace Corvane::UI::Screens {

class LobbyScreenUI : public ScreenUI {
    ENGINE_TYPE_NAME(LobbyScreenUI)
public:
    using PageType = Screens::PageType;

    // The live lobby, or none (a destroyed lobby counts as none).
    static LobbyScreenUI* Instance();
    static bool ShowNewTurret;
    // Clears Instance and ShowNewTurret (test fixtures).
    static void ResetStatics();

    // Shows every page of type t and hides the others, then selects exactly the tabs of type t.
    // None hides every page and deselects every tab.
    void ShowPage(PageType t);

    // The entry at a tutorial position, or none when the list is shorter (logged once).
    PageUI* PageAt(int index) const;
    LobbyPageButton* PageButtonAt(int index) const;
    // pages[0] if it is the inventory page, pages[2] if it is the turrets page; else none.
    ::Corvane::UI::InventoryPage* InventoryPage() const;
    ::Corvane::UI::TurretsPage* TurretsPage() const;
    LobbyPageButton* InventoryPageButton() const { return PageButtonAt(1); }
    LobbyPageButton* TurretsPageButton() const { return PageButtonAt(3); }

    // The first turret kind in bank order unlocked exactly at stage `stageNumber`, or none.
    static std::shared_ptr<const Turrets::TurretConfig> TurretUnlockedAt(int stageNumber);

    // Starts the hide and hides every popup still up with it: one still in its show clip when Fight
    // is tapped would otherwise stay under the gameplay screen, out of reach of every tap.
    void Hide(std::function<void()> onHidden = {}) override;

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnScreenShown() override;

private:
    void OnSettingsButtonClicked();
    void PresentNewTurret();

    std::vector<engine::Ref<PageUI>> pages;
    std::vector<engine::Ref<LobbyPageButton>> pageButtons;
    engine::Ref<ButtonUI> settingsButton;
    PageType pageToOpenOnStart = PageType::None;
};

}  // namespace Corvane::UI::Screens
