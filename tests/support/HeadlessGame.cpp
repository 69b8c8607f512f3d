/*
 * Starts, inspects and ends the whole game inside the test process. Boot and Quit share
 * ClearGameStatics, so that a second run in one process begins like a new launch, while the data
 * folder carries the saved record across. Between them, Settled and ShownScreen tell callers when
 * the game is ready for input, and StoredRecord reads what reached the disk.
 */
#include "support/HeadlessGame.h"

#include "support/ScriptedPlayer.h"

#include "Startup/GameTypes.h"

#include "Analytics/AnalyticsTypes.h"
#include "Battle/BattleTypes.h"
#include "Foundation/FoundationTypes.h"
#include "UI/UIGlobal.h"
#include "Foundation/SceneLoader.h"
#include "Progression/ProgressionTypes.h"
#include "Tutorials/TutorialsTypes.h"
#include "UI/GameUiTypes.h"
#include "Battle/Heroes/InputController.h"
#include "UI/LoadingScreenUI.h"
#include "UI/ScreenUI.h"
#include "UI/SpeedButton.h"
#include "UI/UIController.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Application.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Screen.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Corvane::testing {

// Statics outlive a run within one process, so state left out here would leak into the next Boot.
// A new subsystem with static state needs its reset added.
void HeadlessGame::ClearGameStatics() {
    ResetFoundationState();
    ResetProgressionState();
    ResetBattleState();
    ResetGameUiState();
    ResetTutorialsState();
    ResetAnalyticsState();
    UI::SpeedButton::ResetCurrentTimeScale();
    UI::InputController::Release();
    engine::Haptics::Reset();
    engine::Input::Reset();
    engine::Preferences::Reset();
}

bool HeadlessGame::Boot(const Options& options) {
    engine::FrameLoop::ResetWorld();
    engine::Application::Reset();
    engine::Application::SetHeadless(true);
    RegisterGameTypes();
    ClearGameStatics();
    engine::Random::Global().Seed(options.seed);
    engine::Log::ResetOnce();
    // An existing folder is kept with its contents, which is what makes a relaunch possible.
    std::filesystem::create_directories(options.dataDir);
    engine::Paths::SetDataDir(options.dataDir);
    engine::Paths::SetContentDir(options.contentDir);
    engine::Resources::SetContentRoot(options.contentDir);
    engine::Screen::SetSize(options.width, options.height);
    // A loopback device that does not open also makes Boot return false, before any start-up hook
    // has run.
    if (!engine::AudioDevice::OpenLoopback(engine::LoopbackFormat::Unheard())) return false;
    // The hooks run after the paths, seed and screen size are set and before the base scene loads.
    engine::Application::RunStartupHooks();
    return engine::SceneManager::LoadScene("Scenes/Base") != nullptr;
}

void HeadlessGame::Quit() {
    // The world goes first, so its objects are torn down while the game's statics are still in
    // place.
    engine::FrameLoop::ResetWorld();
    ClearGameStatics();
    engine::Application::Reset();
}

bool HeadlessGame::Settled() {
    UI::UIController* ui = Global::UIController();
    // A missing controller counts as not settled, so this is also false before the base scene has
    // set one up.
    return !SceneManagement::SceneLoader::IsLoading() && ui && !ui->GetScreen<UI::Screens::LoadingScreenUI>();
}

// Returns the first match in the player's screen order, or null while the screen is still
// animating in or already hiding.
UI::ScreenUI* HeadlessGame::ShownScreen(ScreenTest test) {
    for (UI::ScreenUI* screen : ScriptedPlayer::Screens()) {
        if (test(screen) && screen->IsShown() && !screen->IsHiding()) return screen;
    }
    return nullptr;
}

std::filesystem::path HeadlessGame::DataDir() { return engine::Paths::DataDir(); }

std::string HeadlessGame::StoredRecord() {
    std::ifstream in(DataDir() / "preferences.json");
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    // Parsing without exceptions turns a broken or empty file into a value that is not an object,
    // which the next check answers with "".
    const nlohmann::json file = nlohmann::json::parse(text.str(), nullptr, false);
    if (!file.is_object() || !file.contains("Progress") || !file["Progress"].is_string()) return {};
    return file["Progress"].get<std::string>();
}

}  // namespace Corvane::testing
