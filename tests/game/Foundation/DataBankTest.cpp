/*
 * Exercises a data bank loaded by type name from a JSON text asset, and the id objects that point
 * into it. ToyBank, ToyItem and ToyID are the smallest set of types the templates accept. LoadBank
 * puts the asset in place, ToyBank::Instance() finds it, and a ToyID resolves through that same
 * bank. The bank must be loaded before the first lookup that expects an item.
 */
#include "FoundationFixture.h"

#include "Foundation/DataBank.h"
#include "Foundation/DataBankItemID.h"

#include "engine/core/Log.h"

namespace Corvane::testing {
namespace {

class ToyItem : public DataBanks::DataBankItem {
public:
    int power = 0;
    // The base call reads id and name, which this override does not bind itself.
    void Bind(engine::FieldBinder& b) override {
        DataBankItem::Bind(b);
        engine::Bind(b, "power", power);
    }
};

class ToyBank : public DataBanks::DataBank<ToyBank, ToyItem> {
    ENGINE_TYPE_NAME(ToyBank)
};

class ToyID : public DataBanks::DataBankItemID<ToyBank, ToyItem> {};

class OtherAsset : public engine::Asset {
    ENGINE_TYPE_NAME(OtherAsset)
};

class DataBankTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::AssetRegistry::Register<ToyBank>();
        engine::AssetRegistry::Register<OtherAsset>();
    }
    // Id 3 appears twice on purpose: Items() keeps both entries, while GetItem(3) gives Laser with
    // power 5, not LaserCopy with 9.
    static void LoadBank() {
        engine::Resources::LoadFromText("DataBanks/ToyBank", R"({"type": "ToyBank", "items": [
            {"id": 0, "name": "Zero", "power": 1},
            {"id": 3, "name": "Laser", "power": 5},
            {"id": 3, "name": "LaserCopy", "power": 9},
            {"id": 4, "name": "Rocket", "power": 7}]})");
    }
};

TEST_F(DataBankTest, ItemsKeepAssetOrderAndTheFirstOfOneIdWins) {
    LoadBank();
    ToyBank* bank = ToyBank::Instance();
    ASSERT_NE(bank, nullptr);
    ASSERT_EQ(bank->Items().size(), 4u);
    EXPECT_EQ(bank->Items()[3]->Name(), "Rocket");
    auto item = bank->GetItem(3);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Name(), "Laser");
    EXPECT_EQ(item->power, 5);
    EXPECT_EQ(bank->GetItem(99), nullptr);
}

TEST_F(DataBankTest, PathHoldingAnotherTypeReadsAsNoneWithoutErrorAndIsRetried) {
    engine::Resources::LoadFromText("DataBanks/ToyBank", R"({"type": "OtherAsset"})");
    {
        engine::LogCapture log;
        EXPECT_EQ(ToyBank::Instance(), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }
    // The earlier null result was not kept, so once the wrong asset is cleared the same accessor
    // finds the real bank.
    engine::Resources::Clear();
    LoadBank();
    EXPECT_NE(ToyBank::Instance(), nullptr);
}

TEST_F(DataBankTest, ItemReferenceValidityLookupAndCache) {
    LoadBank();
    ToyID unset;
    EXPECT_FALSE(unset.IsValid());
    ASSERT_NE(unset.Item(), nullptr) << "id 0 still looks the bank up";
    EXPECT_EQ(unset.Item()->Name(), "Zero");

    auto rocket = ToyID::Create<ToyID>(4);
    EXPECT_TRUE(rocket.IsValid());
    ASSERT_NE(rocket.Item(), nullptr);
    EXPECT_EQ(rocket.Item()->Name(), "Rocket");

    // Reading a new id into the same reference drops the cached item.
    ASSERT_TRUE(engine::FromJson(R"({"id": 3})", rocket));
    // The Item() calls above had already resolved Rocket, so a stale cache would show here as
    // Rocket instead of Laser.
    ASSERT_NE(rocket.Item(), nullptr);
    EXPECT_EQ(rocket.Item()->Name(), "Laser");
    EXPECT_EQ(engine::ToJson(rocket), R"({"id":3})");

    EXPECT_EQ(ToyID::Create<ToyID>(42).Item(), nullptr);
}

TEST_F(DataBankTest, ItemReferenceWithoutBankGivesNone) {
    auto id = ToyID::Create<ToyID>(3);
    EXPECT_EQ(id.Item(), nullptr);
}

}  // namespace
}  // namespace Corvane::testing
