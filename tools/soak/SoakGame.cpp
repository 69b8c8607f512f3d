#include "SoakGame.h"

#include "support/GamePlay.h"
#include "support/HeadlessGame.h"
#include "support/ScriptedPlayer.h"

#include "UI/Screens/ChooseCardScreenUI.h"
#include "UI/Screens/GameplayScreenUI.h"
#include "UI/Screens/LobbyScreenUI.h"
#include "UI/Screens/PausePopupUI.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <functional>
#include <random>
#include <system_error>

namespace corvane_soak {
namespace {

using Corvane::testing::HeadlessGame;
using Corvane::testing::ScriptedPlayer;
using Corvane::testing::StageOutcome;
using Corvane::UI::Screens::ChooseCardScreenUI;
using Corvane::UI::Screens::GameplayScreenUI;
using Corvane::UI::Screens::LobbyScreenUI;
using Corvane::UI::Screens::PausePopupUI;

constexpr long kStuckFrames = 60 * 60;  // 60 s of play on the fixed step
constexpr long kWatchEvery = 30;

// The first error line and the first stuck state of a game; either halts the player.
class Watchdog {
public:
    Watchdog() {
        previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level != engine::LogLevel::Error || !errorLine.empty()) return;
            errorLine = std::string(text);
            ScriptedPlayer::Halt();
        });
        ScriptedPlayer::SetFrameObserver([this] { OnFrame(); });
    }
    ~Watchdog() {
        ScriptedPlayer::SetFrameObserver(nullptr);
        engine::Log::SetSink(previousSink);
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    long Frames() const { return frames; }
    std::string errorLine, stuck;

private:
    // What the player sees: the screens up and every text drawn.
    static size_t Sight() {
        std::string seen = ScriptedPlayer::ScreensUp();
        for (auto* t : engine::FindObjectsOfType<engine::Text>(false)) {
            if (engine::FadeGroup::AlphaAt(t->GetGameObject()) > 0.01f) seen += "|" + t->GetText();
        }
        return std::hash<std::string>{}(seen);
    }
    void OnFrame() {
        if (++frames % kWatchEvery) return;
        const size_t now = Sight();
        if (now != last) {
            last = now;
            lastChange = frames;
        } else if (frames - lastChange >= kStuckFrames && stuck.empty()) {
            stuck = fmt::format("nothing changed for 60 s of play [screens up: {}]", ScriptedPlayer::ScreensUp());
            ScriptedPlayer::Halt();
        }
    }

    engine::Log::Sink previousSink;
    long frames = 0, lastChange = 0;
    size_t last = 0;
};

// A player who does what a person might, at random.
class RandomPlayer {
public:
    RandomPlayer(uint64_t seed, GameReport& report)
        : rng(seed), report(report), player([this](const std::string& m) { failure = failure.empty() ? m : failure; }) {}

    bool Failed() const { return !failure.empty(); }
    const std::string& Failure() const { return failure; }

    // One stage run from its gameplay screen to the lobby.
    void PlayRun() {
        Corvane::testing::StagePlay play;
        play.choose = [this](const std::vector<std::string>& titles) { return Pick(int(titles.size())); };
        play.steerEvery = float(Pick(4) + 1);
        play.onFrame = [this] { ActInStage(); };
        leaving = false;
        const StageOutcome o = Corvane::testing::PlayStage(player, play);
        report.cards += o.picks;
        if (ScriptedPlayer::Halted() || Failed()) return;
        if (!o.problem.empty()) {
            failure = o.problem;
            return;
        }
        ++report.runs;
        if (leaving) {
            ++report.left;
        } else if (o.end == StageOutcome::End::Won) {
            ++report.won;
        } else {
            ++report.lost;
        }
        if (!Corvane::testing::ContinueToLobby(player) && !ScriptedPlayer::Halted() && !Failed())
            failure = "the result screen's Continue did not lead to the lobby";
    }

    // A few random taps in the lobby, then the selected stage.
    void VisitLobby() {
        const int taps = 3 + Pick(10);
        for (int i = 0; i < taps && !ScriptedPlayer::Halted(); ++i) {
            std::vector<ScriptedPlayer::Sight> buttons;
            for (auto& b : player.TappableButtons())
                if (!b.path.ends_with("/Fight")) buttons.push_back(std::move(b));
            if (!buttons.empty()) {
                const ScriptedPlayer::Sight& b = buttons[Pick(int(buttons.size()))];
                const std::string name = b.path.substr(b.path.rfind('/') + 1);
                if (player.TapSeen(b)) ++report.taps[name];
                ++report.lobbyTaps;
            }
            ScriptedPlayer::Frames(10 + Pick(30));
        }
        GoFight();
    }

private:
    int Pick(int n) { return n > 0 ? int(std::uniform_int_distribution<int>(0, n - 1)(rng)) : 0; }
    bool Chance(int oneIn) { return Pick(oneIn) == 0; }

    // Now and then the speed switch, or a pause (about every half minute) that is continued after a
    // moment or, one time in thirty, left. An offer that comes up meanwhile is the stage loop's to pick.
    void ActInStage() {
        if (HeadlessGame::ShownScreen<PausePopupUI>()) {
            // Under an offer that came up in the frame of the pause, the offer is picked first.
            if (--pauseFrames > 0 || !player.CanTap("PausePopupUI/Panel/Continue")) return;
            leaving = Chance(30);
            if (player.Tap(leaving ? "PausePopupUI/Panel/Exit" : "PausePopupUI/Panel/Continue"))
                ++report.taps[leaving ? "Exit" : "Continue"];
            return;
        }
        if (HeadlessGame::ShownScreen<ChooseCardScreenUI>() || !HeadlessGame::ShownScreen<GameplayScreenUI>()) return;
        if (Chance(1200) && player.Tap("GameplayScreenUI/Panel/Speed")) ++report.taps["Speed"];
        if (Chance(1800) && player.Tap("GameplayScreenUI/Panel/Pause")) {
            ++report.taps["Pause"];
            pauseFrames = 15 + Pick(60);
        }
    }

    // Whatever is in the way of Fight goes first: a hint to follow, a popup to close, another page,
    // a locked stage.
    void GoFight() {
        for (int attempt = 0; attempt < 60 && !ScriptedPlayer::Halted(); ++attempt) {
            // A tap whose press lands while a popup is still opening and whose release lands on
            // the opened popup is dropped, as it should be; the player then tries again.
            if (player.CanTap("LobbyScreenUI/Panel/Pages/Battle/Fight")) {
                player.Tap("LobbyScreenUI/Panel/Pages/Battle/Fight");
                Corvane::testing::WaitSettled();
                if (ScriptedPlayer::RunUntil([] { return HeadlessGame::ShownScreen<GameplayScreenUI>() != nullptr; }, 120))
                    return;
                continue;
            }
            if (auto* hinted = Corvane::testing::HintedButton(); hinted && player.LookAt(hinted).Tappable()) {
                player.TapButton(hinted);
            } else {
                for (const char* way : {"Close", "Claim", "Pages/Battle/Left", "LobbyScreenUI/Panel/Tabs/Battle"}) {
                    if (player.CanTap(way)) {
                        player.Tap(way);
                        break;
                    }
                }
            }
            ScriptedPlayer::Frames(15);
        }
        if (!ScriptedPlayer::Halted())
            failure = fmt::format("Fight could not be reached: {} [screens up: {}]",
                                  player.Look("LobbyScreenUI/Panel/Pages/Battle/Fight").problem, ScriptedPlayer::ScreensUp());
    }

    std::mt19937_64 rng;
    GameReport& report;
    std::string failure;
    ScriptedPlayer player;
    bool leaving = false;
    int pauseFrames = 0;
};

}  // namespace

std::string VerdictName(GameReport::Verdict v) {
    switch (v) {
        case GameReport::Verdict::Ok: return "ok";
        case GameReport::Verdict::ErrorLine: return "error line";
        case GameReport::Verdict::Stuck: return "stuck";
        case GameReport::Verdict::PlayerFailure: return "player failure";
        case GameReport::Verdict::BootFailure: return "boot failure";
    }
    return "?";
}

GameReport PlayGame(const SoakOptions& options, uint64_t seed) {
    GameReport report;
    const std::filesystem::path dataDir = options.workDir / fmt::format("game-{}", seed);
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    ScriptedPlayer::Resume();
    {
        Watchdog watch;
        RandomPlayer random(seed, report);
        HeadlessGame::Options boot;
        boot.dataDir = dataDir;
        boot.contentDir = options.contentDir;
        boot.seed = seed;
        if (!HeadlessGame::Boot(boot) || !Corvane::testing::WaitSettled()) {
            report.verdict = GameReport::Verdict::BootFailure;
            report.detail = "the game did not start";
        } else {
            for (int run = 0; run < options.runs && !ScriptedPlayer::Halted() && !random.Failed(); ++run) {
                if (run > 0) random.VisitLobby();
                if (!ScriptedPlayer::Halted() && !random.Failed()) random.PlayRun();
            }
        }
        report.frames = watch.Frames();
        if (!watch.errorLine.empty()) {
            report.verdict = GameReport::Verdict::ErrorLine;
            report.detail = watch.errorLine;
        } else if (!watch.stuck.empty()) {
            report.verdict = GameReport::Verdict::Stuck;
            report.detail = watch.stuck;
        } else if (random.Failed()) {
            report.verdict = GameReport::Verdict::PlayerFailure;
            report.detail = random.Failure();
        }
        HeadlessGame::Quit();
    }
    ScriptedPlayer::Resume();
    if (report.verdict == GameReport::Verdict::Ok) std::filesystem::remove_all(dataDir, ignored);
    return report;
}

}  // namespace corvane_soak
