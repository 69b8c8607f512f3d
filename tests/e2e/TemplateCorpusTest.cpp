// Replays the template loader's fuzz corpus through the fuzz target's own round, so every build runs
// the seeds (and any crash input added to the corpus) without clang or libFuzzer.
#include "Startup/GameTypes.h"
#include "TemplateLoad.h"

#include "support/EngineFixture.h"

#include "engine/platform/Preferences.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class TemplateCorpus : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
        engine::Preferences::UseMemoryStore();
        Corvane::RegisterGameTypes();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Preferences::Reset();
    }
};

TEST_F(TemplateCorpus, EveryCorpusFileLoadsOrIsRefusedWithoutCrashing) {
    engine::LogCapture quiet;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CORVANE_TEMPLATE_CORPUS)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        Corvane::Fuzz::LoadAndRunTemplate(bytes.str());
        engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
        ++files;
    }
    EXPECT_GE(files, 8);
}

}  // namespace
