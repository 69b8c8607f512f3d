#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/PropertyRegistry.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"

#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

constexpr float kStep = 0.125f;

// A component with an alpha registered the way the UI registers its fade groups.
class AlphaHolder : public Component {
    ENGINE_TYPE_NAME(AlphaHolder)
public:
    float alpha = 0.5f;
};

class TweenAnimationTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTweenTypes();
        ComponentRegistry::Register<AlphaHolder>();
        // The getter and setter take the component by reference, which lets a fade read and write
        // alpha without knowing the component's type.
        PropertyRegistry::Register<AlphaHolder, float>(
            "AlphaHolder", "alpha", [](AlphaHolder& h) { return h.alpha; }, [](AlphaHolder& h, float a) { h.alpha = a; });
    }
    GameObject* Spawn() {
        GameObject* go = Instantiate(Resources::Load<Template>("Anim/TweenBox"));
        // An ASSERT macro returns from its function without a value, so it can't be used in this
        // non-void helper; callers assert on the result themselves.
        EXPECT_NE(go, nullptr);
        return go;
    }
};

TEST_F(TweenAnimationTest, TemplateTweensAutoplayFromTheirDesignerFields) {
    GameObject* box = Spawn();
    ASSERT_NE(box, nullptr);
    auto* holder = box->GetTransform()->Find("Fader")->GetGameObject()->GetComponent<AlphaHolder>();
    // Freezing scaled time separates the two tweens: the root's scale has to hold at its start
    // while the fader, on unscaled time, carries on.
    Time::SetTimeScale(0.f);
    Frames(1, kStep);
    EXPECT_EQ(box->GetTransform()->LocalScale(), glm::vec3(0.f)) << "set to `from` at the start, held by time scale 0";
    EXPECT_EQ(holder->alpha, 1.f);
    Frames(2, kStep);  // unscaled: 0.125 into the first leg (after the delay)
    EXPECT_NEAR(holder->alpha, 0.5f, 1e-5f);
    Frames(4, kStep);
    EXPECT_EQ(holder->alpha, 1.f) << "yoyo twice: back at the start";
    Time::SetTimeScale(1.f);
    // With scaled time running again, the root's tween can finish.
    Frames(5, kStep);
    EXPECT_EQ(box->GetTransform()->LocalScale(), glm::vec3(1.f, 2.f, 1.f));
    auto* idle = box->GetTransform()->Find("Idle");
    EXPECT_EQ(idle->LocalPosition(), glm::vec3(0.f)) << "no autoplay";
}

TEST_F(TweenAnimationTest, CodeCompletesRestartsPlaysAndKillsThem) {
    GameObject* box = Spawn();
    ASSERT_NE(box, nullptr);
    Transform* idle = box->GetTransform()->Find("Idle");
    auto* anim = idle->GetGameObject()->GetComponent<TweenAnimation>();
    Frames(1, kStep);
    anim->Complete();
    EXPECT_EQ(idle->LocalPosition(), glm::vec3(0.f, 1.f, 0.f));
    // The recoil pattern: complete, restart, play. Relative ends stay those of the first start.
    anim->Complete();
    // Restart moves the object back at once, with no frame in between. Had the relative end been
    // read again from the completed position, the next end would be y = 2 instead of 1.
    anim->Restart();
    anim->Play();
    EXPECT_EQ(idle->LocalPosition(), glm::vec3(0.f));
    Frames(1, kStep);
    EXPECT_NEAR(idle->LocalPosition().y, 0.5f, 1e-5f);
    // Rewind goes back to the start and waits there, so the three frames that follow move nothing
    // until Play.
    anim->Rewind();
    Frames(3, kStep);
    EXPECT_EQ(idle->LocalPosition(), glm::vec3(0.f));
    anim->Play();
    Frames(3, kStep);
    EXPECT_EQ(idle->LocalPosition(), glm::vec3(0.f, 1.f, 0.f));
    anim->Restart();
    // Killing straight after a restart leaves the object at its start, since Kill doesn't jump to
    // the end.
    anim->Kill();
    Frames(3, kStep);
    EXPECT_EQ(idle->LocalPosition(), glm::vec3(0.f));
    EXPECT_FALSE(anim->Tween().IsActive());

    // The handle is taken before the box is destroyed, because the component can't be asked for it
    // afterwards.
    auto root = box->GetComponent<TweenAnimation>()->Tween();
    EXPECT_TRUE(root.IsActive());
    DestroyImmediate(box);
    EXPECT_FALSE(root.IsActive());
}

TEST_F(TweenAnimationTest, BadKindOrMissingAlphaIsReportedNotFatal) {
    LogCapture log;
    GameObject* go = GameObject::Create("Plain");
    auto* anim = go->AddComponent<TweenAnimation>();
    anim->kind = "Fade";
    anim->autoplay = false;
    // This object has no component with a registered alpha, so a fade has nothing to drive and
    // logs that instead.
    anim->Play();
    EXPECT_TRUE(log.Contains("alpha"));
    auto* other = go->AddComponent<TweenAnimation>();
    other->kind = "Wobble";
    other->Play();
    EXPECT_TRUE(log.Contains("Wobble"));
    // Frames run after the failed Play to show that no tween comes to life later.
    Frames(2);
    EXPECT_FALSE(other->Tween().IsActive());
}

}  // namespace
}  // namespace engine
