#pragma once
// UiDrawList: the UI's drawing for one frame, in pixels with the origin at the top-left, in
// drawing order: quads, text runs and clip rects. The UI toolkit refills it every frame; commands
// are small values in one vector and text bytes go into one shared buffer, so a frame that reuses
// the list allocates nothing once its capacity has grown.
#include "engine/render/RenderHandles.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    UiRect Intersect(const UiRect& o) const;
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

enum class UiCommandType : uint8_t { Quad, Text, PushClip, PopClip };

struct UiCommand {
    UiCommandType type = UiCommandType::Quad;
    bool bold = false;        // text
    UiRect rect;              // quad: where; push clip: the clip rect
    UiRect uv{0, 0, 1, 1};    // quad: part of the texture, v down from the image's top
    TextureHandle texture;    // quad: none draws the colour alone
    glm::vec4 color{1.0f};    // quad and text, multiplied with the texture, alpha included
    glm::vec2 baseline{0.0f}; // text: start of the run's baseline
    float pixelSize = 16.0f;  // text
    uint32_t textOffset = 0;  // text: bytes in UiDrawList's text buffer
    uint32_t textLength = 0;
};

class UiDrawList {
public:
    void Reserve(size_t commands, size_t textBytes = 0);
    void Clear();

    void AddQuad(const UiRect& rect, const glm::vec4& color, TextureHandle texture = {},
                 const UiRect& uv = {0, 0, 1, 1});
    void AddText(std::string_view utf8, float pixelSize, const glm::vec4& color, glm::vec2 baseline,
                 bool bold = false);
    void PushClip(const UiRect& rect);
    void PopClip();

    const std::vector<UiCommand>& Commands() const { return commands_; }
    std::string_view Text(const UiCommand& command) const;
    bool Empty() const { return commands_.empty(); }
    size_t Size() const { return commands_.size(); }

private:
    std::vector<UiCommand> commands_;
    std::string text_;
};

}  // namespace engine
