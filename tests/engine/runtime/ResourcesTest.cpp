#include "TestComponents.h"
#include "support/EngineFixture.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::testing {
namespace {

class ResourcesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestTypes();
    }
};

TEST_F(ResourcesTest, LoadsByPathCachesAndNamesTheAssetAfterItsFile) {
    auto a = Resources::Load<TuningAsset>("Parameters/TuningAsset");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->kills, 25);
    EXPECT_EQ(a->Name(), "TuningAsset");
    ASSERT_TRUE(a->popup);
    EXPECT_EQ(a->popup->Name(), "Card");
    EXPECT_EQ(Resources::Load<TuningAsset>("Parameters/TuningAsset"), a);
}

TEST_F(ResourcesTest, AnotherTypeReadsAsNoneWithoutAnError) {
    LogCapture log;
    EXPECT_FALSE(Resources::Load<TuningAsset>("Parameters/Other"));
    EXPECT_TRUE(Resources::Load<OtherAsset>("Parameters/Other"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, ContentMistakesAreLoggedOnceAndLoadingGoesOn) {
    LogCapture log;
    EXPECT_FALSE(Resources::LoadAny("Parameters/Missing"));
    EXPECT_FALSE(Resources::LoadAny("Parameters/Missing"));
    EXPECT_EQ(log.CountContaining("Parameters/Missing"), 1u);
    EXPECT_FALSE(Resources::LoadAny("Parameters/BadJson"));
    EXPECT_TRUE(log.Contains("BadJson.json: not valid JSON"));
    EXPECT_FALSE(Resources::LoadAny("Parameters/UnknownType"));
    EXPECT_TRUE(log.Contains("unknown asset type 'NoSuchType'"));

    auto mistyped = Resources::Load<TuningAsset>("Parameters/Mistyped");
    ASSERT_TRUE(mistyped) << "a bad field keeps its default, the asset still loads";
    EXPECT_EQ(mistyped->kills, 10);
    EXPECT_TRUE(log.Contains("Parameters/Mistyped.json: kills: expected an integer"));
    EXPECT_TRUE(log.Contains("Parameters/Mistyped.json: typo: unknown field"));
}

TEST_F(ResourcesTest, InstantiateBuildsNestedTemplatesWithOverridesAndReferences) {
    auto row = Resources::Load<Template>("Templates/Row");
    ASSERT_TRUE(row);
    auto* parent = GameObject::Create("Parent")->GetTransform();
    auto* go = Instantiate(row, parent);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->Name(), "Row");
    EXPECT_EQ(parent->GetChild(0), go->GetTransform());
    Transform* first = go->GetTransform()->Find("First");
    Transform* second = go->GetTransform()->Find("Second");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->LocalPosition(), glm::vec3(-2, 0, 0));
    EXPECT_EQ(second->GetGameObject()->GetComponent<Fielded>()->title, "second");
    EXPECT_EQ(first->GetGameObject()->GetComponent<Fielded>()->title, "card");
    // References inside each copy point into that copy; the outer one reaches into a nested copy.
    auto* secondCard = second->GetGameObject()->GetComponent<Fielded>();
    EXPECT_EQ(secondCard->target.Get(), second->Find("Label")->GetGameObject());
    EXPECT_EQ(secondCard->recorder->tag, "second-label");
    EXPECT_EQ(go->GetComponent<Fielded>()->target.Get(), second->Find("Label")->GetGameObject());
    // Hooks ran depth first for active objects only.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"label:created", "label:activated", "second-label:created",
                                                   "second-label:activated"}));
    EXPECT_FALSE(go->GetTransform()->Find("Hidden")->GetGameObject()->ActiveSelf());
}

TEST_F(ResourcesTest, BrokenTemplateReportsEachProblemAndStillBuilds) {
    LogCapture log;
    auto* go = Instantiate(Resources::Load<Template>("Templates/Broken"));
    ASSERT_NE(go, nullptr);
    auto* f = go->GetComponent<Fielded>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->count, 1);
    EXPECT_EQ(f->speed, 4.f);
    EXPECT_FALSE(f->target);
    EXPECT_TRUE(log.Contains("unknown component type 'NoSuchComponent'"));
    EXPECT_TRUE(log.Contains("count: expected an integer"));
    EXPECT_TRUE(log.Contains("no object at '@Missing'"));
    EXPECT_EQ(Instantiate(std::shared_ptr<Template>()), nullptr);
}

}  // namespace
}  // namespace engine::testing
