#pragma once
// Text: a label drawn in its object's rectangle with the default font: size in canvas units,
// alignment, colour, bold, wrapping at the rectangle's width and rich-text tags (see RichText.h).
// The layout is kept until the text, a setting, the rectangle or the scale changes.
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <string>

namespace engine {

class Text : public Graphic {
public:
    static constexpr std::string_view TypeName = "Text";

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool Bold() const { return bold_; }
    void SetBold(bool b);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool w);
    bool RichText() const { return richText_; }
    void SetRichText(bool r);

    // The layout for a box of `width` x `height` pixels at `pixelScale` pixels per unit.
    const TextLayout& Layout(float width, float height, float pixelScale);

    void Draw(const UiDrawArgs& args) override;
    void BindFields(FieldBinder& b) override;
    std::string_view GetTypeName() const override { return TypeName; }

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool bold_ = false;
    bool wrap_ = true;
    bool richText_ = true;

    bool dirty_ = true;
    glm::vec4 laidColor_{-1.f};
    glm::vec2 laidBox_{-1.f};
    float laidScale_ = -1.f;
    TextLayout layout_;
};

}  // namespace engine
