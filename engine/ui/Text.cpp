/*
 * Holds a label's text and settings and turns them into positioned runs when asked. The setters
 * raise dirty_, Layout rebuilds its cached result when that flag or one of its inputs differs, and
 * Draw moves the cached runs to the rectangle and tints them.
 */
#include "engine/ui/Text.h"

#include "engine/assets/FieldBinder.h"
#include "engine/render/Font.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
    // The other setters drop only this label's cached runs; new text also asks for a whole UI
    // layout.
    UiSystem::MarkLayoutChanged();
}
void Text::SetFontSize(int size) {
    fontSize_ = size;
    dirty_ = true;
}
void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    dirty_ = true;
}
void Text::SetBold(bool b) {
    bold_ = b;
    dirty_ = true;
}
void Text::SetWrap(bool w) {
    wrap_ = w;
    dirty_ = true;
}
void Text::SetRichText(bool r) {
    richText_ = r;
    dirty_ = true;
}

const TextLayout& Text::Layout(float width, float height, float pixelScale) {
    const glm::vec2 box{width, height};
    // Color() is compared because it goes into the runs through `s.color` and no setter here
    // raises dirty_ for it.
    if (!dirty_ && box == laidBox_ && pixelScale == laidScale_ && Color() == laidColor_) return layout_;
    std::vector<RichSpan> spans;
    if (richText_) {
        spans = ParseRichText(text_);
    } else {
        spans.push_back(RichSpan{text_});
    }
    TextLayoutSettings s;
    s.pixelSize = float(fontSize_) * pixelScale;
    s.pixelScale = pixelScale;
    s.width = width;
    s.height = height;
    s.alignment = alignment_;
    s.wrap = wrap_;
    s.bold = bold_;
    s.color = Color();
    layout_ = LayoutRichText(Font::Default(), spans, s);
    laidBox_ = box;
    laidScale_ = pixelScale;
    laidColor_ = Color();
    dirty_ = false;
    return layout_;
}

void Text::Draw(const UiDrawArgs& a) {
    if (text_.empty()) return;
    const TextLayout& layout = Layout(a.rect.width, a.rect.height, a.pixelScale);
    for (const TextRun& run : layout.runs) {
        if (run.text.empty()) continue;
        // Tint and fade are applied per draw and not stored in the runs, so a fade needs no new
        // layout.
        glm::vec4 c = run.color * Tint();
        c.a *= a.alpha;
        a.list.AddText(run.text, run.pixelSize, c, {a.rect.x + run.baseline.x, a.rect.y + run.baseline.y}, run.bold);
    }
}

void Text::BindFields(FieldBinder& b) {
    Graphic::BindFields(b);
    b.Value("text", text_);
    b.Value("fontSize", fontSize_);
    Bind(b, "alignment", alignment_);
    b.Value("bold", bold_);
    b.Value("wrap", wrap_);
    b.Value("richText", richText_);
    // Binding writes the members without the setters, so the flag is raised here.
    dirty_ = true;
}

}  // namespace engine
