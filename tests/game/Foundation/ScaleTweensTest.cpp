/*
 * Checks the scale-in and scale-out helpers on a plain transform, and the screen aspect constants.
 * The target starts at scale 2, so a helper that ended on a fixed 1 would fail.
 */
#include "FoundationFixture.h"

#include "Foundation/Constants.h"
#include "Foundation/Extensions.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Screen.h"

namespace Corvane::testing {
namespace {

class ScaleTweensTest : public FoundationTest {
protected:
    engine::Transform* target = nullptr;
    void SetUp() override {
        FoundationTest::SetUp();
        engine::SceneManager::CreateScene("Base");
        target = engine::GameObject::Create("Target")->GetTransform();
        target->SetLocalScale(glm::vec3(2.f));
    }
};

TEST_F(ScaleTweensTest, AppearStartsAtZeroAndEndsOnTheExactScale) {
    int done = 0;
    Extensions::ScaleAppear(target, 0.2f, [&] { ++done; });
    EXPECT_EQ(target->LocalScale(), glm::vec3(0.f));
    // 30 frames are 0.5 s, past the 0.2 s tween, so the callback count also shows that it is not
    // repeated.
    Frames(30);
    EXPECT_EQ(target->LocalScale(), glm::vec3(2.f));
    EXPECT_EQ(done, 1);
}

TEST_F(ScaleTweensTest, DisappearResetsOrStaysAtZero) {
    for (bool reset : {true, false}) {
        // Each pass sets its own start scale, so neither depends on how the other left the target.
        target->SetLocalScale(glm::vec3(2.f));
        Extensions::ScaleDisappear(target, 0.2f, reset);
        EXPECT_EQ(target->LocalScale(), glm::vec3(2.f)) << "unchanged at the start";
        Frames(30);
        EXPECT_EQ(target->LocalScale(), reset ? glm::vec3(2.f) : glm::vec3(0.f)) << reset;
    }
}

TEST(Constants, ScreenAspectsAgainstTheReferenceSize) {
    engine::Screen::SetSize(960, 2160);
    // 960 / 1920 = 0.5 for the width and 2160 / 1080 = 2 for the height.
    EXPECT_FLOAT_EQ(Constants::ScreenWidthAspect(), 0.5f);
    EXPECT_FLOAT_EQ(Constants::ScreenHeightAspect(), 2.f);
    // This test has no fixture, so it must restore the static screen size itself. The checks are
    // EXPECTs, which carry on after a failure and still reach this line.
    engine::Screen::Reset();
}

}  // namespace
}  // namespace Corvane::testing
