/*
 * Records UI drawing as a flat command list. Text commands hold only an offset and length into the
 * shared byte buffer, which Text resolves again, so both containers are cleared together. Clips
 * are recorded in sequence with the quads and text they surround.
 */
#include "engine/render/UiDrawList.h"

#include <algorithm>

namespace engine {

UiRect UiRect::Intersect(const UiRect& o) const {
    // Rectangles that don't meet give a zero size, not a negative one: spans 0 to 10 and 20 to 30
    // give x 20, width 0.
    float l = std::max(x, o.x), t = std::max(y, o.y);
    float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
    return {l, t, std::max(r - l, 0.0f), std::max(b - t, 0.0f)};
}

void UiDrawList::Reserve(size_t commands, size_t textBytes) {
    commands_.reserve(commands);
    text_.reserve(textBytes);
}

void UiDrawList::Clear() {
    commands_.clear();
    text_.clear();
}

void UiDrawList::AddQuad(const UiRect& rect, const glm::vec4& color, TextureHandle texture, const UiRect& uv) {
    UiCommand& c = commands_.emplace_back();
    c.type = UiCommandType::Quad;
    c.rect = rect;
    c.uv = uv;
    c.texture = texture;
    c.color = color;
}

void UiDrawList::AddText(std::string_view utf8, float pixelSize, const glm::vec4& color, glm::vec2 baseline,
                         bool bold) {
    if (utf8.empty()) return;
    UiCommand& c = commands_.emplace_back();
    c.type = UiCommandType::Text;
    c.bold = bold;
    c.color = color;
    c.baseline = baseline;
    c.pixelSize = pixelSize;
    // Taken before the append, so it marks where this run starts. An offset stays valid when the
    // buffer grows and moves.
    c.textOffset = uint32_t(text_.size());
    c.textLength = uint32_t(utf8.size());
    text_.append(utf8);
}

void UiDrawList::PushClip(const UiRect& rect) {
    UiCommand& c = commands_.emplace_back();
    c.type = UiCommandType::PushClip;
    c.rect = rect;
}

void UiDrawList::PopClip() { commands_.emplace_back().type = UiCommandType::PopClip; }

// The view points into the shared buffer, so use it before the list is next added to or cleared.
std::string_view UiDrawList::Text(const UiCommand& command) const {
    if (command.type != UiCommandType::Text || command.textOffset + command.textLength > text_.size()) return {};
    return std::string_view(text_).substr(command.textOffset, command.textLength);
}

}  // namespace engine
