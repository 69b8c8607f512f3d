/*
 * Tells the engine's component registry which classes the game's UI is made of and ties the UI's
 * static state to the common reset. Registration creates no screen or widget; it only names types.
 * In the middle of the list it also hands ResetGameUiState to AddStateReset, so whoever runs the
 * Foundation's reset clears the lobby's statics without knowing the UI. The registry and the list
 * of resets are both shared by the whole program.
 */
#include "UI/GameUiTypes.h"

#include "UI/AlertTemplateUI.h"
#include "UI/AnimatedButtonUI.h"
#include "UI/BattlePageUI.h"
#include "UI/ButtonUI.h"
#include "UI/ButtonUIStateSwitcher.h"
#include "UI/CurrencyIndicator.h"
#include "UI/ImageSwitcher.h"
#include "UI/LoadingScreenUI.h"
#include "UI/LobbyPageButton.h"
#include "UI/PageUI.h"
#include "UI/ProfilePanelUI.h"
#include "UI/Screens/GameplayScreenUI.h"
#include "UI/Screens/LobbyScreenUI.h"
#include "UI/Screens/NewTurretPopupUI.h"
#include "UI/Screens/SettingsPopupUI.h"
#include "UI/ToggleUI.h"
#include "UI/TutorialArrow.h"
#include "UI/Screens/InventoryItemPopupUI.h"
#include "UI/Screens/TurretItemPopupUI.h"
#include "UI/TurretsPage.h"
#include "UI/TurretsGridUI.h"
#include "UI/TurretItemUI.h"
#include "UI/TurretTabButton.h"
#include "UI/StageViewUI.h"
#include "UI/UIController.h"

#include "Foundation/FoundationState.h"
#include "UI/CharacterCharacteristicsUI.h"
#include "UI/EquippedItemUI.h"
#include "UI/EquippedItemsGridUI.h"
#include "UI/FuseButtonScript.h"
#include "UI/InStockItemsForMergeUI.h"
#include "UI/InStockItemsGridUI.h"
#include "UI/InventoryItemAlert.h"
#include "UI/InventoryItemMergeAllResultPopUPUI.h"
#include "UI/InventoryItemMergeResultPopUPUI.h"
#include "UI/InventoryItemMergeScreenUI.h"
#include "UI/InventoryItemUI.h"
#include "UI/InventoryPage.h"
#include "UI/InventoryTabButton.h"
#include "UI/MergeScreenItemHolder.h"
#include "UI/DamageScreen.h"
#include "UI/FloatingText.h"
#include "UI/HealthBarHUD.h"
#include "Battle/Heroes/InputController.h"
#include "UI/SpeedButton.h"
#include "UI/StageHealthBarHUD.h"
#include "UI/RewardContentUI.h"
#include "UI/Screens/LevelCompletedScreenUI.h"
#include "UI/Screens/PausePopupUI.h"

#include "UI/CardContentUI.h"
#include "UI/CollectedCardContentUI.h"
#include "UI/Screens/ChooseCardScreenUI.h"
#include "engine/scene/ComponentRegistry.h"

namespace Corvane {

// The engine's UI and animation types (engine::RegisterUiTypes, RegisterAnimTypes) come first. Ends
// by installing the UI's side of the seams the battle and the scene loader call up through.
void RegisterGameUiTypes() {
    using engine::ComponentRegistry;
    // The type is passed only as a template argument, so a new component needs two edits here: its
    // header among the includes and its own Register line.
    ComponentRegistry::Register<UI::UIController>();
    ComponentRegistry::Register<UI::Screens::LoadingScreenUI>();
    ComponentRegistry::Register<UI::Screens::LobbyScreenUI>();
    ComponentRegistry::Register<UI::Screens::GameplayScreenUI>();
    ComponentRegistry::Register<UI::PageUI>();
    ComponentRegistry::Register<UI::ButtonUI>();
    ComponentRegistry::Register<UI::AnimatedButtonUI>();
    ComponentRegistry::Register<UI::ButtonUIStateSwitcher>();
    ComponentRegistry::Register<UI::ToggleUI>();
    ComponentRegistry::Register<UI::ImageSwitcher>();
    ComponentRegistry::Register<UI::CurrencyIndicator>();
    ComponentRegistry::Register<UI::AlertTemplateUI>();
    ComponentRegistry::Register<UI::TutorialArrow>();
    ComponentRegistry::Register<UI::Screens::SettingsPopupUI>();
    ComponentRegistry::Register<UI::Screens::NewTurretPopupUI>();
    ComponentRegistry::Register<UI::BattlePageUI>();
    // This class sits directly in Corvane, as do EquippedItemsGridUI, FuseButtonScript and
    // InventoryItemMergeScreenUI below, so these are written without the UI prefix.
    ComponentRegistry::Register<LobbyPageButton>();
    ComponentRegistry::Register<Profile::ProfilePanelUI>();
    // The function is stored here, not called, so registering resets nothing. The address of the
    // static flag accompanies it in the same way as the shared camera's address does in
    // FloatingText.
    AddStateReset(&UI::Screens::LobbyScreenUI::ShowNewTurret, &ResetGameUiState);
    ComponentRegistry::Register<UI::InventoryPage>();
    ComponentRegistry::Register<UI::InventoryItemUI>();
    ComponentRegistry::Register<UI::InStockItemsGridUI>();
    // The cell and the grid after it work as a pair: the grid holds Refs to cells and fills them
    // through SetUp, so both types have to be known.
    ComponentRegistry::Register<UI::EquippedItemUI>();
    ComponentRegistry::Register<EquippedItemsGridUI>();
    ComponentRegistry::Register<UI::CharacterCharacteristicsUI>();
    ComponentRegistry::Register<UI::InventoryItemAlert>();
    ComponentRegistry::Register<UI::InventoryTabButton>();
    // A click on this button asks the UI controller to show the merge screen registered on the
    // next line.
    ComponentRegistry::Register<FuseButtonScript>();
    ComponentRegistry::Register<InventoryItemMergeScreenUI>();
    ComponentRegistry::Register<UI::MergeScreenItemHolder>();
    ComponentRegistry::Register<UI::InStockItemsForMergeUI>();
    ComponentRegistry::Register<UI::InventoryItemMergeResultPopUPUI>();
    ComponentRegistry::Register<UI::InventoryItemMergeAllResultPopUPUI>();
    ComponentRegistry::Register<UI::Screens::InventoryItemPopupUI>();
    ComponentRegistry::Register<UI::Screens::TurretItemPopupUI>();
    ComponentRegistry::Register<UI::TurretsPage>();
    ComponentRegistry::Register<UI::TurretsGridUI>();
    ComponentRegistry::Register<UI::TurretItemUI>();
    ComponentRegistry::Register<UI::TurretTabButton>();
    ComponentRegistry::Register<UI::InputController>();
    ComponentRegistry::Register<UI::SpeedButton>();
    ComponentRegistry::Register<UI::HealthBarHUD>();
    ComponentRegistry::Register<UI::StageHealthBarHUD>();
    ComponentRegistry::Register<UI::Screens::PausePopupUI>();
    ComponentRegistry::Register<UI::Screens::LevelCompletedScreenUI>();
    // A template argument names exactly one type, so each kind of reward content has its own line.
    ComponentRegistry::Register<Rewards::CurrencyRewardContentUI>();
    ComponentRegistry::Register<Rewards::InventoryBlueprintRewardContentUI>();
    ComponentRegistry::Register<Rewards::InventoryItemRewardContentUI>();
    ComponentRegistry::Register<Rewards::TurretBlueprintRewardContentUI>();
    // FloatingTextCreator looks for this component on the object it instantiates and gives up on
    // the number when it is absent. The creator itself has only a static function and is no
    // component, so it does not appear in this list.
    ComponentRegistry::Register<UI::FloatingText>();
    ComponentRegistry::Register<UI::DamageScreen>();
    ComponentRegistry::Register<Cards::CardContentUI>();
    ComponentRegistry::Register<UI::CollectedCardContentUI>();
    ComponentRegistry::Register<UI::Screens::ChooseCardScreenUI>();
    UI::InstallStageViews();
}

// The controller's Instance is cleared by the Foundation's state reset, which also runs this one
// (added at registration): the live lobby and its new-turret flag.
void ResetGameUiState() { UI::Screens::LobbyScreenUI::ResetStatics(); }

}  // namespace Corvane
