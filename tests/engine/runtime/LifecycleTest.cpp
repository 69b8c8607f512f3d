/*
 * Drives objects and components through frames and checks which hooks run, in what order, and when
 * things are really gone. Recorder components write "tag:hook" entries into a shared journal that
 * the tests compare, while OnUpdateDo runs test code from inside the update walk. A test builds
 * its objects, advances the engine with Frames(n) and reads results in between, so the order of
 * its statements is part of what it checks. Sizes of the dispatch lists show whether dead or idle
 * components are still being called.
 */
#include "TestComponents.h"
#include "support/EngineFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

#include <functional>

namespace engine::testing {
namespace {

using Strings = std::vector<std::string>;

// Inside this namespace the fixture's name hides engine::Lifecycle, so the tests have to spell out
// engine::Lifecycle to reach the engine's lists.
class Lifecycle : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestTypes();
    }
};

// Runs a function from its update, once.
class OnUpdateDo : public Component {
public:
    std::function<void()> action;
    int updates = 0;

protected:
    void OnUpdate() override {
        ++updates;
        // The callable lives in a local during the call, and no member is touched afterwards, so
        // an action may destroy this component or assign a new action.
        if (auto a = std::move(action)) a();
    }
};

// The tag is set after AddComponent returns, so a hook that runs inside AddComponent on an active
// object cannot see it yet.
Recorder* AddRecorder(GameObject* go, std::string tag) {
    auto* r = go->AddComponent<Recorder>();
    r->tag = std::move(tag);
    return r;
}

TEST_F(Lifecycle, HooksRunInOrderAndStartPrecedesFirstUpdate) {
    auto* go = GameObject::Create("A");
    // Deactivating first holds the hooks back until the tag is set, so that even the created entry
    // carries "a".
    go->SetActive(false);
    auto* r = AddRecorder(go, "a");
    EXPECT_TRUE(Journal().empty()) << "an inactive object runs no hooks";
    go->SetActive(true);
    EXPECT_EQ(Journal(), (Strings{"a:created", "a:activated"}));
    EXPECT_EQ(r->updates, 0);
    Frames(1);
    // Updates are counted in the recorder and not journaled, so "a:started" stays the last entry
    // although an update followed it in the same frame.
    EXPECT_EQ(Journal().back(), "a:started");
    EXPECT_EQ(r->updates, 1);
    r->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(Journal().back(), "a:deactivated");
    r->SetEnabled(true);
    EXPECT_EQ(Journal().back(), "a:activated");
}

TEST_F(Lifecycle, DeferredDestroyKeepsObjectValidUntilFrameEnd) {
    auto* victim = GameObject::Create("Victim");
    AddRecorder(victim, "v");
    Ref<GameObject> ref(victim);
    bool validDuringFrame = false, requested = false;
    auto* killer = GameObject::Create("Killer")->AddComponent<OnUpdateDo>();
    // The captures by reference hold because the action runs inside Frames(1) below, while the
    // locals still exist.
    killer->action = [&] {
        // Destroy only marks the object here: the Ref still resolves on the next line and turns
        // false once the frame has ended.
        Destroy(victim);
        validDuringFrame = static_cast<bool>(ref);
        requested = victim->IsDestroyRequested();
    };
    Frames(1);
    EXPECT_TRUE(validDuringFrame);
    EXPECT_TRUE(requested);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Journal().back(), "v:destroyed");
}

TEST_F(Lifecycle, DestroyingAndCreatingDuringUpdateIsSafe) {
    // A destroys B at once and creates C during the update walk: B gets no update after that,
    // C waits for its start until the next frame, nothing crashes.
    auto* a = GameObject::Create("A")->AddComponent<OnUpdateDo>();
    auto* b = GameObject::Create("B")->AddComponent<OnUpdateDo>();
    Ref<OnUpdateDo> bRef(b);
    OnUpdateDo* c = nullptr;
    // Both components need to have started, so that the next frame tests the update walk and not
    // the first start.
    Frames(1);  // start everyone
    a->action = [&] {
        DestroyImmediate(b->GetGameObject());
        c = GameObject::Create("C")->AddComponent<OnUpdateDo>();
    };
    Frames(1);
    EXPECT_FALSE(bRef);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->updates, 0);
    Frames(1);
    EXPECT_EQ(c->updates, 1);
    // The two entries left are A and C; B was taken off the list when it was destroyed.
    EXPECT_EQ(engine::Lifecycle::ListSize(engine::Lifecycle::Update), 2u);
}

// Looks at a sibling from its destroy hooks, as a listener that unsubscribes would.
class SiblingWatcher : public Component {
public:
    // The static vector outlives a single test, so a test has to clear it before it counts
    // entries.
    static std::vector<bool>& Seen() {
        static std::vector<bool> seen;
        return seen;
    }

protected:
    void OnDeactivated() override { Seen().push_back(GetComponent<Recorder>() != nullptr); }
    void OnDestroyed() override {
        Seen().push_back(GetComponent<Recorder>() != nullptr);
        SetEnabled(false);
        SetEnabled(true);  // must not come back to life while its object goes
    }
};

TEST_F(Lifecycle, SiblingsStayReachableFromDestroyHooksAndNothingReactivates) {
    SiblingWatcher::Seen().clear();
    auto* go = GameObject::Create("Go");
    go->AddComponent<SiblingWatcher>();
    AddRecorder(go, "r");
    Frames(1);
    Journal().clear();
    DestroyImmediate(go);
    // One entry comes from OnDeactivated and one from OnDestroyed; both found the Recorder, though
    // the whole object was going away.
    EXPECT_EQ(SiblingWatcher::Seen(), (std::vector<bool>{true, true}));
    EXPECT_EQ(Journal(), (Strings{"r:deactivated", "r:destroyed"}));
    EXPECT_EQ(engine::Lifecycle::ListSize(engine::Lifecycle::Update), 0u);
    // A further frame would call into destroyed components if a dispatch list still held one.
    Frames(1);
}

TEST_F(Lifecycle, DestroyAfterSecondsCountsScaledTime) {
    auto* go = GameObject::Create("Timed");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    Frames(20);  // 0.33 s
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0.f);
    Frames(60);
    EXPECT_TRUE(ref) << "no scaled time passes at time scale 0";
    Time::SetTimeScale(1.f);
    // 20 + 9 = 29 scaled steps make 0.483 s, just short of the delay; the 60 frames at scale 0
    // added nothing.
    Frames(9);
    EXPECT_TRUE(ref);
    Frames(1);  // the 30th step of 1/60 s ends the half second, however the float steps round
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, OnDestroyedRunsOnlyForCreatedComponentsAndChildrenGoWithParent) {
    auto* parent = GameObject::Create("P");
    AddRecorder(parent, "p");
    auto* child = GameObject::Create("C", parent->GetTransform());
    // The child is inactive before it gets its recorder, so "c" never runs its created hook and
    // must not journal a destroyed one either. The Ref shows that the child is destroyed all the
    // same.
    child->SetActive(false);
    AddRecorder(child, "c");
    Ref<GameObject> childRef(child);
    Journal().clear();
    DestroyImmediate(parent);
    EXPECT_EQ(Journal(), (Strings{"p:deactivated", "p:destroyed"}));
    EXPECT_FALSE(childRef);
}

TEST_F(Lifecycle, ComponentQueriesWalkDepthFirstInSiblingOrder) {
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("A", root->GetTransform());
    auto* a1 = GameObject::Create("A1", a->GetTransform());
    auto* b = GameObject::Create("B", root->GetTransform());
    // Recorders are added in the order b, a1, a, which differs from the tree order a, a1, b, so a
    // query that followed creation order would fail.
    AddRecorder(b, "b");
    AddRecorder(a1, "a1");
    AddRecorder(a, "a");
    // Switching A off also hides A1 below it, which leaves only "b" for a query that skips
    // inactive objects.
    a->SetActive(false);
    auto tags = [](const std::vector<Recorder*>& list) {
        Strings out;
        for (auto* r : list) out.push_back(r->tag);
        return out;
    };
    EXPECT_EQ(tags(root->GetComponentsInChildren<Recorder>()), (Strings{"b"}));
    EXPECT_EQ(tags(root->GetComponentsInChildren<Recorder>(true)), (Strings{"a", "a1", "b"}));
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true)->tag, "a");
    b->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(tags(root->GetComponentsInChildren<Recorder>(true)), (Strings{"b", "a", "a1"}));
    // The upward search begins at the object itself, so A1 finds its own recorder before that of
    // its parent A.
    EXPECT_EQ(a1->GetComponentInParent<Recorder>()->tag, "a1");
}

TEST_F(Lifecycle, SearchSpansLoadedScenesAndSurvivorsOutliveUnload) {
    SceneManager::CreateScene("Base");
    Scene* content = SceneManager::CreateScene("Content");
    // New objects go into the active scene, so both objects below start out in Content.
    SceneManager::SetActiveScene(content);
    auto* inContent = GameObject::Create("InContent");
    AddRecorder(inContent, "content")->GetGameObject()->SetActive(false);
    auto* survivor = GameObject::Create("Survivor");
    AddRecorder(survivor, "survivor");
    DontDestroyOnLoad(survivor);
    EXPECT_EQ(FindObjectOfType<Recorder>()->tag, "survivor");
    // The inactive "content" recorder comes first when inactive objects count; without the flag it
    // is skipped and "survivor" is found.
    EXPECT_EQ(FindObjectOfType<Recorder>(true)->tag, "content");
    // Index 1 is Content, as Base was created first. The unload is complete after the next frame.
    SceneManager::UnloadSceneAsync(1);
    Frames(1);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 1u);
    EXPECT_EQ(FindObjectOfType<Recorder>()->tag, "survivor");
}

TEST_F(Lifecycle, BaseHooksThatAreNotOverriddenLeaveTheDispatchLists) {
    for (int i = 0; i < 3; ++i) GameObject::Create("Plain")->AddComponent<Fielded>();
    AddRecorder(GameObject::Create("R"), "r");
    Frames(2);
    // Of four components only the Recorder stays listed for updates; the three Fielded ones drop
    // out, and nothing here stays listed for late updates.
    EXPECT_EQ(engine::Lifecycle::ListSize(engine::Lifecycle::Update), 1u);
    EXPECT_EQ(engine::Lifecycle::ListSize(engine::Lifecycle::LateUpdate), 0u);
}

}  // namespace
}  // namespace engine::testing
