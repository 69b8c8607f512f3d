// One battle frame of the shipped Stage 1 on the headless fixed step, with N enemies walking on their
// navigation agents, ten turrets at work and 200 of the hero's bullets in flight. The enemies can't
// die and do no harm, so no card offer stops time and the stage never ends; every three seconds they
// are put back at the far end (untimed), so every measured frame is one of a walking crowd. Each
// iteration is one frame; the counters give its mean and 99th percentile in milliseconds and how many
// enemies moved during the run.
#include "support/HeadlessGame.h"

#include "Battle/Bullets/Bullet.h"
#include "Battle/Cards/CardConfig.h"
#include "Battle/Enemies/Enemy.h"
#include "Battle/Enemies/EnemyConfig.h"
#include "Battle/Enemies/EnemySpawnController.h"
#include "Battle/Heroes/HeroController.h"
#include "Battle/Turrets/Turret.h"
#include "Battle/Turrets/TurretsController.h"
#include "Foundation/Objects.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/graphics/Graphics.h"
#include "engine/render/NullRenderer.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

using Corvane::testing::HeadlessGame;

constexpr float kStep = 1.f / 60.f;
constexpr int kFramesPerWalk = 180;
constexpr int kBulletsInFlight = 200;
constexpr const char* kEnemyKinds[] = {"Walker", "Spitter", "Brute"};
constexpr const char* kTurretKinds[] = {"ShootingTurret", "RocketLauncher", "Laser", "Inhibitor", "Tesla"};

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::RunFrame(kStep);
}

// The shipped game from a fresh data folder: a new player goes straight into Stage 1.
bool BootIntoStage() {
    const auto dir = std::filesystem::temp_directory_path() / "corvane-bench-battle";
    std::filesystem::remove_all(dir);
    // As the headless game runs: nothing looks at the frames.
    engine::Graphics::SetRenderer(std::make_unique<engine::NullRenderer>(false));
    HeadlessGame::Options options;
    options.dataDir = dir;
    options.contentDir = CORVANE_SHIPPED_CONTENT_DIR;
    if (!HeadlessGame::Boot(options)) return false;
    for (int i = 0; i < 1200 && !(HeadlessGame::Settled() && Corvane::Heroes::HeroController::Current() &&
                                   Corvane::Enemies::EnemySpawnController::Current());
         ++i)
        Frames(1);
    return Corvane::Heroes::HeroController::Current() != nullptr;
}

// A kind of the shipped templates that can't die and does no harm: a copy of its template that
// names a config of the benchmark's own.
std::shared_ptr<Corvane::Enemies::EnemyConfig> HarmlessKind(const char* kind) {
    std::ifstream in(fmt::format("{}/Templates/Enemies/{}.json", CORVANE_SHIPPED_CONTENT_DIR, kind));
    std::stringstream text;
    text << in.rdbuf();
    std::string templ = text.str();
    const std::string shippedConfig = fmt::format("\"Configs/Enemies/{}\"", kind);
    if (const size_t at = templ.find(shippedConfig); at != std::string::npos)
        templ.replace(at, shippedConfig.size(), fmt::format("\"Bench/{}\"", kind));
    engine::Resources::LoadFromText(fmt::format("Bench/{}Template", kind), templ);
    engine::Resources::LoadFromText(fmt::format("Bench/{}", kind),
                                    fmt::format(R"({{"type": "EnemyConfig", "title": "{0}", "health": 1e12, "damage": 0,
        "fireRate": 1, "movementSpeed": 2.5, "template": "Bench/{0}Template"}})", kind));
    return engine::Resources::Load<Corvane::Enemies::EnemyConfig>(fmt::format("Bench/{}", kind));
}

glm::vec3 StartOf(int i, int count) {
    const int rows = std::max(1, count / 8);
    return {-2.4f + 0.7f * static_cast<float>(i % 8), 0.f, 14.f + 20.f * static_cast<float>(i / 8) / static_cast<float>(rows)};
}

std::vector<engine::Ref<Corvane::Enemies::Enemy>> SpawnEnemies(int count) {
    auto* spawner = Corvane::Enemies::EnemySpawnController::Current();
    spawner->Disable();  // the stage's own waves stop; the benchmark brings its crowd
    // Whoever the waves spawned already goes without a death (a kill would bring experience and
    // a card offer).
    const auto early = Corvane::Objects<Corvane::Enemies::Enemy>::GetList();
    for (const auto& e : early)
        if (e) engine::DestroyImmediate(e->GetGameObject());
    std::vector<std::shared_ptr<Corvane::Enemies::EnemyConfig>> kinds;
    for (const char* k : kEnemyKinds) kinds.push_back(HarmlessKind(k));
    std::vector<engine::Ref<Corvane::Enemies::Enemy>> enemies;
    for (int i = 0; i < count; ++i) {
        if (auto* e = spawner->Spawn(*kinds[size_t(i) % kinds.size()])) enemies.emplace_back(e);
    }
    return enemies;
}

void SendBack(const std::vector<engine::Ref<Corvane::Enemies::Enemy>>& enemies) {
    for (size_t i = 0; i < enemies.size(); ++i) {
        auto* e = enemies[i].Get();
        auto* agent = e ? e->GetGameObject()->GetComponent<engine::NavMeshAgent>() : nullptr;
        if (!agent) continue;
        const glm::vec3 start = StartOf(static_cast<int>(i), static_cast<int>(enemies.size()));
        agent->Warp(start);
        agent->SetDestination({start.x * 0.5f, 0.f, 0.f});  // toward the hero line, as a spawned enemy walks
    }
}

// Six turrets on the stage's places, four more beside them: two of each kind.
void BuildTurrets() {
    auto* controller = Corvane::Turrets::TurretsController::Current();
    for (int i = 0; i < 10; ++i) {
        auto templ = engine::Resources::Load<engine::Template>(fmt::format("Templates/Turrets/{}", kTurretKinds[i % 5]));
        if (i < 6) {  // as a build card would
            auto card = engine::Resources::Load<Corvane::Cards::CardConfig>(fmt::format("Cards/Build{}", kTurretKinds[i % 5]));
            if (card) controller->ApplyCard(*card);
            continue;
        }
        auto* place = engine::GameObject::Create(fmt::format("Extra Place {}", i));
        place->GetTransform()->SetPosition({i % 2 ? 2.6f : -2.6f, 0.f, 10.5f + 3.f * static_cast<float>((i - 6) / 2)});
        engine::Instantiate<Corvane::Turrets::Turret>(templ, place->GetTransform());
    }
}

// The hero fires volleys until 200 of its bullets fly (counted on the ones it fired, untimed).
void TopUpBullets(std::vector<engine::Ref<Corvane::Bullets::Bullet>>& flying) {
    std::erase_if(flying, [](const engine::Ref<Corvane::Bullets::Bullet>& b) { return !b; });
    auto* hero = Corvane::Heroes::HeroController::Current();
    for (int tries = 0; flying.size() < kBulletsInFlight && tries < 50; ++tries) {
        for (Corvane::Bullets::Bullet* b : hero->Fire()) flying.emplace_back(b);
    }
}

int CountMoved(const std::vector<engine::Ref<Corvane::Enemies::Enemy>>& enemies, const std::vector<glm::vec3>& before) {
    int moved = 0;
    for (size_t i = 0; i < enemies.size(); ++i) {
        const auto* e = enemies[i].Get();
        if (e && glm::distance(e->GetTransform()->Position(), before[i]) > 0.05f) ++moved;
    }
    return moved;
}

void BM_BattleFrame(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    if (!BootIntoStage()) {
        state.SkipWithError("the shipped game did not reach Stage 1");
        return;
    }
    BuildTurrets();
    const auto enemies = SpawnEnemies(static_cast<int>(state.range(0)));
    Frames(2);
    SendBack(enemies);
    Frames(60);
    std::vector<double> ms;
    std::vector<glm::vec3> before;
    std::vector<engine::Ref<Corvane::Bullets::Bullet>> flying;
    int moved = static_cast<int>(enemies.size()), frame = 0;
    for (auto _ : state) {
        if (frame % kFramesPerWalk == 0) {
            if (frame > 0) moved = std::min(moved, CountMoved(enemies, before));
            SendBack(enemies);
            Frames(1);
            before.clear();
            for (const auto& e : enemies) before.push_back(e.Get() ? e->GetTransform()->Position() : glm::vec3(0.f));
        }
        if (engine::Time::TimeScale() == 0.f) {
            state.SkipWithError("time stopped during the battle (a card offer?)");
            break;
        }
        TopUpBullets(flying);
        const auto t0 = std::chrono::steady_clock::now();
        engine::FrameLoop::RunFrame(kStep);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1e3);
        ++frame;
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0.;
    for (double v : ms) sum += v;
    state.counters["mean_ms"] = sum / static_cast<double>(ms.size());
    state.counters["p99_ms"] = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    state.counters["enemies"] = static_cast<double>(enemies.size());
    state.counters["moving"] = moved;
    HeadlessGame::Quit();
}
BENCHMARK(BM_BattleFrame)
    ->Arg(50)->Arg(300)->Arg(1000)
    ->Iterations(900)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
