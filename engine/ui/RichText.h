#pragma once
// Rich text: the markup of Text labels and its layout. Tags: <size=NN%> (of the label's size),
// <size=NN> (absolute, in canvas units), <color=#RRGGBB> or #RRGGBBAA, <b>; each closed by its
// </...> tag. Unknown or unmatched tags stay as literal text. Layout breaks lines at '\n' and, when
// wrapping, between words; it places each line by the alignment in the box.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

struct RichSpan {
    std::string text;
    float sizeScale = 1.f;   // relative to the label's size
    float absoluteSize = 0;  // canvas units when > 0
    glm::vec4 color{1.f};
    bool hasColor = false;
    bool bold = false;
};

std::vector<RichSpan> ParseRichText(std::string_view markup);

// Text box alignment: rows upper, middle, lower; columns left, center, right.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

struct TextLayoutSettings {
    float pixelSize = 16;  // the label's size in pixels
    float pixelScale = 1;  // pixels per canvas unit (for absolute sizes)
    float width = 0, height = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool bold = false;
    glm::vec4 color{1.f};
};

struct TextRun {
    std::string text;
    float pixelSize = 16;
    glm::vec4 color{1.f};
    bool bold = false;
    glm::vec2 baseline{0.f};  // relative to the box's top-left, y down
    float width = 0;
};

struct TextLayout {
    std::vector<TextRun> runs;
    glm::vec2 size{0.f};  // of the laid-out text
};

TextLayout LayoutRichText(Font& font, const std::vector<RichSpan>& spans, const TextLayoutSettings& settings);

}  // namespace engine
