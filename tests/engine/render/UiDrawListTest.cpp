/*
 * Fills a UI command list as a frame would and reads it back, then checks how clip rectangles
 * intersect. Text is looked up through the list that holds the command.
 */
#include "engine/render/UiDrawList.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UiDrawList, KeepsOrderAndTextAndReusesItsMemory) {
    UiDrawList list;
    list.Reserve(8, 64);
    // The second round shows that Clear drops the old commands but keeps the reserved room: five
    // are left, not ten, and capacity is still 8.
    for (int frame = 0; frame < 2; ++frame) {
        list.Clear();
        list.AddQuad({0, 0, 10, 10}, glm::vec4(1));
        list.PushClip({1, 2, 3, 4});
        list.AddText("Score", 20, glm::vec4(1), {5, 30}, true);
        list.AddText("", 20, glm::vec4(1), {5, 30});  // nothing to draw: no command
        list.AddText("42", 12, glm::vec4(1), {5, 50});
        list.PopClip();
    }
    ASSERT_EQ(list.Size(), 5u);
    const auto& c = list.Commands();
    EXPECT_EQ(c[0].type, UiCommandType::Quad);
    EXPECT_EQ(c[1].type, UiCommandType::PushClip);
    EXPECT_EQ(c[1].rect, (UiRect{1, 2, 3, 4}));
    EXPECT_EQ(list.Text(c[2]), "Score");
    EXPECT_TRUE(c[2].bold);
    EXPECT_EQ(list.Text(c[3]), "42");
    EXPECT_EQ(list.Text(c[0]), "");
    EXPECT_EQ(c[4].type, UiCommandType::PopClip);
    EXPECT_EQ(list.Commands().capacity(), 8u);
}

TEST(UiRect, IntersectionOfDisjointRectsIsEmpty) {
    UiRect a{0, 0, 10, 10};
    // The overlap runs from 5 to 10 on both axes, stored as position and size.
    EXPECT_EQ(a.Intersect({5, 5, 10, 10}), (UiRect{5, 5, 5, 5}));
    EXPECT_TRUE(a.Intersect({20, 0, 5, 5}).IsEmpty());
}

}  // namespace
}  // namespace engine
