/*
 * Starts the game inside a test at a given screen size and shows its screens in turn to a visitor.
 * StartAt prepares state, storage, screen and content, loads the base scene and fills the player's
 * record, which PoseEveryScreen then draws on for its items and turrets. Each screen gets a fixed
 * number of frames to finish its animation before the visitor is called. Popups are hidden before
 * the next pose, while the lobby and gameplay screens are left up. TearDown clears the state that
 * StartAt set.
 */
#include "LayoutWorld.h"

#include "Startup/GameTypes.h"

#include "Analytics/MemoryAnalyticsBackend.h"

#include "Battle/Cards/CardConfig.h"
#include "Foundation/FoundationTypes.h"
#include "Foundation/Global.h"
#include "UI/UIGlobal.h"
#include "Progression/SavesManager.h"
#include "Foundation/SceneLoader.h"
#include "Progression/InventoryBank.h"
#include "Progression/InventoryManager.h"
#include "Progression/ProgressionGlobal.h"
#include "Progression/ProgressionTypes.h"
#include "Progression/Reward.h"
#include "Progression/TurretsBank.h"
#include "Progression/TurretsManager.h"
#include "UI/InventoryItemMergeAllResultPopUPUI.h"
#include "UI/InventoryItemMergeResultPopUPUI.h"
#include "UI/InventoryItemMergeScreenUI.h"
#include "UI/LobbyPageButton.h"
#include "UI/LoadingScreenUI.h"
#include "UI/UIController.h"
#include "UI/Screens/ChooseCardScreenUI.h"
#include "UI/Screens/GameplayScreenUI.h"
#include "UI/Screens/InventoryItemPopupUI.h"
#include "UI/Screens/LevelCompletedScreenUI.h"
#include "UI/Screens/LobbyScreenUI.h"
#include "UI/Screens/NewTurretPopupUI.h"
#include "UI/Screens/PausePopupUI.h"
#include "UI/Screens/SettingsPopupUI.h"
#include "UI/Screens/TurretItemPopupUI.h"
#include "support/UiDriver.h"

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"

namespace Corvane::testing {
namespace {

using namespace UI;
using namespace UI::Screens;
using Inventory::RarityType;

constexpr int kShowFrames = 30;  // the shipped show, hide and tab clips, with frames to spare

// Goes into the memory store under the Progress key before the base scene loads, so the game
// starts from a record with twenty completed levels and three completed tutorials.
constexpr const char* kRecord = R"({"completedLevels": 20, "isFirstLevelCompleted": true, "plays": 25,
    "tutorialsData": {"completedTutorials": [0, 1, 2]}})";

// Both conditions count, since the loading screen can still be up when the loader has finished.
// The UI controller is used without a check, so it must exist by the first call.
bool Settled() {
    return !SceneManagement::SceneLoader::IsLoading() &&
           !Global::UIController()->GetScreen<UI::Screens::LoadingScreenUI>();
}
void RunUntilSettled() {
    // The limit of 600 frames turns a load that never ends into a failed assertion instead of a
    // hang.
    for (int i = 0; i < 600 && !Settled(); ++i) engine::testing::UiDriver::Frames(1);
    ASSERT_TRUE(Settled()) << "the scene load did not end";
}

// Two of every shipped item at two rarities, three more of the first for a fusable group, the first
// of every slot equipped; currencies and blueprints for the price labels.
void StockTheRecord() {
    auto& inventory = *Global::InventoryManager();
    const auto& items = Inventory::InventoryBank::Instance()->Items();
    for (const auto& item : items) {
        // Receive hands back the item that EquipItem needs, so the Rare copy is the one equipped.
        // The Normal copy below is only received.
        inventory.EquipItem(inventory.Receive(item->ID(), RarityType::Rare));
        inventory.Receive(item->ID(), RarityType::Normal);
    }
    // Good differs from the two rarities given above, so these three copies match each other in
    // both item and rarity.
    for (int i = 0; i < 3; ++i) inventory.Receive(items.front()->ID(), RarityType::Good);
    auto& record = Global::SavesManager();
    record.CurrenciesData().Add(ECurrencyType::Soft, 123456);
    record.CurrenciesData().Add(ECurrencyType::Hard, 789);
    // The numbers 0 to 5 are cast to the blueprint enum, so the bound of this loop is tied to that
    // enum's values.
    for (int b = 0; b < 6; ++b) inventory.AddBlueprints(Inventory::InventoryItemBlueprint(b), 40);
    for (const auto& turret : Turrets::TurretsBank::Instance()->Items()) Global::TurretsManager()->AddBlueprints(*turret, 25);
}

// One line of every reward kind the result screen shows.
std::vector<Rewards::RewardPtr> EveryReward() {
    using Rewards::ERewardType;
    std::vector<Rewards::RewardPtr> rewards;
    // Returns a reference so that the caller can set the field that goes with the type. It stays
    // valid when the vector grows, because the vector holds shared pointers and the rewards
    // themselves don't move.
    auto add = [&](ERewardType type, int amount) -> Rewards::Reward& {
        rewards.push_back(std::make_shared<Rewards::Reward>());
        rewards.back()->Type = type;
        rewards.back()->Amount = amount;
        return *rewards.back();
    };
    add(ERewardType::Experience, 340);
    add(ERewardType::Currency, 1250).Currency = ECurrencyType::Soft;
    add(ERewardType::Currency, 15).Currency = ECurrencyType::Hard;
    // The amount is 0 here, as the item and its rarity describe this reward.
    Rewards::Reward& item = add(ERewardType::InventoryItem, 0);
    item.InventoryItem = Inventory::InventoryBank::Instance()->Items().front();
    item.Rarity = RarityType::Epic;
    add(ERewardType::InventoryBlueprint, 6).InventoryBlueprint = Inventory::InventoryItemBlueprint(0);
    add(ERewardType::TurretBlueprint, 4).Turret = Turrets::TurretsBank::Instance()->Items().front();
    return rewards;
}

template <class T> void Pose(const std::string& name, T* screen, const PoseVisitor& visit) {
    // The screen argument is evaluated before this body runs, so the screen is already being shown
    // and these frames play its animation to the end. Visiting earlier would measure it in
    // mid-movement.
    engine::testing::UiDriver::Frames(kShowFrames);
    // A null screen fails under its pose name and the visitor is not called.
    ASSERT_NE(screen, nullptr) << name;
    visit(name, screen->GetGameObject());
}
template <class T> void PoseAndHide(const std::string& name, T* screen, const PoseVisitor& visit) {
    Pose(name, screen, visit);
    // The type is deduced from the pointer passed in, so the screen just posed is the one hidden.
    // The frames after it let the hide animation end, or the popup could still cover the next
    // pose.
    Global::UIController()->HideScreen<T>();
    engine::testing::UiDriver::Frames(kShowFrames);
}

}  // namespace

// Everything before LoadScene sets up what the starting game will find: registered types, cleared
// state, stored progress, audio, screen size and content root. Moving a step below the load would
// let the scene start without it.
void LayoutWorld::StartAt(const ScreenSize& size) {
    RegisterGameTypes();
    ResetFoundationState();
    ResetProgressionState();
    engine::Haptics::Reset();
    engine::Preferences::UseMemoryStore({{"Progress", kRecord}});
    // The stage's analytics reports stay in memory, not in a file of the working directory.
    Ostrel::Analytics::Services::AnalyticsBackend::Use(std::make_shared<Ostrel::Analytics::Services::MemoryAnalyticsBackend>());
    ASSERT_TRUE(engine::AudioDevice::OpenLoopback());
    engine::Screen::SetSize(size.width, size.height);
    // The rectangle is measured from the bottom, so y is the bottom inset: a screen 2000 high with
    // insets of 100 at the top and 60 at the bottom gets y 60 and height 1840.
    engine::Screen::SetSafeArea({0.f, float(size.insetBottom), float(size.width),
                                 float(size.height - size.insetTop - size.insetBottom)});
    engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
    ASSERT_NE(engine::SceneManager::LoadScene("Scenes/Base"), nullptr);
    // Gives the scene one frame to start before RunUntilSettled asks for the UI controller.
    engine::testing::UiDriver::Frames(1);
    RunUntilSettled();
    // Comes after the load has settled, because it works through the managers and banks of the
    // running game.
    StockTheRecord();
}

void LayoutWorld::TearDown() {
    // The base fixture goes first, and then the same resets that StartAt begins with are made
    // again, so the next test doesn't inherit this one's state.
    EngineTest::TearDown();
    ResetFoundationState();
    ResetProgressionState();
    engine::Preferences::Reset();
    engine::Haptics::Reset();
}

void LayoutWorld::PoseEveryScreen(const PoseVisitor& visit) {
    UIController& ui = *Global::UIController();
    auto* lobby = ui.ShowScreen<LobbyScreenUI>();
    Pose("Lobby battle page", lobby, visit);
    lobby->ShowPage(PageType::Inventory);
    Pose("Lobby inventory page", lobby, visit);
    lobby->ShowPage(PageType::Turret);
    Pose("Lobby turrets page", lobby, visit);
    // Returns to the battle page because the Fight button tapped further down sits on it.
    lobby->ShowPage(PageType::Battle);

    const auto& stock = Global::InventoryManager()->GetInStockItems();
    auto itemRecord = std::make_shared<InventoryItemPopupUI::PopUpParameters>();
    // Taking the front item needs a stock that isn't empty, which StockTheRecord provides.
    itemRecord->item = stock.front();
    PoseAndHide("Item popup", ui.ShowScreen<InventoryItemPopupUI>(itemRecord), visit);

    const auto turret = Turrets::TurretsBank::Instance()->Items().front();
    auto turretRecord = std::make_shared<TurretItemPopupUI::PopUpParameters>();
    turretRecord->turretConfig = turret;
    // The popup gets the shared config and also the player's own entry for the same turret.
    turretRecord->item = Global::TurretsManager()->GetTurretItem(*turret);
    PoseAndHide("Turret popup", ui.ShowScreen<TurretItemPopupUI>(turretRecord), visit);
    auto newTurret = std::make_shared<NewTurretPopupUI::PopUpParameters>();
    newTurret->turretConfig = Turrets::TurretsBank::Instance()->Items().back();
    PoseAndHide("New turret popup", ui.ShowScreen<NewTurretPopupUI>(newTurret), visit);
    PoseAndHide("Settings popup", ui.ShowScreen<SettingsPopupUI>(), visit);

    PoseAndHide("Merge screen", ui.ShowScreen<InventoryItemMergeScreenUI>(), visit);
    auto fused = std::make_shared<InventoryItemMergeResultPopUPUI::PopUpParameters>();
    fused->item = stock.front();
    PoseAndHide("Fuse result popup", ui.ShowScreen<InventoryItemMergeResultPopUPUI>(fused), visit);
    auto fusedAll = std::make_shared<InventoryItemMergeAllResultPopUPUI::PopUpParameters>();
    // Shows six items at most, and fewer when the stock is smaller.
    for (size_t i = 0; i < 6 && i < stock.size(); ++i) fusedAll->items.push_back(stock[i]);
    PoseAndHide("Fuse all result popup", ui.ShowScreen<InventoryItemMergeAllResultPopUPUI>(fusedAll), visit);

    // Enters the battle through the real button, so the lobby must be on its battle page with no
    // popup left above it. The tap starts a scene load, which has to settle before the gameplay
    // screen is looked up.
    engine::testing::UiDriver::Tap("Screens/LobbyScreenUI/Panel/Pages/Battle/Fight");
    RunUntilSettled();
    // The screen is fetched and not shown, since the battle itself brings it up. If it did not,
    // the null pointer fails the pose.
    Pose("Gameplay screen", ui.GetScreen<GameplayScreenUI>(), visit);
    auto pause = std::make_shared<PausePopupUI::Parameters>();
    // An empty callback gives the popup something to call without leaving the battle that the next
    // poses run in.
    pause->Leave = [] {};
    PoseAndHide("Pause popup", ui.ShowScreen<PausePopupUI>(pause), visit);
    auto offer = std::make_shared<ChooseCardScreenUI::Parameters>();
    for (const char* card : {"Cards/HeroDamage", "Cards/BuildLaser", "Cards/TeslaChains"})
        offer->Cards.push_back(engine::Resources::Load<Cards::CardConfig>(card));
    // Does nothing with the chosen card, so the offer can't change the battle behind it.
    offer->CardSelected = [](const Cards::CardConfigPtr&) {};
    PoseAndHide("Card offer", ui.ShowScreen<ChooseCardScreenUI>(offer), visit);
    auto result = std::make_shared<LevelCompletedScreenUI::Parameters>();
    result->Success = true;
    // Rewards of every kind make the result screen lay out each sort of line at once.
    result->Rewards = EveryReward();
    PoseAndHide("Result screen", ui.ShowScreen<LevelCompletedScreenUI>(result), visit);
    // Comes last and stays up: Settled is false while this screen exists, so a later
    // RunUntilSettled would run to its limit and fail.
    Pose("Loading screen", ui.ShowScreen<LoadingScreenUI>(), visit);
}

}  // namespace Corvane::testing
