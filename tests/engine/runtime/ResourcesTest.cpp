/*
 * Loads assets and templates from content files and inline JSON, builds objects from them and
 * checks the objects, the hook journal and the log. Templates go through the resource cache by
 * path, which is how one template finds another nested in it. The first copy of a template is
 * checked against a plain build from its JSON, and later copies, made from a preparation kept for
 * the template, against the first. Some problems are logged once only, so a test that wants them
 * again must reset that memory.
 */
#include "TestComponents.h"
#include "support/EngineFixture.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TreeBuilder.h"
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
    // The name is the last part of the path: "Parameters/TuningAsset" gives "TuningAsset".
    EXPECT_EQ(a->Name(), "TuningAsset");
    ASSERT_TRUE(a->popup);
    EXPECT_EQ(a->popup->Name(), "Card");
    // Equal pointers mean the second load returned the cached object and did not read the file
    // into a new one.
    EXPECT_EQ(Resources::Load<TuningAsset>("Parameters/TuningAsset"), a);
}

TEST_F(ResourcesTest, AnotherTypeReadsAsNoneWithoutAnError) {
    LogCapture log;
    // The file exists and loads as OtherAsset; asking for the wrong type gives an empty pointer
    // and leaves the log empty.
    EXPECT_FALSE(Resources::Load<TuningAsset>("Parameters/Other"));
    EXPECT_TRUE(Resources::Load<OtherAsset>("Parameters/Other"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, ContentMistakesAreLoggedOnceAndLoadingGoesOn) {
    LogCapture log;
    EXPECT_FALSE(Resources::LoadAny("Parameters/Missing"));
    EXPECT_FALSE(Resources::LoadAny("Parameters/Missing"));
    // Two failed loads of one path leave a single line, so code that asks again each frame does
    // not flood the log.
    EXPECT_EQ(log.CountContaining("Parameters/Missing"), 1u);
    EXPECT_FALSE(Resources::LoadAny("Parameters/BadJson"));
    EXPECT_TRUE(log.Contains("BadJson.json: cannot be read"));
    EXPECT_FALSE(Resources::LoadAny("Parameters/UnknownType"));
    EXPECT_TRUE(log.Contains("unknown asset type 'NoSuchType'"));

    auto mistyped = Resources::Load<TuningAsset>("Parameters/Mistyped");
    ASSERT_TRUE(mistyped) << "a bad field keeps its default, the asset still loads";
    // 10 is the default of the field, as the bad value was dropped; the well-formed asset in the
    // first test reads 25.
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
    // Second overrides the title of its nested card, while First keeps the "card" that the nested
    // template brings along.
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
    // A bad field does not stop its neighbours: count stays at its default of 1, while speed is
    // still read from the file as 4.
    EXPECT_EQ(f->count, 1);
    EXPECT_EQ(f->speed, 4.f);
    EXPECT_FALSE(f->target);
    EXPECT_TRUE(log.Contains("unknown component type 'NoSuchComponent'"));
    EXPECT_TRUE(log.Contains("count: expected an integer"));
    EXPECT_TRUE(log.Contains("no object at '@Missing'"));
    // An empty template pointer gives a null object and not a crash.
    EXPECT_EQ(Instantiate(std::shared_ptr<Template>()), nullptr);
}

// A chain of `levels` objects, each the only child of the one above; `innermost` closes it.
std::string ChainTemplate(int levels, const std::string& innermost) {
    // The top object is level 1, the loop opens levels - 2 more, and `innermost` is the last: for
    // 120 that is 1 + 118 + 1. The smallest chain it can make has 2 levels.
    std::string text = R"({"type":"Template","name":"Top","children":[)";
    for (int i = 1; i < levels - 1; ++i) text += R"({"name":"n","children":[)";
    text += innermost;
    // Closes as many objects as the first loop opened; the return closes the top one. The two loop
    // bounds must stay equal or the JSON is malformed.
    for (int i = 1; i < levels - 1; ++i) text += "]}";
    return text + "]}";
}

// Follows first children only, which is enough for a chain. An object without children has depth
// 1.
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
        // The nesting sits in a field that templates do not know, so the limit has to hold for the
        // whole text and not just for the parts that get read.
        const std::string unknown = R"({"type":"Template","x":)" + std::string(10000, '[') + std::string(10000, ']') + "}";
        EXPECT_FALSE(Resources::LoadFromText("Deep/Unknown", unknown));
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
    // Three files of 120 levels each, nesting one another: 358 levels in all.
    ASSERT_TRUE(Resources::LoadFromText("Deep/C", ChainTemplate(120, R"({"name":"leaf"})")));
    // The top of a nested template takes the place of the node that names it, so each join shares
    // a level: 3 * 120 - 2 = 358.
    ASSERT_TRUE(Resources::LoadFromText("Deep/B", ChainTemplate(120, R"({"template":"Deep/C"})")));
    auto a = std::dynamic_pointer_cast<Template>(Resources::LoadFromText("Deep/A", ChainTemplate(120, R"({"template":"Deep/B"})")));
    ASSERT_TRUE(a);
    LogCapture log;
    GameObject* go = Instantiate(a);
    ASSERT_NE(go, nullptr);
    // A covers levels 1 to 120, B 120 to 239 and C 239 to 358, so the cut at 256 falls inside C.
    // That is why the log must name Deep/C.json, and not the template that was instantiated.
    EXPECT_EQ(ObjectDepth(go), 256);
    EXPECT_EQ(log.CountContaining("objects nested deeper than 256 levels"), 1u);
    EXPECT_TRUE(log.Contains("Deep/C.json"));
    EXPECT_EQ(ObjectDepth(Instantiate(a)), 256) << "a later copy is cut at the same depth";
}

// ---- copies after the first, built from the template's preparation ----

std::vector<std::string> Texts(const LogCapture& log) {
    // Keeps just the texts, in log order, so that two captures can be compared as a whole.
    std::vector<std::string> texts;
    for (const auto& line : log.Lines()) texts.push_back(line.text);
    return texts;
}

TEST_F(ResourcesTest, EachCopyIsItsOwnAndItsReferencesPointIntoIt) {
    auto row = Resources::Load<Template>("Templates/Row");
    GameObject* first = Instantiate(row);
    // Taken as a copy, because the journal is cleared before the second Instantiate.
    const std::vector<std::string> firstHooks = Journal();
    // Editing the first copy in every way a game does leaves the template's later copies alone.
    Transform* firstSecond = first->GetTransform()->Find("Second");
    firstSecond->GetGameObject()->GetComponent<Fielded>()->title = "edited";
    firstSecond->Find("Label")->GetGameObject()->GetComponent<Recorder>()->tag = "edited";
    firstSecond->SetLocalPosition({9, 9, 9});
    first->GetTransform()->Find("Hidden")->GetGameObject()->SetActive(true);
    first->SetName("Renamed");
    DestroyImmediate(first->GetTransform()->Find("First")->GetGameObject());
    // Destroying First may have journaled hooks as well, so the clear must come after the edits.
    Journal().clear();

    GameObject* copy = Instantiate(row);
    EXPECT_EQ(Journal(), firstHooks) << "the same hooks, in the same order";
    EXPECT_EQ(copy->Name(), "Row");
    // First, Second and Hidden: the copy has First again, although it was destroyed in the earlier
    // copy.
    ASSERT_EQ(copy->GetTransform()->ChildCount(), 3u);
    Transform* second = copy->GetTransform()->Find("Second");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->LocalPosition(), glm::vec3(2, 0, 0));
    EXPECT_FALSE(copy->GetTransform()->Find("Hidden")->GetGameObject()->ActiveSelf());
    GameObject* label = second->Find("Label")->GetGameObject();
    auto* card = second->GetGameObject()->GetComponent<Fielded>();
    EXPECT_EQ(card->title, "second");
    EXPECT_EQ(label->GetComponent<Recorder>()->tag, "second-label");
    // Comparing addresses, not tags, proves that the reference leads into this copy and not to the
    // label of the first one.
    EXPECT_EQ(card->target.Get(), label);
    EXPECT_EQ(card->recorder.Get(), label->GetComponent<Recorder>());
    EXPECT_EQ(copy->GetComponent<Fielded>()->target.Get(), label);
    auto* otherCard = copy->GetTransform()->Find("First")->GetGameObject()->GetComponent<Fielded>();
    EXPECT_EQ(otherCard->target.Get(), copy->GetTransform()->Find("First/Label")->GetGameObject());
}

// Bad content is reported by the first copy exactly as a build from the JSON reports it, and
// later copies drop, clamp and default the same values without a word.
TEST_F(ResourcesTest, BadContentIsReportedOnceAndLaterCopiesMatchTheFirst) {
    // Each entry breaks in its own way: an unknown component, one without a type, a number beyond
    // int, wrong value types, list items to drop, a bad colour, references that lead nowhere, a
    // child that is no object, and a nested template that does not exist.
    auto bad = std::dynamic_pointer_cast<Template>(Resources::LoadFromText("Bad/Fields", R"({
        "type": "Template", "name": "Bad",
        "components": [
            { "type": "NoSuchComponent" }, { "kind": 1 },
            { "type": "Fielded", "count": 1e12, "speed": "fast", "steps": [1, "x", 3, null, 5],
              "color": "#zz", "title": null, "target": "@Missing", "recorder": "@Child", "typo": 1 }
        ],
        "children": [ 7, { "name": "Child", "rect": {}, "transform": { "position": [1, 2] } },
                      { "template": "Templates/Nowhere" } ]
    })"));
    ASSERT_TRUE(bad);
    std::vector<std::string> expected;
    {
        LogCapture log;
        // Builds straight from the JSON to get the reference messages; the object itself is not
        // needed and goes at once.
        DestroyImmediate(TreeBuilder::BuildTemplate(*bad));
        expected = Texts(log);
    }
    // Guards the comparison below, which would also pass if both builds logged nothing.
    ASSERT_GE(expected.size(), 10u);
    // The reference build has already used up the messages that are logged once; without the reset
    // the first copy would lack them.
    Log::ResetOnce();
    for (int copy = 0; copy < 3; ++copy) {
        SCOPED_TRACE(copy);
        LogCapture log;
        GameObject* go = Instantiate(bad);
        EXPECT_EQ(Texts(log), copy == 0 ? expected : std::vector<std::string>{});
        // Both bad components are dropped. Fielded makes one of the two; the other is there even
        // when a file adds none, as the size of 1 for Late/T below shows.
        ASSERT_EQ(go->Components().size(), 2u);
        auto* f = go->GetComponent<Fielded>();
        // 1e12 does not fit an int and is clamped to the largest one, while "fast" for speed is no
        // number and leaves the default of 2.
        EXPECT_EQ(f->count, INT_MAX);
        EXPECT_EQ(f->speed, 2.f);
        EXPECT_EQ(f->steps, (std::vector<int>{1, 3, 5}));
        EXPECT_EQ(f->color, glm::vec4(1.f));
        EXPECT_EQ(f->title, "none");
        EXPECT_FALSE(f->target);
        // "@Child" names a real object, but that object has no Recorder, so the reference stays
        // empty.
        EXPECT_FALSE(f->recorder);
        // Bad children keep their places: the 7 becomes "(bad node)" at index 0 and the missing
        // template still yields an object, so Child stays at index 1.
        ASSERT_EQ(go->GetTransform()->ChildCount(), 3u);
        EXPECT_EQ(go->GetTransform()->GetChild(0)->GetGameObject()->Name(), "(bad node)");
        // Two numbers are too few for a position, so the whole value is dropped and x does not
        // become 1.
        EXPECT_EQ(go->GetTransform()->GetChild(1)->LocalPosition(), glm::vec3(0.f));
    }
}

// A copy never comes from a stale preparation: replacing a nested template, or registering the
// component types again, is seen by the next copy.
TEST_F(ResourcesTest, ACopyFollowsANestedTemplateReplacedOrATypeRegisteredAfterTheFirst) {
    auto row = Resources::Load<Template>("Templates/Row");
    // The first copy exists only to make the preparation that the following steps must outdate.
    Instantiate(row);
    // Loading text under the path of an existing template replaces it for the templates that nest
    // it, Row among them.
    Resources::LoadFromText("Templates/Card", R"({"type": "Template", "name": "Card",
        "components": [{ "type": "Fielded", "title": "new card", "count": 7 }],
        "children": [{ "name": "Label" }, { "name": "Extra" }]})");
    GameObject* copy = Instantiate(row);
    Transform* first = copy->GetTransform()->Find("First");
    EXPECT_EQ(first->GetGameObject()->GetComponent<Fielded>()->title, "new card");
    EXPECT_EQ(first->GetGameObject()->GetComponent<Fielded>()->count, 7);
    EXPECT_NE(first->Find("Extra"), nullptr);
    // Row's own reference has to be resolved anew, since the Label it pointed to belongs to the
    // replaced card.
    EXPECT_EQ(copy->GetComponent<Fielded>()->target.Get(), copy->GetTransform()->Find("Second/Label")->GetGameObject());

    Resources::Clear();  // the cached Card goes; the next copy reads the file again
    copy = Instantiate(row);
    EXPECT_EQ(copy->GetTransform()->Find("First")->GetGameObject()->GetComponent<Fielded>()->title, "card");

    auto late = std::dynamic_pointer_cast<Template>(
        Resources::LoadFromText("Late/T", R"({"type": "Template", "components": [{ "type": "LateType" }]})"));
    // The type is unknown at this point, so its component is dropped and that result is what a
    // preparation would remember.
    EXPECT_EQ(Instantiate(late)->Components().size(), 1u);
    // The factory returns a Recorder under the name "LateType"; the name in the JSON selects the
    // factory, not the class.
    ComponentRegistry::Register("LateType", [] { return std::unique_ptr<Component>(new Recorder()); });
    EXPECT_EQ(Instantiate(late)->Components().size(), 2u);
}

// Binds one of two fields, as a switch outside the component says: a binding that goes another way
// than the first copy's cannot be replayed, and that copy is built from the JSON instead.
class Switched : public Component {
    ENGINE_TYPE_NAME(Switched)
public:
    // Shared by all instances and not reset by the fixture, so a test that sets it must put it
    // back.
    static inline bool bindB = false;
    int a = 0;
    int b = 0;
    void BindFields(FieldBinder& binder) override {
        if (bindB) Bind(binder, "b", b);
        else Bind(binder, "a", a);
    }
};

TEST_F(ResourcesTest, ABindingThatGoesAnotherWayIsBuiltFromTheJson) {
    ComponentRegistry::Register<Switched>();
    auto t = std::dynamic_pointer_cast<Template>(Resources::LoadFromText("Switch/T",
        R"({"type": "Template", "components": [{ "type": "Switched", "a": 1, "b": 2 }],
            "children": [{ "name": "Child", "components": [{ "type": "Fielded", "title": "kept" }] }]})"));
    // The first copy binds `a`; the next two bind `b` and so differ from it, and the last goes
    // back to the first way.
    for (bool bindB : {false, true, true, false}) {
        SCOPED_TRACE(bindB);
        Switched::bindB = bindB;
        GameObject* go = Instantiate(t);
        auto* s = go->GetComponent<Switched>();
        // The field that was not bound keeps its 0, even though the JSON has a value for it.
        EXPECT_EQ(s->a, bindB ? 0 : 1);
        EXPECT_EQ(s->b, bindB ? 2 : 0);
        ASSERT_EQ(go->GetTransform()->ChildCount(), 1u);
        // The child must be complete in each round, which shows that switching to the JSON build
        // neither loses nor doubles the rest of the tree.
        EXPECT_EQ(go->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Fielded>()->title, "kept");
    }
    Switched::bindB = false;
}

}  // namespace
}  // namespace engine::testing
