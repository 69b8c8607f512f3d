/*
 * Loads, adds and unloads scenes and checks the scene count, the active scene and the hook journal
 * after each step. LoadScene returns its scene at once, while the async calls return an operation
 * whose outcome the tests read after running a frame. The last test does the same for the release
 * of unused assets.
 */
#include "TestComponents.h"
#include "support/EngineFixture.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {
namespace {

class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestTypes();
    }
};

TEST_F(SceneManagerTest, BaseSceneLoadsAtOnceWithReferencesResolved) {
    Scene* base = SceneManager::LoadScene("Scenes/Base");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene(), base);
    ASSERT_EQ(base->RootObjects().size(), 2u);
    auto* linker = base->RootObjects()[1]->GetComponent<Fielded>();
    // The second root object refers to the first, so the link must resolve to the object built for
    // this scene.
    EXPECT_EQ(linker->target.Get(), base->RootObjects()[0]);
    EXPECT_EQ(Journal().front(), "base:created");
}

TEST_F(SceneManagerTest, AdditiveLoadCompletesOnALaterFrameAndUnloadFollows) {
    SceneManager::LoadScene("Scenes/Base");
    auto op = SceneManager::LoadSceneAsync("Scenes/Stage");
    EXPECT_FALSE(op->IsDone());
    // Nothing is added until a frame runs, so callers can still rely on the old set of scenes.
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Succeeded());
    ASSERT_EQ(SceneManager::SceneCount(), 2);
    Scene* stage = SceneManager::GetSceneAt(1);
    EXPECT_EQ(stage->Path(), "Scenes/Stage");
    EXPECT_NE(SceneManager::GetActiveScene(), stage) << "loading does not change the active scene";
    SceneManager::SetActiveScene(stage);
    EXPECT_EQ(GameObject::Create("New")->GetScene(), stage);

    auto unload = SceneManager::UnloadSceneAsync(1);
    Frames(1);
    EXPECT_TRUE(unload->Succeeded());
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    // Stage was the active scene when it was unloaded, so the remaining scene has to take over.
    EXPECT_EQ(SceneManager::GetActiveScene(), SceneManager::GetSceneAt(0));
    EXPECT_EQ(Journal().back(), "stage:destroyed");
}

TEST_F(SceneManagerTest, PathThatNamesNoSceneFailsWithAMessage) {
    LogCapture log;
    auto missing = SceneManager::LoadSceneAsync("Scenes/Nowhere");
    auto wrongType = SceneManager::LoadSceneAsync("Scenes/NotAScene");
    Frames(1);
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_FALSE(wrongType->Succeeded());
    EXPECT_TRUE(log.Contains("Scenes/Nowhere"));
    EXPECT_TRUE(log.Contains("not a scene"));
    EXPECT_EQ(SceneManager::SceneCount(), 0);
    // An index without a scene still returns an operation, which then fails, so callers need no
    // null check.
    auto badIndex = SceneManager::UnloadSceneAsync(3);
    Frames(1);
    EXPECT_FALSE(badIndex->Succeeded());
}

TEST_F(SceneManagerTest, UnusedAssetsAreReleasedOnlyWhenNothingHoldsThem) {
    auto held = Resources::Load<TuningAsset>("Parameters/TuningAsset");
    // The result is dropped, which leaves the cache as the only holder of this asset.
    Resources::LoadAny("Parameters/Other");
    ASSERT_TRUE(held);
    EXPECT_EQ(Resources::CachedCount(), 3u);  // the tuning asset, its template, the other asset
    SceneManager::UnloadUnusedAssets();
    Frames(1);
    // Other is gone. The tuning asset stays because `held` points to it, and its template because
    // the asset's popup does.
    EXPECT_EQ(Resources::CachedCount(), 2u);
    EXPECT_EQ(Resources::Load<TuningAsset>("Parameters/TuningAsset"), held);
}

}  // namespace
}  // namespace engine::testing
