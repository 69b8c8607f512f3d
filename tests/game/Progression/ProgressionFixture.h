#pragma once
// ProgressionTest: an engine world with the foundation's and the progression's types registered,
// every game static cleared, preferences in memory (so a test reads what was saved and how often)
// and small banks and tuning assets made from text.
#include "support/EngineFixture.h"

#include "Foundation/FoundationTypes.h"
#include "Progression/ProgressionGlobal.h"
#include "Progression/ProgressionTypes.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/MemoryPreferencesStore.h"
#include "engine/platform/Preferences.h"

#include <string>
#include <string_view>

namespace Corvane::testing {

class ProgressionTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterFoundationTypes();
        RegisterProgressionTypes();
        ResetFoundationState();
        engine::Haptics::Reset();
        store_ = &engine::Preferences::UseMemoryStore();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetFoundationState();
        engine::Preferences::Reset();
        engine::Haptics::Reset();
    }

    // Starts from a stored "Progress" text, as a relaunch would find it.
    void StoreProgress(std::string_view text) {
        store_ = &engine::Preferences::UseMemoryStore({{"Progress", std::string(text)}});
    }
    // What the store holds under "Progress" (empty when nothing was saved).
    std::string Stored() const {
        const auto& values = store_->LastWritten();
        auto it = values.find("Progress");
        if (it == values.end()) return {};
        const auto* text = std::get_if<std::string>(&it->second);
        return text ? *text : std::string();
    }
    int Flushes() const { return store_->FlushCount(); }
    static Saves::SavesManager& Record() { return Saves::SavesManager::Instance(); }

    static void Asset(std::string_view path, std::string_view json) { engine::Resources::LoadFromText(path, json); }

    engine::MemoryPreferencesStore* store_ = nullptr;
};

}  // namespace Corvane::testing
