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
#include <vector>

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

    // The stored record, parsed (null when there is none).
    static nlohmann::json Record() { return nlohmann::json::parse(HeadlessGame::StoredRecord(), nullptr, false); }
    // The analytics service's event lines of the data folder: "level_started 1", ...
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> events;
        std::ifstream in(dataDir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_object() || j.value("call", "") != "reportEvent") continue;
            const nlohmann::json p = nlohmann::json::parse(j.value("parameters", ""), nullptr, false);
            std::string event = j.value("event", "");
            if (p.is_object())
                for (const auto& [k, v] : p.items()) event += " " + (v.is_string() ? v.get<std::string>() : v.dump());
            events.push_back(event);
        }
        return events;
    }

    ScriptedPlayer player{[](const std::string& m) { ADD_FAILURE() << m; }};
    std::filesystem::path dataDir;
    uint64_t seed = 1;
};

}  // namespace Corvane::testing
