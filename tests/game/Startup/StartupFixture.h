#pragma once
// StartupTest: the whole game on the shipped content, headless: every type registered, every game
// static cleared, the saved record in memory, the analytics calls kept in memory, a loopback audio
// device and a 1920 x 1080 screen.
// Start() loads the base scene as the executable does; the rest runs on the fixed frame step.
#include "support/EngineFixture.h"

#include "Startup/GameTypes.h"

#include "Analytics/MemoryAnalyticsBackend.h"

#include "Foundation/FoundationTypes.h"
#include "Audio/AudioGlobal.h"
#include "Battle/Levels/LevelsGlobal.h"
#include "Progression/ProgressionGlobal.h"
#include "UI/UIGlobal.h"
#include "Foundation/SceneLoader.h"
#include "Progression/ProgressionTypes.h"
#include "UI/LoadingScreenUI.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::testing {

class StartupTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        ResetFoundationState();
        ResetProgressionState();
        engine::Haptics::Reset();
        engine::Preferences::UseMemoryStore();
        analytics = std::make_shared<Ostrel::Analytics::Services::MemoryAnalyticsBackend>();
        Ostrel::Analytics::Services::AnalyticsBackend::Use(analytics);
        ASSERT_TRUE(engine::AudioDevice::OpenLoopback());
        engine::Screen::SetSize(1920, 1080);
        engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetFoundationState();
        ResetProgressionState();
        engine::Preferences::Reset();
        engine::Haptics::Reset();
    }

    // A relaunch that finds this saved record.
    static void StoreProgress(std::string_view text) {
        engine::Preferences::UseMemoryStore({{"Progress", std::string(text)}});
    }
    static void Asset(std::string_view path, std::string_view json) { engine::Resources::LoadFromText(path, json); }

    static void Start() { ASSERT_NE(engine::SceneManager::LoadScene("Scenes/Base"), nullptr); }
    // Runs frames until `done` holds (true) or `limit` frames have passed (false).
    static bool RunUntil(const std::function<bool()>& done, int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    static bool LoadingScreenUp() {
        return Global::UIController()->GetScreen<UI::Screens::LoadingScreenUI>() != nullptr;
    }
    // Start-up and the first scene load, to the end of the loading screen.
    static void StartAndSettle() {
        Start();
        Frames(1);
        ASSERT_TRUE(LoadingScreenUp());
        ASSERT_TRUE(RunUntil(Settled));
    }
    // No load runs and no loading screen is left.
    static bool Settled() { return !SceneManagement::SceneLoader::IsLoading() && !LoadingScreenUp(); }
    static std::string ActiveScenePath() { return engine::SceneManager::GetActiveScene()->Path(); }

    std::shared_ptr<Ostrel::Analytics::Services::MemoryAnalyticsBackend> analytics;
};

}  // namespace Corvane::testing
