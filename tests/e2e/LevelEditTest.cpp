// The stage-config edit of the content tools on a small content folder: an enemy kind swapped in
// every wave action that spawns it, the game reading the edited stage, and a refused edit.
#include "LevelEdit.h"
#include "Startup/GameTypes.h"

#include "support/EngineFixture.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Preferences.h"
#include "game/Battle/Enemies/EnemyConfig.h"
#include "game/Battle/Levels/LevelConfig.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class LevelEdit : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::UseMemoryStore();
        Corvane::RegisterGameTypes();
        // A folder of its own: the tests of this file may run at the same time.
        dir = fs::path(::testing::TempDir()) /
              (std::string("corvane_level_edit_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        Write("Configs/Walker.json", R"({"type": "EnemyConfig", "title": "Walker"})");
        Write("Configs/Brute.json", R"({"type": "EnemyConfig", "title": "Brute"})");
        Write("Levels/One.json", R"({"type": "LevelConfig", "title": "One", "actions": [
            {"Type": 0, "Enemy": "Configs/Walker", "Amount": 3}, {"Type": 1, "Interval": 2},
            {"Type": 0, "Enemy": "Configs/Brute", "Amount": 1}, {"Type": 0, "Enemy": "Configs/Walker", "Amount": 2}]})");
        Write("Levels/Two.json", R"({"type": "LevelConfig", "title": "Two", "actions": [{"Type": 0, "Enemy": "Configs/Brute"}]})");
    }
    void TearDown() override {
        fs::remove_all(dir);
        EngineTest::TearDown();
        engine::Preferences::Reset();
    }
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((dir / path).parent_path());
        std::ofstream(dir / path) << text;
    }
    std::string Read(const std::string& path) {
        std::stringstream s;
        s << std::ifstream(dir / path).rdbuf();
        return s.str();
    }
    fs::path dir;
};

TEST_F(LevelEdit, ReplaceSwapsTheKindInEveryActionThatSpawnsIt) {
    const std::string untouched = Read("Levels/Two.json");
    const auto report = corvane_tools::ReplaceEnemyInLevels(dir.string(), "Configs/Walker", "Configs/Brute");
    EXPECT_TRUE(report.ok);
    EXPECT_EQ(report.replaced, 2);
    EXPECT_EQ(report.lines.size(), 1u);
    EXPECT_EQ(Read("Levels/Two.json"), untouched) << "a stage without the kind is not rewritten";

    // The game reads the edited stage: every spawn is a Brute now, the rest as it was.
    engine::Resources::SetContentRoot(dir.string());
    const auto level = engine::Resources::Load<Corvane::Levels::LevelConfig>("Levels/One");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Title(), "One");
    ASSERT_EQ(level->Actions().size(), 4u);
    for (size_t i : {0u, 2u, 3u}) {
        ASSERT_TRUE(level->Actions()[i].Enemy) << i;
        EXPECT_EQ(level->Actions()[i].Enemy->Title(), "Brute") << i;
    }
    EXPECT_EQ(level->Actions()[3].Amount, 2);
    EXPECT_FLOAT_EQ(level->Actions()[1].Interval, 2.f);
}

TEST_F(LevelEdit, AReplacementThatIsNoEnemyKindChangesNothing) {
    const std::string before = Read("Levels/One.json");
    for (const char* to : {"Configs/Missing", "Levels/Two"}) {
        SCOPED_TRACE(to);
        const auto report = corvane_tools::ReplaceEnemyInLevels(dir.string(), "Configs/Walker", to);
        EXPECT_FALSE(report.ok);
        EXPECT_EQ(report.replaced, 0);
        EXPECT_EQ(Read("Levels/One.json"), before);
    }
}

}  // namespace
