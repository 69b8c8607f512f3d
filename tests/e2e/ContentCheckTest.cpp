#include "ContentCheck.h"
#include "GameTypes.h"

#include "support/EngineFixture.h"

#include "engine/platform/Preferences.h"

namespace {

class ShippedContent : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::UseMemoryStore();
        Corvane::RegisterGameTypes();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Preferences::Reset();
    }
};

TEST_F(ShippedContent, EveryAssetTemplateAndSceneLoadsWithoutAProblem) {
    const auto report = corvane_tools::CheckContent(engine::testing::ShippedContentDir());
    EXPECT_GT(report.scenes, 2);
    EXPECT_GT(report.templates + report.assets, 20);
    for (const auto& problem : report.problems) ADD_FAILURE() << problem;
}

TEST_F(ShippedContent, ABrokenEditIsReported) {
    const auto report = corvane_tools::CheckContent(engine::testing::FixturesDir());
    EXPECT_FALSE(report.problems.empty()) << "the fixtures hold broken files on purpose";
}

}  // namespace
