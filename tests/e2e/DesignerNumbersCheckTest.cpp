// The content check names each designer number that the game's arithmetic cannot use as it is, with
// its file and field: the shipped content with a few numbers broken the way a designer might.
#include "ContentCheck.h"
#include "Startup/GameTypes.h"

#include "support/EngineFixture.h"

#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class DesignerNumbersCheck : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::UseMemoryStore();
        Corvane::RegisterGameTypes();
        fs::remove_all(dir_);
        fs::copy(engine::testing::ShippedContentDir(), dir_, fs::copy_options::recursive);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Preferences::Reset();
        fs::remove_all(dir_);
    }

    // Replaces the first `from` in a content file by `to`.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        const fs::path path = dir_ / file;
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        std::string s = text.str();
        const size_t at = s.find(from);
        ASSERT_NE(at, std::string::npos) << file << " holds no " << from;
        s.replace(at, from.size(), to);
        std::ofstream(path, std::ios::trunc) << s;
    }

    fs::path dir_ = fs::temp_directory_path() / ("corvane-designer-numbers-" + std::to_string(::getpid()));
};

TEST_F(DesignerNumbersCheck, EachOutOfRangeNumberIsReportedWithItsFileAndField) {
    Edit("Configs/Enemies/Walker.json", "\"health\": 25", "\"health\": -60");
    Edit("Configs/Enemies/Walker.json", "\"fireRate\": 1", "\"fireRate\": 0");
    Edit("Levels/Level1.json", "\"Amount\": 7", "\"Amount\": -5");
    Edit("Levels/Level1.json", "\"Interval\": 2.0", "\"Interval\": 1e300");
    Edit("Levels/Level1.json", "\"Interval\": 1.7", "\"Interval\": -1");
    Edit("Templates/Turrets/Tesla.json", "\"cooldown\": 1.5", "\"cooldown\": -1");
    Edit("Parameters/HeroParameters.json", "\"fireRate\": 0.4", "\"fireRate\": 0");
    Edit("Cards/HeroDamage.json", "\"floatValue\": ", "\"floatValue\": -1, \"was\": ");

    const auto report = corvane_tools::CheckContent(dir_.string());
    struct Expected {
        const char* file;
        const char* field;
    };
    for (const Expected& e : {Expected{"Configs/Enemies/Walker.json", "health: -60"},
                              Expected{"Configs/Enemies/Walker.json", "fireRate: 0"},
                              Expected{"Levels/Level1.json", "Amount: -5"}, Expected{"Levels/Level1.json", "Interval: inf s"},
                              Expected{"Levels/Level1.json", "Interval: -1"},
                              Expected{"Templates/Turrets/Tesla.json", "cooldown: -1"},
                              Expected{"Parameters/HeroParameters.json", "fireRate: 0"},
                              Expected{"Cards/HeroDamage.json", "floatValue: -1"}}) {
        int found = 0;
        for (const auto& p : report.problems) {
            if (p.find(e.file) != std::string::npos && p.find(e.field) != std::string::npos &&
                p.find("out of range") != std::string::npos) {
                ++found;
            }
        }
        EXPECT_EQ(found, 1) << e.file << " " << e.field;
    }
}

}  // namespace
