/*
 * Builds small canvases and compares the resulting screen rectangles, hit tests and drawn quads
 * with values worked out by hand. Anchored positions count upwards from the parent, while screen
 * rectangles count downwards from the top left, so a positive y offset gives a smaller screen y.
 * On the default 1920 x 1080 screen one canvas unit is one pixel; tests that change the screen or
 * the reference multiply by the scale. Some tests step frames to check that changes are noticed,
 * others call UpdateLayout or read the rectangles directly.
 */
#include "UiTestFixture.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"

#include <cmath>

namespace engine::testing {
namespace {

// The first argument is the measured rectangle, the second the expected one. The tolerance of a
// hundredth of a pixel absorbs rounding from scales such as 2/3 and lets the tables use values
// such as 153.33.
void ExpectRect(const UiRect& r, const UiRect& e) {
    EXPECT_NEAR(r.x, e.x, 0.01f);
    EXPECT_NEAR(r.y, e.y, 0.01f);
    EXPECT_NEAR(r.width, e.width, 0.01f);
    EXPECT_NEAR(r.height, e.height, 0.01f);
}

// The frame loop lays out only after a change; every kind of change still reaches the hit tests
// and the draw list on the next frame.
TEST_F(UiTest, EveryKindOfChangeReachesHitsAndDrawingOnTheNextFrame) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* a = MakeBox("A", canvas, {100, 100});
    auto hitAt = [](float x, float y) { return UiSystem::HitTest({x, y}); };
    auto drawsQuadAt = [](const UiRect& r) { return DrawsQuadAt(r); };
    Frames(1);
    EXPECT_EQ(hitAt(960, 540), a);
    // Idle frames must keep the earlier layout usable, not drop it.
    Frames(2);  // nothing changed
    EXPECT_EQ(hitAt(960, 540), a);

    RectOf(a)->SetAnchoredPosition({300, 0});
    Frames(1);
    EXPECT_EQ(hitAt(1260, 540), a) << "moved";
    // The canvas has no image of its own, so the place that A left must hit nothing.
    EXPECT_EQ(hitAt(960, 540), nullptr);
    EXPECT_TRUE(drawsQuadAt({1210, 490, 100, 100}));

    GameObject* holder = GameObject::CreateUI("Holder", canvas->GetTransform());
    Stretch(holder);
    holder->SetActive(false);
    // B is created while its holder is already inactive, so its first layout has to come from the
    // activation. Its centre is 960 - 300 = 660.
    GameObject* b = MakeBox("B", holder, {100, 100}, {-300, 0});
    Frames(1);
    EXPECT_EQ(hitAt(660, 540), nullptr) << "inside an inactive holder";
    holder->SetActive(true);
    Frames(1);
    EXPECT_EQ(hitAt(660, 540), b) << "activated";

    GameObject* c = GameObject::CreateUI("C", canvas->GetTransform());
    RectOf(c)->SetSizeDelta({100, 100});
    // An offset of 300 upwards puts the centre at screen y 540 - 300 = 240, and the quad at y
    // 190..290.
    RectOf(c)->SetAnchoredPosition({0, 300});
    Frames(1);
    EXPECT_EQ(hitAt(960, 240), nullptr) << "no graphic yet";
    c->AddComponent<UiImage>();
    Frames(1);
    EXPECT_EQ(hitAt(960, 240), c) << "an image added";
    EXPECT_TRUE(drawsQuadAt({910, 190, 100, 100}));
    c->GetComponent<UiImage>()->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(hitAt(960, 240), nullptr) << "its image disabled";
    // The old image goes and a new one comes with no frame between them, so the object has one
    // image before and after. The swap must be noticed all the same.
    DestroyImmediate(c->GetComponent<UiImage>());
    c->AddComponent<UiImage>();
    Frames(1);
    EXPECT_EQ(hitAt(960, 240), c) << "a new image in place of the destroyed one";
    DestroyImmediate(c->GetComponent<UiImage>());
    Frames(1);
    EXPECT_EQ(hitAt(960, 240), nullptr) << "its image destroyed";
    EXPECT_FALSE(drawsQuadAt({910, 190, 100, 100}));

    Screen::SetSize(1280, 720);
    Frames(1);
    // The centre of A is 640 + 300 * 2/3 = 840.
    EXPECT_EQ(hitAt(840, 360), a) << "a smaller screen scales the canvas by 2/3";
    canvas->GetComponent<Canvas>()->SetReferenceResolution({960, 540});
    Frames(1);
    // The scale is now 1280 / 960 = 4/3, so the centre is 640 + 300 * 4/3 = 1040 and the side
    // 400/3, which makes half a side 200/3.
    EXPECT_EQ(hitAt(1040, 360), a) << "a smaller reference resolution scales it by 4/3";
    EXPECT_TRUE(drawsQuadAt({1040 - 200.f / 3, 360 - 200.f / 3, 400.f / 3, 400.f / 3}));
}

// A rect whose own fields alone change is laid out again with its children; a cell of a layout
// group still comes out where the group places it; a rect changed and then deactivated or
// destroyed in the same frame is harmless.
TEST_F(UiTest, ARectChangedAloneIsLaidOutWithItsChildrenAndGroupsKeepPlacingTheirCells) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeBox("Panel", canvas, {400, 400});
    GameObject* knob = MakeBox("Knob", panel, {50, 50}, {100, 0});
    GameObject* row = MakeBox("Row", canvas, {500, 100}, {0, -400});  // screen x 710..1210, y 890..990
    row->AddComponent<HorizontalLayoutGroup>();
    GameObject* cell = MakeBox("Cell", row, {50, 30});
    GameObject* other = MakeBox("Other", canvas, {20, 20}, {-600, 300});
    Frames(1);
    // The group puts the cell in the row's upper left corner, at 710..760 by 890..920, whose
    // centre is (735, 905).
    ASSERT_EQ(UiSystem::HitTest({735, 905}), cell);

    RectOf(panel)->SetAnchoredPosition({-300, 0});
    Frames(1);
    // The panel's centre moves to 660, and the knob keeps its offset of 100 from it: 760.
    EXPECT_EQ(UiSystem::HitTest({760, 540}), knob) << "the child follows its parent";
    EXPECT_TRUE(DrawsQuadAt({735, 515, 50, 50}));
    EXPECT_TRUE(DrawsQuadAt({350, 230, 20, 20})) << "the others stay";

    // The child is changed before its parent in the same frame. The result needs both: panel
    // centre 760, knob centre 860, and a 100 wide quad that starts at 810.
    RectOf(knob)->SetSizeDelta({100, 100});
    RectOf(panel)->SetAnchoredPosition({-200, 0});
    Frames(1);
    EXPECT_TRUE(DrawsQuadAt({810, 490, 100, 100})) << "both changes of one frame";

    // This position would take the cell far out of the row; the group must overwrite it.
    RectOf(cell)->SetAnchoredPosition({500, 300});
    Frames(1);
    EXPECT_EQ(UiSystem::HitTest({735, 905}), cell) << "the group places its cell";

    // The knob is moved and its panel hidden before any frame runs. Its old rectangle was 810..910
    // and the new one is 710..810, so the later hit at 760 succeeds only if the move survived the
    // time spent inactive.
    RectOf(knob)->SetAnchoredPosition({0, 0});
    panel->SetActive(false);
    Frames(1);
    EXPECT_EQ(UiSystem::HitTest({760, 540}), nullptr);
    panel->SetActive(true);
    Frames(1);
    EXPECT_EQ(UiSystem::HitTest({760, 540}), knob) << "laid out at its new place on activation";
    RectOf(knob)->SetAnchoredPosition({100, 0});
    DestroyImmediate(knob);
    Frames(1);
    // The panel covers x 560..960, so with the knob gone the same point falls through to it.
    EXPECT_EQ(UiSystem::HitTest({860, 540}), panel);
}

TEST_F(UiTest, AnchoredRectsScaleFromTheReferenceResolution) {
    struct Case { int w, h; float match; float scale; };
    // 1280x720 keeps the aspect; 1080x2340 (portrait) blends width and height ratios in log space.
    const Case cases[] = {{1920, 1080, 0.5f, 1.f}, {1280, 720, 0.5f, 2.f / 3.f},
                          {1080, 2340, 0.f, 1080.f / 1920.f}, {1080, 2340, 1.f, 2340.f / 1080.f},
                          {1080, 2340, 0.5f, std::sqrt(1080.f / 1920.f * 2340.f / 1080.f)}};
    // Match 0 takes the width ratio, 1 the height ratio, and 0.5 their geometric mean: for 1080 x
    // 2340 that is sqrt(0.5625 * 2.1667), about 1.104.
    for (const Case& c : cases) {
        FrameLoop::ResetWorld();
        RegisterUiTypes();
        Screen::SetSize(c.w, c.h);
        GameObject* canvas = MakeCanvas("Canvas");
        canvas->GetComponent<Canvas>()->SetMatchWidthOrHeight(c.match);
        GameObject* corner = MakeBox("Corner", canvas, {200, 100}, {-10, -10});
        RectOf(corner)->SetAnchors({1, 1}, {1, 1});
        RectOf(corner)->SetPivot({1, 1});
        // With stretched anchors the size is added to the parent's size, so -40 leaves a margin of
        // 20 units on each side.
        GameObject* inset = MakeBox("Inset", canvas, {-40, -40});
        RectOf(inset)->SetAnchors({0, 0}, {1, 1});
        const float s = c.scale;
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " match " << c.match);
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFactor(), s, 1e-4f);
        // The pivot is the top right corner, 10 units in from the screen's edges, so the left edge
        // lies 10 + 200 units from the right. At 1280 x 720 that gives x = 1280 - 140 = 1140.
        ExpectRect(RectOf(corner)->ScreenRect(), {c.w - 210 * s, 10 * s, 200 * s, 100 * s});
        ExpectRect(RectOf(inset)->ScreenRect(), {20 * s, 20 * s, c.w - 40 * s, c.h - 40 * s});
        // A screen point maps back into canvas units and the rectangle's own units.
        glm::vec2 local;
        // This point is the corner box's own pivot, hence local (0, 0).
        ASSERT_TRUE(RectOf(corner)->ScreenPointToLocal({c.w - 10 * s, 10 * s}, local));
        EXPECT_NEAR(local.x, 0.f, 0.01f);
        EXPECT_NEAR(local.y, 0.f, 0.01f);
        // The bottom left of the screen is the canvas origin, as canvas y grows upwards.
        const glm::vec2 cp = canvas->GetComponent<Canvas>()->ScreenToCanvas({0.f, float(c.h)});
        EXPECT_NEAR(cp.x, 0.f, 0.01f);
        EXPECT_NEAR(cp.y, 0.f, 0.01f);
    }
}

TEST_F(UiTest, ExpandFitsTheReferenceAndMaxAspectPillarboxesAWideScreen) {
    struct Case {
        int w, h;
        float scale;
        UiRect area;  // the screen part the canvas covers
    };
    // Reference 1080 x 1920, at most 3 : 4 wide: phones grow the canvas's height, a tablet its width,
    // and a landscape window gets a centred 3 : 4 column.
    const Case cases[] = {{1080, 2340, 1.f, {0, 0, 1080, 2340}},
                          {1170, 2532, 1170.f / 1080.f, {0, 0, 1170, 2532}},
                          {1536, 2048, 2048.f / 1920.f, {0, 0, 1536, 2048}},
                          {1280, 720, 720.f / 1920.f, {370, 0, 540, 720}}};
    // The scale is the smaller of the two ratios, taken after the area is narrowed. For 1280 x 720
    // the area is 720 * 0.75 = 540 wide and starts at (1280 - 540) / 2 = 370; the ratios are 540 /
    // 1080 = 0.5 and 720 / 1920 = 0.375, so 0.375 wins and the canvas measures 1440 x 1920 units.
    for (const Case& c : cases) {
        FrameLoop::ResetWorld();
        RegisterUiTypes();
        Screen::SetSize(c.w, c.h);
        GameObject* canvasObject = MakeCanvas("Canvas");
        auto* canvas = canvasObject->GetComponent<Canvas>();
        canvas->SetReferenceResolution({1080, 1920});
        canvas->SetScaleMode(CanvasScaleMode::Expand);
        canvas->SetMaxAspect(0.75f);
        GameObject* corner = MakeBox("Corner", canvasObject, {200, 100});
        RectOf(corner)->SetAnchors({0, 1}, {0, 1});
        RectOf(corner)->SetPivot({0, 1});
        int clicks = 0;
        corner->AddComponent<Button>()->Clicked.Add(corner, [&clicks] { ++clicks; });
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        ExpectRect(canvas->ScreenArea(), c.area);
        const glm::vec2 size = canvas->CanvasSize();
        // Taking the smaller ratio means that the canvas is never smaller than the reference on
        // either axis, so content designed for the reference fits.
        EXPECT_GE(size.x, 1080.f - 0.01f);
        EXPECT_GE(size.y, 1920.f - 0.01f);
        ExpectRect(RectOf(corner)->ScreenRect(), {c.area.x, 0, 200 * c.scale, 100 * c.scale});
        const glm::vec2 cp = canvas->ScreenToCanvas({c.area.x, float(c.h)});
        EXPECT_NEAR(cp.x, 0.f, 0.01f);
        EXPECT_NEAR(cp.y, 0.f, 0.01f);
        // A tap lands on the button inside the column; one left of the column hits nothing.
        UiDriver::TapAt({c.area.x + 10 * c.scale, 10 * c.scale});
        EXPECT_EQ(clicks, 1);
        // Only the landscape case has a bar to the left of the column; in the others the area
        // starts at 0 and there is nothing to tap.
        if (c.area.x > 0) UiDriver::TapAt({c.area.x - 5, 10 * c.scale});
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(UiTest, ScaledAndRotatedRectsReportTheirWorldCorners) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* box = MakeBox("Box", canvas, {100, 50});
    RectOf(box)->SetLocalScale({2, 2, 1});
    RectOf(box)->SetLocalEulerAngles({0, 0, 90});
    std::array<glm::vec3, 4> c;
    // World corners have y pointing up. The first is the lower left one: (-50, -25) doubled is
    // (-100, -50), a quarter turn makes it (50, -100), and adding the centre gives (1010, 440).
    RectOf(box)->GetWorldCorners(c);
    // Rotated a quarter turn about its centre (960, 540) and doubled: 100 x 200 pixels.
    EXPECT_NEAR(c[0].x, 1010.f, 0.01f);
    EXPECT_NEAR(c[0].y, 440.f, 0.01f);
    ExpectRect(RectOf(box)->ScreenRect(), {910, 440, 100, 200});
}

TEST_F(UiTest, HorizontalGroupPlacesAndSizesChildren) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* row = MakeBox("Row", canvas, {500, 100});  // screen x 710..1210, y 490..590
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    // The values are left, right, top and bottom, as the inner box noted below shows.
    group->SetPadding({10, 20, 5, 15});
    group->SetSpacing(5);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 3; ++i) {
        cells.push_back(MakeBox("Cell" + std::to_string(i), row, {50 + 10.f * i, 30}));
        // The preferred size differs from each cell's own 50, 60 or 70 by 30, so the results show
        // which of the two the group used.
        cells.back()->AddComponent<LayoutElement>()->SetPreferredSize(100, 40);
    }
    // Neither this box nor the hidden one may take a slot or a gap. The free one stays 10 x 10 at
    // the row's centre, (955, 535), in every case.
    GameObject* free = MakeBox("Free", row, {10, 10}, {0, 0});
    free->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    GameObject* hidden = MakeBox("Hidden", row, {300, 10});
    hidden->SetActive(false);

    struct Case {
        bool controlW, controlH, expandW, expandH;
        TextAnchor align;
        std::vector<UiRect> expected;
    };
    // Inner box: x 720..1190 (470 wide), y 495..575 (80 high).
    const std::vector<Case> cases = {
        {false, false, false, false, TextAnchor::UpperLeft, {{720, 495, 50, 30}, {775, 495, 60, 30}, {840, 495, 70, 30}}},
        {true, true, false, false, TextAnchor::UpperLeft, {{720, 495, 100, 40}, {825, 495, 100, 40}, {930, 495, 100, 40}}},
        {true, true, false, false, TextAnchor::MiddleCenter, {{800, 515, 100, 40}, {905, 515, 100, 40}, {1010, 515, 100, 40}}},
        {true, true, true, true, TextAnchor::UpperLeft, {{720, 495, 153.33f, 80}, {878.33f, 495, 153.33f, 80}, {1036.67f, 495, 153.33f, 80}}},
        {false, false, true, false, TextAnchor::LowerRight, {{813.33f, 545, 50, 30}, {961.67f, 545, 60, 30}, {1120, 545, 70, 30}}},
    };
    // Expanding without controlling the width shares out the free space but leaves the cells their
    // size. In the last case 470 - 180 - 10 = 280 is free, 93.33 for each slot; the first slot is
    // 143.33 wide and its cell sits at the right end, 720 + 143.33 - 50 = 813.33. When the width
    // is controlled too, the cells fill equal slots of (470 - 10) / 3 = 153.33.
    for (const Case& c : cases) {
        // Cases that control the size overwrite it, so it is restored here; otherwise the last
        // case would start from the stretched cells.
        for (int i = 0; i < 3; ++i) RectOf(cells[i])->SetSizeDelta({50 + 10.f * i, 30});
        group->SetControlChildSize(c.controlW, c.controlH);
        group->SetChildForceExpand(c.expandW, c.expandH);
        group->SetChildAlignment(c.align);
        UiSystem::UpdateLayout();
        SCOPED_TRACE(static_cast<int>(c.align));
        for (int i = 0; i < 3; ++i) ExpectRect(RectOf(cells[i])->ScreenRect(), c.expected[i]);
        ExpectRect(RectOf(free)->ScreenRect(), {955, 535, 10, 10});
    }
}

// A grid wraps its cells into rows, centres the rows and, fitting its height, grows with the cells;
// a fitting row grows its width the same way.
TEST_F(UiTest, GridWrapsCellsIntoRowsAndFittingGroupsGrowWithTheirCells) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* grid = MakeBox("Grid", canvas, {500, 10});  // screen x 710..1210, top fixed at 540
    // With the pivot on the top edge, the fitted height grows downwards and the first row stays in
    // place.
    RectOf(grid)->SetPivot({0.5f, 1.f});
    auto* group = grid->AddComponent<GridLayoutGroup>();
    group->SetCellSize({100, 50});
    group->SetSpacing({10, 20});
    group->SetPadding({10, 10, 5, 5});
    group->SetChildAlignment(TextAnchor::UpperCenter);
    group->SetFitHeight(true);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeBox("Cell" + std::to_string(i), grid, {30, 30}));
    // If it were counted, it would join the fifth cell in the last row and push that cell off
    // centre.
    GameObject* hidden = MakeBox("Hidden", grid, {30, 30});
    hidden->SetActive(false);
    // 480 inner units hold four cells (430 wide, 25 free each side); the fifth, alone in row two, is
    // centred on its own.
    EXPECT_EQ(group->ColumnsFor(500), 4);
    UiSystem::UpdateLayout();
    // The left edge is 710 + 10 padding + 25 free = 745. The second row starts one cell and one
    // gap lower, at 545 + 50 + 20 = 615, and the height is 5 + 50 + 20 + 50 + 5 = 130.
    ExpectRect(RectOf(cells[0])->ScreenRect(), {745, 545, 100, 50});
    ExpectRect(RectOf(cells[3])->ScreenRect(), {1075, 545, 100, 50});
    ExpectRect(RectOf(cells[4])->ScreenRect(), {910, 615, 100, 50});
    ExpectRect(RectOf(grid)->ScreenRect(), {710, 540, 500, 130});
    // Two columns make three rows: each full row is 210 wide and starts at 855, and the height
    // becomes 5 + 3 * 50 + 2 * 20 + 5 = 200.
    group->SetColumns(2);
    UiSystem::UpdateLayout();
    ExpectRect(RectOf(cells[1])->ScreenRect(), {965, 545, 100, 50});
    ExpectRect(RectOf(cells[4])->ScreenRect(), {910, 685, 100, 50});
    EXPECT_NEAR(RectOf(grid)->Size().y, 200.f, 0.01f);

    GameObject* row = MakeBox("Row", canvas, {10, 60});
    // The pivot on the left edge makes the fitted width grow to the right, from a starting width
    // smaller than the padding alone.
    RectOf(row)->SetPivot({0.f, 0.5f});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(5);
    h->SetPadding({20, 20, 0, 0});
    h->SetFitWidth(true);
    for (int i = 0; i < 3; ++i) MakeBox("Item" + std::to_string(i), row, {40, 40});
    UiSystem::UpdateLayout();
    EXPECT_NEAR(RectOf(row)->Size().x, 20 + 40 * 3 + 5 * 2 + 20, 0.01f);
}

}  // namespace
}  // namespace engine::testing
