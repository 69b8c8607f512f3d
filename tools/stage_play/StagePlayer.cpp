/*
 * Plays one stage of the game without a window and gathers the figures that describe how it went.
 * PlayStage writes a progress record into a temporary folder and boots the game on it. Play then
 * taps into the fight and hands control to the test support's stage loop, which calls back for
 * card choices and on frames. Both callbacks write into the one StagePlayResult that is returned
 * at the end. The record has to be on disk before the boot, and the stage number acts only through
 * that record.
 */
#include "StagePlayer.h"

#include "support/GamePlay.h"
#include "support/HeadlessGame.h"
#include "support/ScriptedPlayer.h"

#include "Battle/Enemies/EnemySpawnController.h"
#include "Battle/Heroes/HeroController.h"
#include "Battle/Levels/GameController.h"
#include "Battle/Levels/LevelConfig.h"
#include "Battle/Levels/LevelController.h"
#include "Battle/Levels/LevelsGlobal.h"
#include "UI/Screens/ChooseCardScreenUI.h"
#include "UI/Screens/GameplayScreenUI.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <unistd.h>

namespace corvane_tools {
namespace {

using Corvane::testing::HeadlessGame;
using Corvane::testing::ScriptedPlayer;

// Stages before `stage` won and every tutorial seen. The tutorials leave the Blaster equipped at
// level 2 (shown level) and the shooting turret at level 2; a bare record holds no gear at all, as
// on the first run.
std::string RecordBefore(int stage, bool bare) {
    // The text opens with a comma so that it can follow the last field of the record; when bare,
    // the empty string still leaves valid JSON. It goes in as a format argument, so its braces
    // stay single while those of the format string are doubled.
    const char* gear = bare ? "" : R"(, "inventoryData": {"inStockItems": [], "receivedItems": 4, "equippedItems":
        [{"ID": 9, "ItemType": 4, "Rarity": 0, "Level": 1, "isEquipped": true, "PreviousLevelWasMerged": false}]},
        "inventorySlotLevelData": {"SlotLevelDatas": [{"ItemType": 4, "Level": 1}]},
        "turretsData": {"turrets": [{"ID": 1, "Level": 1, "isUnlocked": true}]})";
    // Stage 3 gives completedLevels 2 and plays 10; from stage 6 on plays grows with the stage, so
    // stage 8 gives 7 and 13.
    return fmt::format(R"({{"tutorialsData": {{"completedTutorials": [0, 1, 2]}}, "completedLevels": {},
        "isFirstLevelCompleted": true, "plays": {}, "lastNewTurretUsed": false{}}})",
                       stage - 1, std::max(10, stage + 5), gear);
}

void StoreRecord(const std::filesystem::path& dataDir, const std::string& record) {
    std::filesystem::create_directories(dataDir);
    // The record is stored as a JSON string under "Progress", not as a nested object, so dump
    // escapes its quotes. The temporary stream closes at the end of this statement, which puts the
    // file on disk before the boot.
    std::ofstream(dataDir / "preferences.json") << nlohmann::json{{"Progress", record}}.dump();
}

// Overwrites the figures on each call. Where a controller is absent, the values of the last call
// that found it stay.
void Collect(StagePlayResult& result) {
    if (auto* level = Corvane::Levels::LevelController::Current()) result.kills = level->KillsCounter();
    if (auto* spawner = Corvane::Enemies::EnemySpawnController::Current()) result.spawned = spawner->TotalEnemies();
    if (auto* hero = Corvane::Heroes::HeroController::Current()) {
        result.heroLevel = hero->Level();
        result.heroHealth = hero->Health();
        result.heroMaxHealth = hero->MaxHealth();
    }
}

void Play(const StagePlayOptions& options, ScriptedPlayer& player, StagePlayResult& result) {
    if (!Corvane::testing::WaitSettled()) return;
    if (const auto* config = Corvane::Global::GameController()->GetCurrentLevelConfig()) result.title = config->Title();
    if (!player.TapWhenReady("Fight") || !Corvane::testing::WaitSettled()) return;
    Corvane::testing::StagePlay play;
    // The default 900 seconds become 54000 frames at 60 a second.
    play.maxFrames = int(options.maxGameSeconds * 60.f);
    play.choose = [&](const std::vector<std::string>& titles) {
        const int best = options.active ? Corvane::testing::ThoughtfulPick(titles) : 0;
        // An empty offer yields index 0 for the idle player, and this check then records no title.
        if (best < int(titles.size())) result.cards.push_back(titles[best]);
        return best;
    };
    // Steers every three seconds of play, while the stage runs (not in the half second before its
    // result screen, when the gameplay screen has gone).
    float sinceSteer = 0.f, side = 1.f;
    const double start = engine::Time::ScaledTime();
    play.onFrame = [&] {
        result.gameSeconds = float(engine::Time::ScaledTime() - start);
        Collect(result);
        const auto* level = Corvane::Levels::LevelController::Current();
        if (!options.active || !options.steer || !level || level->IsCompleted()) return;
        // The time is added only while the gameplay screen is up, because the left side of the ||
        // is tested first; card offers therefore don't count towards the three seconds.
        if (!HeadlessGame::ShownScreen<Corvane::UI::Screens::GameplayScreenUI>() || (sinceSteer += 1.f / 60.f) < 3.f)
            return;
        sinceSteer = 0.f;
        // Flipped before the drag, so the first one goes to -120 and the next to 120.
        side = -side;
        player.Steer(side * 120.f, 10);
    };
    const auto outcome = Corvane::testing::PlayStage(player, play);
    result.ended = outcome.end != Corvane::testing::StageOutcome::End::Unfinished;
    result.won = outcome.end == Corvane::testing::StageOutcome::End::Won;
    if (!outcome.problem.empty()) result.errors.push_back(outcome.problem);
}

}  // namespace

StagePlayResult PlayStage(const StagePlayOptions& options) {
    StagePlayResult result;
    // The process id keeps runs in parallel processes out of each other's folder.
    const auto dataDir = std::filesystem::temp_directory_path() / fmt::format("corvane_stage_play_{}", getpid());
    StoreRecord(dataDir, options.progress.empty() ? RecordBefore(options.stage, options.bare) : options.progress);
    // Capture starts before the boot so that errors logged while booting count too. They are
    // appended after the player's own problems, even when the boot fails and ended stays false.
    engine::LogCapture log;
    ScriptedPlayer player([&](const std::string& problem) { result.errors.push_back(problem); });
    if (HeadlessGame::Boot({dataDir, options.contentDir, options.seed})) {
        Play(options, player, result);
    }
    for (const auto& line : log.Lines()) {
        if (line.level >= engine::LogLevel::Error) result.errors.push_back(line.text);
    }
    HeadlessGame::Quit();
    std::filesystem::remove_all(dataDir);
    return result;
}

}  // namespace corvane_tools
