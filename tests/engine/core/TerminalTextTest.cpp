#include "engine/core/TerminalText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TerminalTextTest, PlainOutputDropsKnownTagsAndKeepsOthers) {
    struct Case {
        const char* markup;
        const char* plain;
    } cases[] = {
        {"<color=green>[Analytics] >> start : 1</color>", "[Analytics] >> start : 1"},
        {"<b>bold</b> <i>it</i> <size=50%>small</size>", "bold it small"},
        {"<color=#FF8000>hex</color>", "hex"},
        {"a < b and <unknown>tag</unknown>", "a < b and <unknown>tag</unknown>"},
        {"<color=nosuch>x</color>", "<color=nosuch>x"},  // an unknown colour stays literal
        {"unclosed <b>bold", "unclosed bold"},
        {"no tags at all", "no tags at all"},
    };
    for (const Case& c : cases) EXPECT_EQ(TerminalText(c.markup, false), c.plain) << c.markup;
}

TEST(TerminalTextTest, AnsiOutputColoursAndRestoresTheOuterStyle) {
    EXPECT_EQ(TerminalText("<color=green>ok</color> done", true), "\x1b[0;32mok\x1b[0m done");
    EXPECT_EQ(TerminalText("<b>a<color=#102030>b</color>c</b>", true),
              "\x1b[0;1ma\x1b[0;1;38;2;16;32;48mb\x1b[0;1mc\x1b[0m");
    // A tag left open is reset at the end of the line, so the terminal's style is not left changed.
    EXPECT_EQ(TerminalText("<color=red>left open", true), "\x1b[0;31mleft open\x1b[0m");
}

}  // namespace
}  // namespace engine
