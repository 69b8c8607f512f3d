#pragma once
// WholeGameTest: the shipped game played from a fresh data folder by the scripted player, headless,
// in the default window's size. Every failure of the player (a button it cannot hit) fails the test
// with the screen and the button named.
#include "support/EngineFixture.h"
#include "support/GamePlay.h"
#include "support/HeadlessGame.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace Corvane::testing {

class WholeGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() /
                  (std::string("corvane-") + info->test_suite_name() + "-" + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
    }
    void TearDown() override {
        HeadlessGame::Quit();
        if (!HasFailure()) std::filesystem::remove_all(dataDir);
    }
    void Boot(int width = 450, int height = 975) {
        HeadlessGame::Options o;
        o.dataDir = dataDir;
        o.contentDir = engine::testing::ShippedContentDir();
        o.seed = seed;
        o.width = width;
        o.height = height;
        ASSERT_TRUE(HeadlessGame::Boot(o));
    }

    // A relaunch finds this saved record in the data folder (the JSON of the record).
    void StoreRecord(const std::string& record) {
        std::filesystem::create_directories(dataDir);
        std::ofstream(dataDir / "preferences.json") << nlohmann::json{{"Progress", record}}.dump();
    }

    ScriptedPlayer player{[](const std::string& m) { ADD_FAILURE() << m; }};
    std::filesystem::path dataDir;
    uint64_t seed = 1;
};

}  // namespace Corvane::testing
