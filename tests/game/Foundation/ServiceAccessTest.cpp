/*
 * Checks the ways game code reaches shared objects: components that register themselves, scene
 * searches, plain singletons, object lists and tuning assets. They differ in when an instance
 * appears and what clears it, and that is what the tests compare. Holder, Marker and Counter are
 * minimal types for three of these ways. State is static, so the fixture's reset between tests
 * matters.
 */
#include "FoundationFixture.h"

#include "Battle/BattleTypes.h"
#include "Battle/BattleGlobal.h"
#include "Foundation/Global.h"
#include "Foundation/Objects.h"
#include "Foundation/SceneSingleton.h"
#include "Foundation/Singleton.h"
#include "Foundation/StaticSceneComponent.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Corvane::testing {
namespace {

class Holder : public StaticSceneComponent<Holder> {
public:
    static constexpr std::string_view TypeName = "Holder";
};

class Marker : public SceneSingleton<Marker> {
public:
    static constexpr std::string_view TypeName = "Marker";
};

class Counter : public Singleton<Counter> {
public:
    int value = 0;
};

class ServiceAccessTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        RegisterBattleTypes();  // the general tuning lives in the battle layer
        engine::SceneManager::CreateScene("Base");
    }
};

TEST_F(ServiceAccessTest, StaticSceneComponentLaterReplacesAndOnlyItsOwnDestructionClears) {
    auto* first = engine::GameObject::Create("First")->AddComponent<Holder>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<Holder>();
    // The newest registration wins without any complaint about the older one.
    EXPECT_EQ(Holder::Instance(), second);

    engine::DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(Holder::Instance(), second);

    auto* third = engine::GameObject::Create("Third")->AddComponent<Holder>();
    engine::DestroyImmediate(third->GetGameObject());
    // There is no fallback to an earlier component: second is still alive, but third had replaced
    // it and took the registration with it.
    EXPECT_EQ(Holder::Instance(), nullptr) << "the registered one went, though another is alive";
}

TEST_F(ServiceAccessTest, StaticSceneComponentRegistersOnlyOnceActive) {
    auto* go = engine::GameObject::Create("Inactive");
    go->SetActive(false);
    go->AddComponent<Holder>();
    // Adding the component to an inactive object does not register it; activation does.
    EXPECT_EQ(Holder::Instance(), nullptr);
    go->SetActive(true);
    EXPECT_NE(Holder::Instance(), nullptr);
}

TEST_F(ServiceAccessTest, GlobalRoutinesHolderFollowsTheBaseSceneComponent) {
    EXPECT_EQ(Global::RoutinesHolder(), nullptr);
    auto* holder = engine::GameObject::Create("Routines")->AddComponent<RoutinesHolder>();
    EXPECT_EQ(Global::RoutinesHolder(), holder);
    ResetFoundationState();
    EXPECT_EQ(Global::RoutinesHolder(), nullptr);
}

TEST_F(ServiceAccessTest, SingletonIsCreatedOnceAndDroppedByTheReset) {
    Counter::Instance()->value = 7;
    EXPECT_EQ(Counter::Instance()->value, 7);
    ResetFoundationState();
    // The reset drops the object itself, so the next access builds a new one with value back at 0.
    EXPECT_EQ(Counter::Instance()->value, 0);
}

TEST_F(ServiceAccessTest, SceneSingletonFindsInactiveObjectsAndSearchesAgainAfterDestruction) {
    // This first miss is part of the test: if the null were cached, the search after Marker is
    // added would fail.
    EXPECT_EQ(Marker::Instance(), nullptr);
    auto* go = engine::GameObject::Create("Preview");
    auto* marker = go->AddComponent<Marker>();
    go->SetActive(false);
    EXPECT_EQ(Marker::Instance(), marker) << "a none result is not kept";

    engine::DestroyImmediate(go);
    auto* again = engine::GameObject::Create("Preview2")->AddComponent<Marker>();
    // The cached marker was destroyed, so the accessor must notice that and search again instead
    // of returning the old pointer.
    EXPECT_EQ(Marker::Instance(), again);
}

TEST_F(ServiceAccessTest, ObjectsKeepsDuplicatesAndRemovesTheFirstOnly) {
    auto* a = engine::GameObject::Create("A")->AddComponent<Holder>();
    auto* b = engine::GameObject::Create("B")->AddComponent<Holder>();
    // Held as a reference, so the later Add and Remove calls show through it without fetching the
    // list again.
    const auto& list = Objects<Holder>::GetList();
    Objects<Holder>::Add(a);
    Objects<Holder>::Add(b);
    Objects<Holder>::Add(a);
    ASSERT_EQ(list.size(), 3u);

    // From a, b, a only the first a goes, leaving b, a in their old order.
    Objects<Holder>::Remove(a);
    ASSERT_EQ(list.size(), 2u) << "the view shows later changes";
    EXPECT_EQ(list[0].Get(), b);
    EXPECT_EQ(list[1].Get(), a);

    engine::DestroyImmediate(b->GetGameObject());
    // Destruction does not shrink the list. The entry stays as an empty slot, so code walking the
    // list has to check Get() for null.
    EXPECT_EQ(list[0].Get(), nullptr) << "a destroyed entry reads as none";
    Objects<Holder>::Remove(a);
    Objects<Holder>::Remove(a);
    // The one entry left is the slot of the destroyed b; the second Remove found no a.
    EXPECT_EQ(list.size(), 1u) << "removing one not listed does nothing";
}

TEST_F(ServiceAccessTest, TuningAssetLoadsByTypeNameAndRetriesWhileMissing) {
    // Asking before the asset exists gives null, and that answer must not stick for the lookup
    // below.
    EXPECT_EQ(Global::GeneralParameters(), nullptr);
    engine::Resources::LoadFromText("Parameters/GeneralParameters",
                                    R"({"type": "GeneralParameters", "killsForSoftCurrency": 12,
                                        "killsForHardCurrency": 40, "enemiesLayer": 256})");
    auto* parameters = Global::GeneralParameters();
    ASSERT_NE(parameters, nullptr) << "a missing asset is looked for again";
    EXPECT_EQ(parameters->KillsForSoftCurrency(), 12);
    EXPECT_EQ(parameters->KillsForHardCurrency(), 40);
    EXPECT_EQ(parameters->EnemiesLayer(), 256);
    // The JSON leaves this field out, so it keeps its null default.
    EXPECT_EQ(parameters->FloatingTextTemplate(), nullptr);
}

TEST_F(ServiceAccessTest, ShippedGeneralParametersLoad) {
    engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
    // Opened before the first access, because that access loads the asset and would log its
    // problems.
    engine::LogCapture log;
    ASSERT_NE(Global::GeneralParameters(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace Corvane::testing
