#include "StagePlayer.h"

#include "GameTypes.h"

#include "Battle/Enemy.h"
#include "Battle/EnemySpawnController.h"
#include "Battle/HeroController.h"
#include "Battle/LevelConfig.h"
#include "Battle/LevelController.h"
#include "Foundation/GameController.h"
#include "Foundation/Global.h"
#include "Foundation/Objects.h"
#include "UI/Screens/ChooseCardScreenUI.h"
#include "UI/Screens/GameplayScreenUI.h"
#include "UI/Screens/LobbyScreenUI.h"
#include "UI/UIController.h"
#include "UI/UIGlobal.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Application.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace corvane_tools {
namespace {

constexpr float kStep = 1.f / 60.f;
using Corvane::UI::Screens::ChooseCardScreenUI;

// Stages before `stage` won, the tutorials seen and enough runs ended that none comes back.
std::string RecordBefore(int stage) {
    return fmt::format(R"({{"tutorialsData": {{"completedTutorials": [0, 1, 2]}}, "completedLevels": {},
        "isFirstLevelCompleted": true, "plays": {}, "lastNewTurretUsed": false}})",
                       stage - 1, std::max(10, stage + 5));
}

void Frames(int n) { engine::FrameLoop::RunFrames(n, kStep); }

bool RunUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

glm::vec2 CentreOf(const engine::GameObject* go) {
    engine::UiSystem::UpdateLayout();
    const auto* rt = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return {-1.e6f, -1.e6f};
    const engine::UiRect r = rt->ScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

void Tap(glm::vec2 p) {
    engine::UiSystem::PointerDown(0, p);
    Frames(1);
    engine::UiSystem::PointerUp(0, p);
    Frames(1);
}

engine::GameObject* Child(engine::GameObject* go, std::string_view path) {
    engine::Transform* t = go ? go->GetTransform()->Find(path) : nullptr;
    return t ? t->GetGameObject() : nullptr;
}

// How much the active player wants a card, by its title; unknown titles rate lowest.
int Rating(const std::string& title) {
    static const std::vector<std::string> order = {
        "Shooting Turret", "Rocket Launcher", "Laser", "Tesla", "Inhibitor", "Extra Bullet", "Hero Damage",
        "Turret Extra Bullet", "Rocket Damage", "Extra Rocket", "Tesla Damage", "Laser Damage", "Turret Damage",
        "Side Bullets", "Piercing Bullets", "Tesla Chains", "Laser Cooldown", "Explosive Bullets", "Turret Piercing",
        "Rocket Blast", "Tesla Cooldown", "Laser Duration", "Inhibitor Damage", "Inhibitor Range",
        "Inhibitor Duration", "Bigger Explosions"};
    const auto it = std::find(order.begin(), order.end(), title);
    return int(order.end() - it);
}

class Player {
public:
    Player(const StagePlayOptions& o, StagePlayResult& r) : options(o), result(r) {}

    // One frame of the stage, with at most one player action.
    void Step() {
        if (PickCard()) return;
        if (options.active && options.steer) Steer();
        Frames(1);
        if (engine::Time::TimeScale() > 0.f) result.gameSeconds += kStep * engine::Time::TimeScale();
    }

private:
    bool PickCard() {
        auto* screen = Corvane::Global::UIController()->GetScreen<ChooseCardScreenUI>();
        if (!screen || !screen->IsShown() || screen->IsHiding() || screen == lastScreen.Get()) return false;
        lastScreen = screen;
        engine::GameObject* cards = Child(screen->GetGameObject(), "Panel/Cards");
        int best = -1, bestRating = -1;
        std::vector<std::string> titles;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* title = Child(cards, fmt::format("Card{}/Title", i));
            const auto* text = title ? title->GetComponent<engine::Text>() : nullptr;
            if (!text || !title->ActiveInHierarchy()) continue;
            titles.push_back(text->GetText());
            const int rating = options.active ? Rating(titles.back()) : (i == 0 ? 1 : 0);
            if (rating > bestRating) best = i, bestRating = rating;
        }
        if (best < 0) return false;
        result.cards.push_back(titles[std::min<size_t>(best, titles.size() - 1)]);
        Tap(CentreOf(Child(cards, fmt::format("Card{}", best))));
        return true;
    }

    // Drags under the front enemy, a short stroke at a time, when the hero stands more than a
    // step away from it.
    void Steer() {
        if (++frame % 180 != 0) return;
        auto* hero = Corvane::Heroes::HeroController::Current();
        auto* screen = Corvane::Global::UIController()->GetScreen<Corvane::UI::Screens::GameplayScreenUI>();
        if (!hero || !screen || !screen->IsShown()) return;
        const Corvane::Enemies::Enemy* front = nullptr;
        for (const auto& e : Corvane::Objects<Corvane::Enemies::Enemy>::GetList()) {
            if (!e || e->IsDead()) continue;
            if (!front || e->GetTransform()->Position().z < front->GetTransform()->Position().z) front = e.Get();
        }
        if (!front) return;
        const float dx = std::clamp(front->GetTransform()->Position().x, -2.5f, 2.5f) - hero->GetTransform()->Position().x;
        if (std::abs(dx) < 1.f) return;
        const glm::vec2 from = CentreOf(Child(screen->GetGameObject(), "Input"));
        const glm::vec2 delta{dx / 0.005f, 0.f};  // the hero's drag sensitivity: 0.005 units a pixel
        engine::UiSystem::PointerDown(0, from);
        Frames(1);
        for (int i = 1; i <= 4; ++i) {
            engine::UiSystem::PointerMove(0, from + delta * (float(i) / 4.f));
            Frames(1);
        }
        engine::UiSystem::PointerUp(0, from + delta);
        Frames(1);
        result.gameSeconds += 6 * kStep * engine::Time::TimeScale();
    }

    const StagePlayOptions& options;
    StagePlayResult& result;
    engine::Ref<ChooseCardScreenUI> lastScreen;
    int frame = 0;
};

void Collect(StagePlayResult& result) {
    auto* level = Corvane::Levels::LevelController::Current();
    result.ended = level && level->IsCompleted();
    result.kills = level ? level->KillsCounter() : 0;
    if (auto* spawner = Corvane::Enemies::EnemySpawnController::Current()) result.spawned = spawner->TotalEnemies();
    if (auto* hero = Corvane::Heroes::HeroController::Current()) {
        result.won = result.ended && !hero->IsDead();
        result.heroLevel = hero->Level();
        result.heroHealth = hero->Health();
        result.heroMaxHealth = hero->MaxHealth();
    }
}

}  // namespace

StagePlayResult PlayStage(const StagePlayOptions& options) {
    StagePlayResult result;
    const auto dataDir = std::filesystem::temp_directory_path() / fmt::format("corvane_stage_play_{}", getpid());
    std::filesystem::create_directories(dataDir);
    engine::LogCapture log;
    engine::Application::SetHeadless(true);
    engine::Random::Global().Seed(options.seed);
    engine::Paths::SetDataDir(dataDir);
    engine::Paths::SetContentDir(options.contentDir);
    engine::Resources::SetContentRoot(options.contentDir);
    engine::Preferences::UseMemoryStore(
        {{"Progress", options.progress.empty() ? RecordBefore(options.stage) : options.progress}});
    Corvane::RegisterGameTypes();
    engine::AudioDevice::OpenLoopback();
    engine::Application::RunStartupHooks();

    if (engine::SceneManager::LoadScene("Scenes/Base")) {
        const auto lobbyUp = [] {
            auto* lobby = Corvane::UI::Screens::LobbyScreenUI::Instance();
            return lobby && lobby->IsShown();
        };
        if (RunUntil(lobbyUp, 600)) {
            auto* game = Corvane::Global::GameController();
            game->SelectLevel(options.stage);
            if (const auto* config = game->GetCurrentLevelConfig()) result.title = config->Title();
            game->LaunchCurrentLevel();
            const auto stageUp = [] {
                auto* screen = Corvane::Global::UIController()->GetScreen<Corvane::UI::Screens::GameplayScreenUI>();
                return Corvane::Levels::LevelController::Current() && screen && screen->IsShown();
            };
            if (RunUntil(stageUp, 600)) {
                Player player(options, result);
                const int frameCap = int(options.maxGameSeconds * 4.f / kStep);
                for (int f = 0; f < frameCap && !Corvane::Levels::LevelController::Current()->IsCompleted() &&
                                result.gameSeconds < options.maxGameSeconds;
                     ++f) {
                    player.Step();
                }
                Collect(result);
            }
        }
    }
    for (const auto& line : log.Lines()) {
        if (line.level >= engine::LogLevel::Error) result.errors.push_back(line.text);
    }
    engine::FrameLoop::ResetWorld();
    std::filesystem::remove_all(dataDir);
    return result;
}

}  // namespace corvane_tools
