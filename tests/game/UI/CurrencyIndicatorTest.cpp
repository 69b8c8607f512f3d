/*
 * Checks a currency counter against a wallet held in an in-memory save. SetUp resets the shared
 * state, funds the wallet and only then creates the indicator, so the first text read is the
 * starting balance. The test then changes the wallet and samples the text after a number of
 * frames, to catch the count both on its way and at its end.
 */
#include "game/UI/GameUiFixture.h"

#include "Progression/SavesManager.h"
#include "UI/CurrencyIndicator.h"

#include "engine/platform/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace Corvane::UI::testing {
namespace {

class CurrencyIndicatorTest : public GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        ResetFoundationState();
        engine::Preferences::UseMemoryStore();
        Wallet().Add(ECurrencyType::Soft, 100);
        Wallet().Add(ECurrencyType::Hard, 7);
        auto t = std::static_pointer_cast<engine::Template>(engine::Resources::LoadFromText("Test/Indicator", R"({
            "type": "Template", "name": "Coins", "rect": {},
            "components": [{"type": "CurrencyIndicator", "currencyType": 0, "currencyText": "@Amount"}],
            "children": [{"name": "Amount", "rect": {}, "components": [{"type": "Text"}]}]})"));
        engine::GameObject* go = engine::Instantiate(t);
        text = go->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>();
        Frames(1);
    }
    void TearDown() override {
        GameUiTest::TearDown();
        ResetFoundationState();
        engine::Preferences::Reset();
    }
    static Economy::GameCurrenciesData& Wallet() { return Saves::SavesManager::Instance().CurrenciesData(); }

    engine::Text* text = nullptr;
};

TEST_F(CurrencyIndicatorTest, CountsEachChangeOfItsCurrencyInRealTime) {
    EXPECT_EQ(text->GetText(), "100");
    Wallet().Add(ECurrencyType::Hard, 50);
    // Twenty frames exceed the nineteen in which the soft count finishes below, so an unchanged
    // text is not merely a late one.
    Frames(20);
    EXPECT_EQ(text->GetText(), "100");

    // Two quick changes, 100 to 150 to 300, while the game time stands: both counts run, the
    // second from 150, and the counter ends at 300.
    engine::Time::SetTimeScale(0.f);
    Wallet().Add(ECurrencyType::Soft, 50);
    Wallet().Add(ECurrencyType::Soft, 150);
    Frames(3);
    const int midway = std::stoi(text->GetText());
    EXPECT_GT(midway, 150);
    EXPECT_LT(midway, 300);
    // 3 + 16 = 19 frames, about 0.32 s of real time, bring the counter to its end.
    Frames(16);
    EXPECT_EQ(text->GetText(), "300");
}

}  // namespace
}  // namespace Corvane::UI::testing
