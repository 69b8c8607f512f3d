#include "TestComponents.h"
#include "support/EngineFixture.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/DataLimits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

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
    EXPECT_TRUE(log.Contains("BadJson.json: cannot be read"));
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

// A chain of `levels` objects, each the only child of the one above; `innermost` closes it.
std::string ChainTemplate(int levels, const std::string& innermost) {
    std::string text = R"({"type":"Template","name":"Top","children":[)";
    for (int i = 1; i < levels - 1; ++i) text += R"({"name":"n","children":[)";
    text += innermost;
    for (int i = 1; i < levels - 1; ++i) text += "]}";
    return text + "]}";
}

int ObjectDepth(GameObject* go) {
    int depth = 1;
    for (Transform* t = go->GetTransform(); t->ChildCount() > 0; t = t->GetChild(0)) ++depth;
    return depth;
}

// Deep files neither crash the loader nor the builder: a file nested past the JSON limit is refused
// with one error naming it; a tree deeper than the object limit through nested templates is cut.
TEST_F(ResourcesTest, DeepTemplatesAreRefusedOrCutWithOneErrorAndNoCrash) {
    {
        LogCapture log;
        EXPECT_FALSE(Resources::LoadFromText("Deep/Walker", ChainTemplate(100000, "{}")));
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("Deep/Walker.json: cannot be read: nested deeper than 256 levels"));
    }
    {
        LogCapture log;
        const std::string unknown = R"({"type":"Template","x":)" + std::string(10000, '[') + std::string(10000, ']') + "}";
        EXPECT_FALSE(Resources::LoadFromText("Deep/Unknown", unknown));
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
    // Three files of 120 levels each, nesting one another: 358 levels in all.
    ASSERT_TRUE(Resources::LoadFromText("Deep/C", ChainTemplate(120, R"({"name":"leaf"})")));
    ASSERT_TRUE(Resources::LoadFromText("Deep/B", ChainTemplate(120, R"({"template":"Deep/C"})")));
    auto a = std::dynamic_pointer_cast<Template>(Resources::LoadFromText("Deep/A", ChainTemplate(120, R"({"template":"Deep/B"})")));
    ASSERT_TRUE(a);
    LogCapture log;
    GameObject* go = Instantiate(a);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(ObjectDepth(go), 256);
    EXPECT_EQ(log.CountContaining("objects nested deeper than 256 levels"), 1u);
    EXPECT_TRUE(log.Contains("Deep/C.json"));
}

// Files beyond the size limits are refused with one error before any of them is read.
TEST_F(ResourcesTest, FilesBeyondTheSizeLimitsAreRefusedUnread) {
    const auto root = std::filesystem::temp_directory_path() / ("corvane-big-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Big");
    std::ofstream(root / "Big/Asset.json") << "{";
    std::filesystem::resize_file(root / "Big/Asset.json", kMaxContentFileBytes + 1);
    std::ofstream(root / "Big/Sound.bin") << "x";
    std::filesystem::resize_file(root / "Big/Sound.bin", kMaxMediaFileBytes + 1);
    int loaded = 0;
    Resources::RegisterFileLoader(".bin", [&loaded](const std::string&) -> std::shared_ptr<Asset> {
        ++loaded;
        return nullptr;
    });
    Resources::SetContentRoot(root.string());
    LogCapture log;
    EXPECT_FALSE(Resources::LoadAny("Big/Asset"));
    EXPECT_FALSE(Resources::LoadAny("Big/Sound"));
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(log.CountContaining("more than the limit of"), 2u);
    EXPECT_TRUE(log.Contains("Big/Asset.json"));
    EXPECT_TRUE(log.Contains("Big/Sound.bin"));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine::testing
