// The content check names each designer number that the game's arithmetic cannot use as it is, with
// its file and field: the shipped content with a few numbers broken the way a designer might.
#include "ContentCheck.h"
#include "Startup/GameTypes.h"

#include "support/EngineFixture.h"

#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Works on a private copy of the shipped content, since Edit rewrites files on disk. The copy is
// made anew for each test and removed afterwards.
class DesignerNumbersCheck : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::UseMemoryStore();
        Corvane::RegisterGameTypes();
        // A folder left by an earlier run must go first: the copy has no overwrite option and
        // would fail on files that already exist.
        fs::remove_all(dir_);
        fs::copy(engine::testing::ShippedContentDir(), dir_, fs::copy_options::recursive);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Preferences::Reset();
        fs::remove_all(dir_);
    }

    // Sets the `n`th (from 0) number given for `key` in a content file to `value`.
    void Edit(const std::string& file, const std::string& key, const std::string& value, int n = 0) {
        const fs::path path = dir_ / file;
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        std::string s = text.str();
        // The quotes make the key match whole, and the value must be a bare number right after the
        // colon; strings and arrays are passed over. The match covers key, colon and number, so
        // all three are written back.
        const std::regex number("\"" + key + "\"\\s*:\\s*-?[0-9][0-9.eE+-]*");
        auto match = std::sregex_iterator(s.begin(), s.end(), number);
        for (int i = 0; i < n && match != std::sregex_iterator(); ++i) ++match;
        // Stops a renamed key from leaving the file unedited without notice. The assertion leaves
        // only this helper; the test goes on, already failed.
        ASSERT_NE(match, std::sregex_iterator()) << file << " holds no number for " << key;
        s.replace(static_cast<size_t>(match->position()), static_cast<size_t>(match->length()),
                  "\"" + key + "\": " + value);
        std::ofstream(path, std::ios::trunc) << s;
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir_ = fs::temp_directory_path() / ("corvane-designer-numbers-" + std::to_string(::getpid()));
};

TEST_F(DesignerNumbersCheck, EachOutOfRangeNumberIsReportedWithItsFileAndField) {
    Edit("Configs/Enemies/Walker.json", "health", "-60");
    Edit("Configs/Enemies/Walker.json", "fireRate", "0");
    Edit("Levels/Level1.json", "Amount", "-5");
    // Too large for a float, so the report is expected to show it as "inf s" and not as the number
    // typed.
    Edit("Levels/Level1.json", "Interval", "1e300");
    // Index 1 is still the second Interval of the file: the 1e300 just written also matches the
    // number pattern and counts as index 0.
    Edit("Levels/Level1.json", "Interval", "-1", 1);
    Edit("Templates/Turrets/Tesla.json", "cooldown", "-1");
    Edit("Parameters/HeroParameters.json", "fireRate", "0");
    Edit("Cards/HeroDamage.json", "floatValue", "-1");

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
        // File, field with value, and the range wording must all stand in the same problem.
        // Exactly one match is wanted, so a number reported twice fails as well as one not
        // reported.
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
