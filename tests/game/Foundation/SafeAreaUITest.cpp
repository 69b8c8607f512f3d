// SafeAreaUI: anchors from the safe area, once, at start.
#include "Foundation/SafeAreaUI.h"

#include "support/EngineFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiModule.h"

#include <gtest/gtest.h>

namespace {

using engine::Screen;

// Adds SafeAreaUI to the UI types the base world needs. The tests set the screen or log capture
// first and then run one frame, because the component does its work at start and not when it is
// added.
class SafeAreaUITest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterUiTypes();
        engine::ComponentRegistry::Register<SafeAreaUI::SafeAreaUI>();
    }
};

TEST_F(SafeAreaUITest, TallPhoneSafeAreaBecomesAnchorsOnceAtStart) {
    Screen::SetSize(1080, 2340);
    Screen::SetSafeArea({0, 80, 1080, 2180});
    engine::GameObject* go = engine::GameObject::CreateUI("Safe");
    auto* rect = dynamic_cast<engine::RectTransform*>(go->GetTransform());
    ASSERT_NE(rect, nullptr);
    rect->SetAnchoredPosition({3, 4});
    go->AddComponent<SafeAreaUI::SafeAreaUI>();
    Frames(1);
    // The safe area is given as x, y, width, height. Anchors are its edges divided by the screen
    // size: bottom 80 / 2340, top (80 + 2180) / 2340 = 2260 / 2340, with the full width giving 0
    // and 1.
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0.f, 80.f / 2340.f));
    EXPECT_EQ(rect->AnchorMax(), glm::vec2(1.f, 2260.f / 2340.f));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(3, 4)) << "offsets are left as they are";

    Screen::SetSize(2340, 1080);
    Screen::SetSafeArea({100, 0, 2140, 1080});
    Frames(1);
    // Had the component followed the rotation, the upper anchor would now be (2240 / 2340, 1).
    EXPECT_EQ(rect->AnchorMax(), glm::vec2(1.f, 2260.f / 2340.f)) << "not updated after the start";
}

TEST_F(SafeAreaUITest, ObjectWithoutUiRectangleIsReportedAndLeftAlone) {
    engine::LogCapture log;
    engine::GameObject::Create("Plain")->AddComponent<SafeAreaUI::SafeAreaUI>();
    Frames(1);
    EXPECT_TRUE(log.Contains("not a UI rectangle"));
}

}  // namespace
