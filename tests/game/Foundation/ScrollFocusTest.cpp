/*
 * Checks the calculation of the scroll position that brings an item to the middle of a ScrollRect.
 * SetUp builds a canvas, a viewport and a content row, then lays them out once. Tests place items
 * with ItemAt and compare the returned normalized position, where 0 is the left end and 1 the
 * right.
 */
#include "FoundationFixture.h"

#include "Foundation/Extensions.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSystem.h"

namespace Corvane::testing {
namespace {

// A 400-wide viewport over a 1000 x 100 content row pinned to its left edge, with one item.
class ScrollFocusTest : public FoundationTest {
protected:
    engine::ScrollRect* view = nullptr;
    engine::RectTransform* content = nullptr;

    void SetUp() override {
        FoundationTest::SetUp();
        engine::RegisterUiTypes();
        auto* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* viewport = engine::GameObject::CreateUI("View", canvas->GetTransform());
        Rect(viewport)->SetSizeDelta({400, 100});
        view = viewport->AddComponent<engine::ScrollRect>();
        // Horizontal scrolling only, so the y result has to come from the view's current position.
        view->SetAxes(true, false);
        auto* row = engine::GameObject::CreateUI("Content", viewport->GetTransform());
        content = Rect(row);
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({1000, 100});
        view->SetContent(content);
        engine::UiSystem::UpdateLayout();
    }
    static engine::RectTransform* Rect(engine::GameObject* go) {
        return static_cast<engine::RectTransform*>(go->GetTransform());
    }
    // The item is anchored to the content's left edge, so x is the distance from that edge to the
    // item's centre.
    engine::RectTransform* ItemAt(float x) {
        auto* item = Rect(engine::GameObject::CreateUI("Item", content->GetTransform()));
        item->SetAnchors({0, 0.5f}, {0, 0.5f});
        item->SetSizeDelta({100, 100});
        item->SetAnchoredPosition({x, 0});
        return item;
    }
};

TEST_F(ScrollFocusTest, CentresTheItemOnTheScrolledAxisAndClampsAtTheEnds) {
    const struct {
        float itemCentre;
        // The content can travel 1000 - 400 = 600 and the viewport's middle is at 200, so the
        // result is (centre - 200) / 600. For 700 that is 500 / 600 = 0.8333; 50 gives a negative
        // value clamped to 0, and 990 gives 790 / 600, clamped to 1.
        float expected;
    } cases[] = {{700.f, 0.8333333f}, {500.f, 0.5f}, {50.f, 0.f}, {990.f, 1.f}};
    for (const auto& c : cases) {
        const glm::vec2 p = Extensions::CalculateNormalizedPosition(view, ItemAt(c.itemCentre));
        EXPECT_NEAR(p.x, c.expected, 1e-3f) << c.itemCentre;
    }
}

TEST_F(ScrollFocusTest, KeepsTheCurrentPositionOnAxesThatDoNotScrollOrFit) {
    const glm::vec2 before = view->NormalizedPosition();
    const glm::vec2 p = Extensions::CalculateNormalizedPosition(view, ItemAt(700.f));
    EXPECT_FLOAT_EQ(p.y, before.y) << "the view does not scroll vertically";
    content->SetSizeDelta({300, 100});  // now smaller than the viewport
    // At 300 wide the content leaves nothing to scroll, so the current x comes back instead of a
    // division by a zero or negative range.
    EXPECT_FLOAT_EQ(Extensions::CalculateNormalizedPosition(view, ItemAt(100.f)).x, view->NormalizedPosition().x);
    EXPECT_EQ(Extensions::CalculateNormalizedPosition(nullptr, nullptr), glm::vec2(0.f));
}

}  // namespace
}  // namespace Corvane::testing
