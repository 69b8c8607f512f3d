/*
 * Follows a running stage and settles its end. Rewarded enemy deaths add to the kill and
 * experience counters, and the three endings (enemies defeated, hero dead, player leaving) meet in
 * CompleteLevel. That method changes the counters, has GetRewards turn them into a list, grants
 * it, updates the saves and schedules the result screen. The random draws first walk through fixed
 * starting lists, at positions that OnStarted reads from the saves, so it has to run before a
 * stage is settled.
 */
#include "Battle/Levels/LevelController.h"

#include "Battle/Enemies/Enemy.h"
#include "Battle/Enemies/EnemyConfig.h"
#include "Battle/Enemies/EnemySpawnController.h"
#include "Battle/Heroes/HeroController.h"
#include "Battle/Levels/StageView.h"
#include "Foundation/EventBus.h"
#include "Foundation/Extensions.h"
#include "Foundation/FoundationState.h"
#include "Battle/Levels/GameController.h"
#include "Battle/GeneralParameters.h"
#include "Battle/BattleGlobal.h"
#include "Battle/Levels/LevelsGlobal.h"
#include "Foundation/Global.h"
#include "Progression/InventoryGlobal.h"
#include "Progression/SaturatingMath.h"
#include "Progression/SavesGlobal.h"
#include "Progression/TurretsGlobal.h"
#include "Foundation/Objects.h"
#include "Foundation/RoutinesHolder.h"
#include "Progression/SavesManager.h"
#include "Progression/InventoryBank.h"
#include "Progression/InventoryData.h"
#include "Progression/InventoryParameters.h"
#include "Progression/TurretsManager.h"
#include "Progression/TurretsParameters.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Corvane::Levels {

namespace {

engine::Ref<LevelController>& CurrentRef() {
    static engine::Ref<LevelController> current;
    return current;
}

// A divisor of 0 (or less) gives no reward of that kind.
int PerKills(int kills, int killsPerReward) { return killsPerReward > 0 ? kills / killsPerReward : 0; }

Rewards::RewardPtr MakeReward(Rewards::ERewardType type, int amount) {
    auto reward = std::make_shared<Rewards::Reward>();
    reward->Type = type;
    reward->Amount = amount;
    return reward;
}

Rewards::RewardPtr MakeCurrency(ECurrencyType currency, int amount) {
    auto reward = MakeReward(Rewards::ERewardType::Currency, amount);
    reward->Currency = currency;
    return reward;
}

// The open card offer is withdrawn without its hide animation and without applying a card; the
// offer had stopped the time, so the player's speed comes back.
void WithdrawCardOffer() {
    StageView& view = StageView::Current();
    // The time scale is touched only when the view reports that it withdrew an offer.
    if (view.WithdrawCardOffer()) engine::Time::SetTimeScale(view.ChosenTimeScale());
}

void ShowResultScreen(bool success, std::vector<Rewards::RewardPtr> rewards) {
    StageView::Current().ShowResult(success, std::move(rewards));
}

// A draw that found no definition (an empty item bank, no unlocked turret) cannot be granted or
// shown, so it is left out of the list with a warning rather than listed as a reward of nothing.
void AddDraw(std::vector<Rewards::RewardPtr>& list, Rewards::RewardPtr reward) {
    // Only these two kinds point to a definition that can be missing; an inventory blueprint is an
    // enum value, so it passes without a test.
    const bool missing = (reward->Type == Rewards::ERewardType::InventoryItem && !reward->InventoryItem) ||
                         (reward->Type == Rewards::ERewardType::TurretBlueprint && !reward->Turret);
    if (missing) {
        engine::Log::Warning("LevelController: a reward draw found no definition and is left out");
        return;
    }
    list.push_back(std::move(reward));
}

int SelectedLevelNumber() {
    const GameController* controller = Global::GameController();
    // A stage played without a GameController counts as stage 1.
    return controller ? controller->SelectedLevelNumber() : 1;
}

}  // namespace

LevelController* LevelController::Current() { return CurrentRef().Get(); }

void ResetLevelControllerState() { CurrentRef() = nullptr; }

void LevelController::OnCreated() { CurrentRef() = this; }

void LevelController::OnDestroyed() {
    // The ids are compared so that an old controller, destroyed after its successor was created,
    // does not clear the successor's entry.
    if (CurrentRef().Id() == Id()) CurrentRef() = nullptr;
}

void LevelController::OnActivated() { EventBus::EnemyDeath().Add(this, &LevelController::OnEnemyDeath); }

void LevelController::OnDeactivated() { EventBus::EnemyDeath().Remove(this, &LevelController::OnEnemyDeath); }

void LevelController::OnStarted() {
    // Hero and spawner are both optional; without one, its ending is not reported here.
    if (auto* hero = Heroes::HeroController::Current()) hero->Death.Add(this, &LevelController::OnHeroDeath);
    if (auto* spawner = Enemies::EnemySpawnController::Current()) {
        spawner->EnemiesDefeated().Add(this, &LevelController::OnEnemiesDefeated);
    }
    EventBus::LevelStarted().Raise(SelectedLevelNumber());
    auto& saves = Global::SavesManager();
    // These are copies of the saved counts. The draws advance them, so several draws in one
    // settlement give consecutive starting entries.
    receivedItems = saves.InventoryData().ReceivedItems();
    receivedInventoryBlueprints = saves.InventoryBlueprintsData().ReceivedBlueprints();
    receivedTurretsBlueprints = saves.TurretsBlueprintsData().ReceivedBlueprints();
}

void LevelController::Leave() { CompleteLevel(false, true); }

void LevelController::OnEnemiesDefeated() { CompleteLevel(true, false); }

void LevelController::OnHeroDeath() { CompleteLevel(false, false); }

void LevelController::OnEnemyDeath(Enemies::Enemy* enemy, bool rewarded) {
    if (!rewarded) return;
    // An enemy without a config gives no experience but still counts as a kill.
    if (enemy && enemy->Config()) gainedXP = SaturatingAdd(gainedXP, enemy->Config()->ProfileXPBounty());
    killsCounter = SaturatingAdd(killsCounter, 1);
}

void LevelController::CompleteLevel(bool success, bool isLeave) {
    // The first ending wins. The flag is set before any other step, so an ending reported while
    // the steps below run, such as during the enemies' deaths, returns here and cannot grant
    // rewards twice.
    if (isCompleted) return;
    isCompleted = true;

    WithdrawCardOffer();
    // The list is taken before the loop, because deaths can change the set of live enemies while
    // it runs; empty entries are skipped.
    const auto enemies = Objects<Enemies::Enemy>::GetList();
    for (const auto& enemy : enemies) {
        if (enemy) enemy->DieOnFail();
    }

    auto& saves = Global::SavesManager();
    const int selected = SelectedLevelNumber();
    const int completed = saves.CompletedLevels();
    // The frontier is the first stage not yet completed: with 4 completed, stage 5 is the frontier
    // and stage 3 is a replay. The completed count is read once here, before the saves change, and
    // used again when progress is stored.
    const bool isFrontier = selected == SaturatingAdd(completed, 1);

    if (success) {
        if (isFrontier) StageView::Current().AnnounceNewTurret();
        EventBus::LevelCompleted().Raise(selected);
        saves.SetLastNewTurretUsed(false);
    } else {
        EventBus::LevelFailed().Raise(selected);
    }
    // This runs for failed and left stages too. GameController reads the flag at start-up, so a
    // player who has ended a run in whatever way begins in the main menu.
    saves.CompleteFirstLevel();

    // Off the frontier both counters are halved, rounding down: 25 experience becomes 12 and 7
    // kills become 3. It has to happen before GetRewards reads them.
    if (!isFrontier) {
        gainedXP /= 2;
        killsCounter /= 2;
    }
    auto rewards = GetRewards(isLeave);
    Rewards::RewardExtensions::Receive(rewards);

    // Only a win on the frontier moves progress on, by one stage; replays and losses leave it as
    // it is.
    if (success && isFrontier) saves.SetCompletedLevels(SaturatingAdd(completed, 1));
    // The play is added after GetRewards, which uses the count of plays as an index; adding it
    // earlier would skip the first scripted list. Leaving does not count, so the same list waits
    // for the next run.
    if (!isLeave) saves.AddPlay();

    StageView::Current().HideGameplay();
    if (auto* holder = Global::RoutinesHolder()) {
        holder->InvokeAfterDelay(ResultScreenDelay,
                                 [success, rewards] { ShowResultScreen(success, rewards); });
    }
}

// Experience and currency open the list, followed by either the scripted rewards or draws based on
// kills. The method lowers killsCounter and advances the received counters, so a second call would
// give a different result.
std::vector<Rewards::RewardPtr> LevelController::GetRewards(bool isLeave) {
    using Rewards::ERewardType;
    std::vector<Rewards::RewardPtr> list;
    if (gainedXP > 0) list.push_back(MakeReward(ERewardType::Experience, gainedXP));

    const GeneralParameters* general = Global::GeneralParameters();
    // Whole groups of kills count: 45 kills at 20 per reward give 2, and the remaining 5 are
    // dropped.
    const int hard = general ? PerKills(killsCounter, general->KillsForHardCurrency()) : 0;
    if (hard > 0) list.push_back(MakeCurrency(ECurrencyType::Hard, hard));
    const int soft = general ? PerKills(killsCounter, general->KillsForSoftCurrency()) : 0;
    if (soft > 0) list.push_back(MakeCurrency(ECurrencyType::Soft, soft));

    // The currency above is already worked out, so leaving cuts only the draws based on kills
    // below. A replay that is left is cut twice: 20 kills become 10 in CompleteLevel and 3 here.
    if (isLeave) killsCounter /= 3;

    const auto* levels = Global::LevelsParameters();
    const int plays = Global::SavesManager().Plays();
    const DefinedRewards* scripted = nullptr;
    // Plays picks the entry: the first run reads index 0. Past the end of the list, or at an empty
    // entry, scripted stays null and the rewards depend on kills.
    if (levels && plays >= 0 && plays < static_cast<int>(levels->DefinedRewards().size())) {
        scripted = levels->DefinedRewards()[static_cast<size_t>(plays)].get();
    }

    if (scripted) {
        // Leaving a scripted run gives up its list and keeps the experience and currency gathered
        // so far.
        if (isLeave) return Rewards::RewardExtensions::ConvertRewards(list);
        for (const auto& line : scripted->Rewards) {
            if (!line) continue;
            // For the random kinds the amount is a number of separate draws, each with its own
            // entry; zero or less draws nothing. A currency line uses it as the sum to grant.
            const int draws = line->Amount;
            switch (line->Type) {
                case ERewardType::RandomInventoryItem:
                    for (int i = 0; i < draws; ++i) AddDraw(list, GetRandomInventoryItem());
                    break;
                case ERewardType::RandomInventoryBlueprint:
                    for (int i = 0; i < draws; ++i) AddDraw(list, GetRandomInventoryBlueprint());
                    break;
                case ERewardType::RandomTurretBlueprint:
                    for (int i = 0; i < draws; ++i) AddDraw(list, GetRandomTurretBlueprint());
                    break;
                case ERewardType::Currency:
                    if (line->Currency == ECurrencyType::Soft || line->Currency == ECurrencyType::Hard) {
                        list.push_back(MakeCurrency(line->Currency, line->Amount));
                    }
                    break;
                default:
                    break;
            }
        }
        return Rewards::RewardExtensions::ConvertRewards(list);
    }

    const auto* inventory = Global::InventoryParameters();
    const auto* turrets = Global::TurretsParameters();
    // Each kind is counted from the same kills, and none uses them up: 60 kills at 20 per item and
    // 30 per blueprint give 3 items and 2 blueprints.
    const int items = inventory ? PerKills(killsCounter, inventory->KillsForItem()) : 0;
    for (int i = 0; i < items; ++i) AddDraw(list, GetRandomInventoryItem());
    const int blueprints = inventory ? PerKills(killsCounter, inventory->KillsForBlueprint()) : 0;
    for (int i = 0; i < blueprints; ++i) AddDraw(list, GetRandomInventoryBlueprint());
    const int turretBlueprints = turrets ? PerKills(killsCounter, turrets->KillsForBlueprint()) : 0;
    for (int i = 0; i < turretBlueprints; ++i) AddDraw(list, GetRandomTurretBlueprint());
    return Rewards::RewardExtensions::ConvertRewards(list);
}

Rewards::RewardPtr LevelController::GetRandomInventoryItem() {
    auto reward = MakeReward(Rewards::ERewardType::InventoryItem, 0);
    const auto* parameters = Global::InventoryParameters();
    // A reward returned without an item is dropped later by AddDraw.
    if (!parameters) return reward;
    const auto& initial = parameters->InitialItems();
    if (receivedItems >= 0 && receivedItems < static_cast<int>(initial.size())) {
        // With 2 items received and 5 starting entries, this draw takes index 2 and the next one
        // index 3; from 5 on, the random draw takes over.
        const auto& entry = initial[static_cast<size_t>(receivedItems++)];
        reward->InventoryItem = entry.GetItem();
        reward->Rarity = entry.Rarity;
        return reward;
    }
    // The two vectors are matched by position, so each rarity must be pushed together with its
    // weight.
    std::vector<Inventory::RarityType> rarities;
    std::vector<int> weights;
    for (const auto& row : parameters->RarityWeights()) {
        rarities.push_back(row.Rarity);
        weights.push_back(row.Weight);
    }
    reward->Rarity = Extensions::GetRandom(rarities, weights);
    // The item is drawn from the whole bank without regard to the rarity chosen above.
    if (const auto* bank = Global::InventoryBank()) reward->InventoryItem = Extensions::GetRandom(bank->Items());
    return reward;
}

Rewards::RewardPtr LevelController::GetRandomInventoryBlueprint() {
    auto reward = MakeReward(Rewards::ERewardType::InventoryBlueprint, 1);
    const auto* parameters = Global::InventoryParameters();
    const auto* initial = parameters ? &parameters->InitialBlueprints() : nullptr;
    // Missing parameters or a used-up starting list both lead to the random blueprint below.
    if (initial && receivedInventoryBlueprints >= 0 &&
        receivedInventoryBlueprints < static_cast<int>(initial->size())) {
        reward->InventoryBlueprint = (*initial)[static_cast<size_t>(receivedInventoryBlueprints++)];
        return reward;
    }
    reward->InventoryBlueprint =
        static_cast<Inventory::InventoryItemBlueprint>(engine::Random::Global().Int(0, Inventory::ItemTypeCount - 1));
    return reward;
}

Rewards::RewardPtr LevelController::GetRandomTurretBlueprint() {
    auto reward = MakeReward(Rewards::ERewardType::TurretBlueprint, 1);
    const auto* parameters = Global::TurretsParameters();
    // Missing parameters become an empty list, so the draw goes on to the unlocked turrets.
    const auto initial = parameters ? parameters->InitialBlueprints() : std::vector<std::shared_ptr<Turrets::TurretConfig>>{};
    if (receivedTurretsBlueprints >= 0 && receivedTurretsBlueprints < static_cast<int>(initial.size())) {
        reward->Turret = initial[static_cast<size_t>(receivedTurretsBlueprints++)];
        return reward;
    }
    // Without a manager the turret stays empty, and AddDraw leaves the reward out.
    if (auto* manager = Global::TurretsManager()) reward->Turret = Extensions::GetRandom(manager->GetUnlockedTurrets());
    return reward;
}

}  // namespace Corvane::Levels
