#include "UiTestFixture.h"

#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>

namespace engine::testing {
namespace {

TEST_F(UiTest, SliderFillFollowsTheValueAndNonFiniteShowsEmpty) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* bar = MakeBox("Bar", canvas, {400, 20});
    GameObject* fill = MakeBox("Fill", bar, {0, 0});
    auto* slider = bar->AddComponent<Slider>();
    slider->SetFillRect(RectOf(fill));
    RectOf(fill)->SetAnchors({0, 0}, {1, 1});
    struct Case { float value; float width; };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (Case c : {Case{0.25f, 100}, Case{nan, 0}, Case{inf, 0}, Case{2.f, 400}, Case{-1.f, 0}}) {
        slider->SetValue(c.value);
        UiSystem::UpdateLayout();
        EXPECT_FLOAT_EQ(RectOf(fill)->ScreenRect().width, c.width) << c.value;
    }
}

TEST_F(UiTest, ScrollViewClipsItsContentInTheDrawListAndHits) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = MakeBox("View", canvas, {200, 100});  // x 860..1060, y 490..590
    GameObject* content = MakeBox("Content", view, {200, 300});
    RectOf(content)->SetAnchors({0, 1}, {0, 1});
    RectOf(content)->SetPivot({0, 1});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(RectOf(content));
    scroll->SetAxes(false, true);
    int clicks = 0;
    MakeButton("Item", content, {200, 50}, clicks);
    RectOf(content->GetTransform()->Find("Item")->GetGameObject())->SetAnchoredPosition({0, -100});  // 100 below the content's centre
    UiSystem::UpdateLayout();
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.f);

    UiDrawList list;
    UiSystem::BuildDrawList(list);
    const auto& c = list.Commands();
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[1].type, UiCommandType::PushClip);
    EXPECT_EQ(c[1].rect, (UiRect{860, 490, 200, 100}));
    EXPECT_EQ(c[4].type, UiCommandType::PopClip);
    // The item lies below the viewport: its point is outside the clip, so it cannot be tapped.
    UiDriver::Tap("Item");
    EXPECT_EQ(clicks, 0);
    // Dragging up scrolls it into view, clamped at the content's end.
    UiDriver::DragAt({960, 580}, {0, -500});
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.f);
    EXPECT_FLOAT_EQ(RectOf(content)->ScreenRect().Bottom(), 590.f);
    UiDriver::Tap("Item");
    EXPECT_EQ(clicks, 1);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(RectOf(content)->ScreenRect().y, 390.f, 0.01f);
}

// A cell raised on its own sorted canvas (the tutorial's highlight) shows whole above the list,
// with its arrow beyond the viewport's edge, and keeps taking taps.
TEST_F(UiTest, ACellRaisedOnItsOwnCanvasIsNotClippedByTheScrollView) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = MakeBox("View", canvas, {200, 100});  // x 860..1060, y 490..590
    GameObject* content = MakeBox("Content", view, {200, 100});
    view->AddComponent<ScrollRect>()->SetContent(RectOf(content));
    int clicks = 0;
    GameObject* cell = MakeButton("Cell", content, {100, 50}, clicks)->GetGameObject();
    RectOf(cell)->SetAnchoredPosition({0, 50});  // straddles the viewport's top edge: y 465..515
    MakeBox("Arrow", cell, {40, 40}, {0, 60});    // above the cell, outside the viewport
    UiSystem::UpdateLayout();
    UiDriver::TapAt({960, 475});
    EXPECT_EQ(clicks, 0);  // still under the viewport's clip

    cell->AddComponent<Canvas>()->SetOverrideSorting(true);
    cell->GetComponent<Canvas>()->SetSortingOrder(10);
    cell->AddComponent<GraphicRaycaster>();
    UiDrawList list;
    UiSystem::BuildDrawList(list);
    const auto& c = list.Commands();
    ASSERT_EQ(c.back().type, UiCommandType::Quad);  // the arrow, drawn last and outside any clip
    EXPECT_EQ(c.back().rect, (UiRect{940, 410, 40, 40}));
    EXPECT_EQ(std::count_if(c.begin(), c.end(), [](const UiCommand& k) { return k.type == UiCommandType::PushClip; }), 1);
    EXPECT_EQ(c[c.size() - 3].type, UiCommandType::PopClip);  // the list's clip closed before the raised cell
    UiDriver::TapAt({960, 475});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, RichTextTagsSetSizeAndColourOfRuns) {
    const auto spans = ParseRichText("a<size=50%>b<color=#FF0000>c</size>d</color>e<bad>");
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[1].text, "b");
    EXPECT_FLOAT_EQ(spans[1].sizeScale, 0.5f);
    EXPECT_TRUE(spans[2].hasColor);
    EXPECT_FLOAT_EQ(spans[2].sizeScale, 0.5f);
    EXPECT_EQ(spans[3].text, "d");  // size closed, colour still open
    EXPECT_FLOAT_EQ(spans[3].sizeScale, 1.f);
    EXPECT_EQ(spans[3].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(spans[4].text, "e<bad>");  // unknown tags stay literal
    EXPECT_FALSE(spans[4].hasColor);

    Screen::SetSize(960, 540);  // half the reference: sizes in pixels halve
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* label = GameObject::CreateUI("Label", canvas->GetTransform());
    RectOf(label)->SetSizeDelta({1000, 200});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("Big <size=50%><color=#00FF00>small</color></size>");
    UiDrawList list;
    UiSystem::BuildDrawList(list);
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list.Text(list.Commands()[0]), "Big ");
    EXPECT_FLOAT_EQ(list.Commands()[0].pixelSize, 20.f);
    EXPECT_EQ(list.Text(list.Commands()[1]), "small");
    EXPECT_FLOAT_EQ(list.Commands()[1].pixelSize, 10.f);
    EXPECT_EQ(list.Commands()[1].color, glm::vec4(0, 1, 0, 1));
    EXPECT_GT(list.Commands()[1].baseline.x, list.Commands()[0].baseline.x);
}

TEST_F(UiTest, TextWrapsAtTheRectWidth) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* label = GameObject::CreateUI("Label", canvas->GetTransform());
    RectOf(label)->SetSizeDelta({120, 400});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(30);
    text->SetText("alpha beta gamma delta");
    const TextLayout& wrapped = text->Layout(120, 400, 1);
    EXPECT_GE(wrapped.runs.size(), 2u);
    EXPECT_LE(wrapped.size.x, 120.f);
    float lastY = -1;
    for (const TextRun& r : wrapped.runs) {
        EXPECT_GT(r.baseline.y, lastY);
        lastY = r.baseline.y;
    }
    text->SetWrap(false);
    EXPECT_EQ(text->Layout(120, 400, 1).runs.size(), 1u);
}

}  // namespace
}  // namespace engine::testing
