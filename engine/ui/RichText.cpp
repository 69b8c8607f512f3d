/*
 * Parses label markup into styled spans, then lays the spans out as positioned runs. ParseRichText
 * keeps a stack of open tags and starts a new span when a tag opens or closes. LayoutRichText cuts
 * the spans into measured pieces with SplitPieces, fills lines word by word, joins neighbours of
 * equal style into one run, and finally places each line by the alignment. Pieces point into the
 * caller's spans, which must stay in place until the layout returns.
 */
#include "engine/ui/RichText.h"

#include "engine/render/Font.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace engine {
namespace {

enum class TagKind { Size, Color, Bold };

struct Style {
    TagKind kind;
    std::string body;  // the opening tag, re-applied when an earlier tag closes
};

// Six digits leave alpha at 1: "#FF8000" gives 1, 128/255, 0, 1. `out` is written only when every
// pair parses.
bool ParseHexColor(std::string_view hex, glm::vec4& out) {
    if (hex.size() != 7 && hex.size() != 9) return false;
    if (hex[0] != '#') return false;
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        int v = 0;
        const char* b = hex.data() + 1 + i * 2;
        auto [p, ec] = std::from_chars(b, b + 2, v, 16);
        if (ec != std::errc{} || p != b + 2) return false;
        c[i] = float(v) / 255.f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

bool ParseNumber(std::string_view s, float& out) {
    if (s.empty()) return false;
    // strtof needs a terminated string, which a string_view does not promise. Trailing characters,
    // zero, negatives and NaN are all refused below.
    std::string copy(s);
    char* end = nullptr;
    out = std::strtof(copy.c_str(), &end);
    return end == copy.c_str() + copy.size() && out > 0;
}

// Applies an opening tag's body ("size=50%") to `span`; false when it is not a known tag.
bool ApplyOpening(std::string_view body, RichSpan& span, TagKind& kind) {
    if (body == "b") {
        kind = TagKind::Bold;
        span.bold = true;
        return true;
    }
    if (body.starts_with("color=")) {
        kind = TagKind::Color;
        if (!ParseHexColor(body.substr(6), span.color)) return false;
        span.hasColor = true;
        return true;
    }
    if (body.starts_with("size=")) {
        kind = TagKind::Size;
        std::string_view v = body.substr(5);
        float n = 0;
        if (v.ends_with('%')) {
            if (!ParseNumber(v.substr(0, v.size() - 1), n)) return false;
            // Percentages multiply when nested: 50% inside 50% is 0.25 of the label's size. An
            // absolute size already in force is scaled too, so 50% inside size 40 gives 20.
            span.sizeScale = span.sizeScale * n / 100.f;
            if (span.absoluteSize > 0) span.absoluteSize *= n / 100.f;
            return true;
        }
        if (!ParseNumber(v, n)) return false;
        span.absoluteSize = n;
        return true;
    }
    return false;
}

bool ClosingKind(std::string_view body, TagKind& kind) {
    if (body == "/b") kind = TagKind::Bold;
    else if (body == "/color") kind = TagKind::Color;
    else if (body == "/size") kind = TagKind::Size;
    else return false;
    return true;
}

}  // namespace

std::vector<RichSpan> ParseRichText(std::string_view markup) {
    std::vector<RichSpan> spans;
    std::vector<Style> stack;
    RichSpan current;
    auto flush = [&] {
        if (!current.text.empty()) spans.push_back(current);
        current.text.clear();
    };
    size_t i = 0;
    while (i < markup.size()) {
        const size_t close = markup[i] == '<' ? markup.find('>', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            current.text += markup[i++];
            continue;
        }
        const std::string_view body = markup.substr(i + 1, close - i - 1);
        TagKind kind;
        RichSpan next = current;
        next.text.clear();
        if (ClosingKind(body, kind)) {
            // The search runs from the innermost tag outwards and takes the first of the same
            // kind, so tags may close out of order: with a size opened inside a bold, closing the
            // bold first leaves the size in force.
            auto it = std::find_if(stack.rbegin(), stack.rend(), [kind](const Style& s) { return s.kind == kind; });
            if (it != stack.rend()) {
                flush();
                // `it` is a reverse iterator; the base of the next one points at the same element.
                stack.erase(std::next(it).base());
                // The style is not undone but rebuilt from the default by replaying the tags still
                // open; each one parsed when it was pushed, so the result needs no check.
                current = RichSpan{};
                for (const Style& s : stack) ApplyOpening(s.body, current, kind);
                i = close + 1;
                continue;
            }
        } else if (ApplyOpening(body, next, kind)) {
            flush();
            stack.push_back({kind, std::string(body)});
            current = next;
            i = close + 1;
            continue;
        }
        // Only the '<' becomes text here, and scanning resumes right behind it, so a real tag
        // inside the rejected body is still found.
        current.text += markup[i++];
    }
    flush();
    return spans;
}

namespace {

struct Piece {
    std::string text;
    const RichSpan* span;
    float pixelSize;
    bool bold;
    TextMetrics metrics;
    bool endsWord;     // a line may break after it
    bool breaksLine;   // a '\n' follows
};

struct LineItem {
    TextRun run;
    TextMetrics metrics;
};

float PixelSizeOf(const RichSpan& s, const TextLayoutSettings& st) {
    return s.absoluteSize > 0 ? s.absoluteSize * st.pixelScale : st.pixelSize * s.sizeScale;
}

std::vector<Piece> SplitPieces(Font& font, const std::vector<RichSpan>& spans, const TextLayoutSettings& st) {
    std::vector<Piece> pieces;
    for (const RichSpan& s : spans) {
        const float px = PixelSizeOf(s, st);
        const bool bold = s.bold || st.bold;
        size_t start = 0;
        for (size_t i = 0; i <= s.text.size(); ++i) {
            const bool end = i == s.text.size();
            const char c = end ? 0 : s.text[i];
            if (!end && c != ' ' && c != '\n') continue;
            // A space stays with the word before it, while a newline is dropped and kept as a
            // flag: "ab cd" gives "ab " and "cd". Text left at the end of a span does not end a
            // word, so a word may go on into the next span.
            const size_t stop = c == ' ' ? i + 1 : i;
            std::string text = s.text.substr(start, stop - start);
            if (!text.empty() || c == '\n') {
                TextMetrics m = font.Measure(text, px, bold);
                pieces.push_back({std::move(text), &s, px, bold, m, c == ' ' || c == '\n', c == '\n'});
            }
            start = i + 1;
        }
    }
    return pieces;
}

}  // namespace

TextLayout LayoutRichText(Font& font, const std::vector<RichSpan>& spans, const TextLayoutSettings& st) {
    TextLayout out;
    const std::vector<Piece> pieces = SplitPieces(font, spans, st);
    std::vector<std::vector<LineItem>> lines(1);
    float lineWidth = 0;
    for (size_t i = 0; i < pieces.size();) {
        // One word: pieces up to the next break opportunity.
        size_t end = i;
        float wordWidth = 0;
        while (end < pieces.size()) {
            wordWidth += pieces[end].metrics.width;
            if (pieces[end++].endsWord) break;
        }
        // A word too wide for the box stays on an empty line instead of leaving a blank one above
        // it. The half pixel absorbs rounding in the summed widths.
        if (st.wrap && !lines.back().empty() && lineWidth + wordWidth > st.width + 0.5f) {
            // Trailing space aside, does the word fit a new line at all? Either way it starts one.
            lines.emplace_back();
            lineWidth = 0;
        }
        for (; i < end; ++i) {
            const Piece& p = pieces[i];
            auto& line = lines.back();
            const glm::vec4 color = p.span->hasColor ? p.span->color : st.color;
            if (!line.empty() && line.back().run.pixelSize == p.pixelSize && line.back().run.bold == p.bold &&
                line.back().run.color == color) {
                line.back().run.text += p.text;
                line.back().run.width += p.metrics.width;
                line.back().metrics.width += p.metrics.width;
            } else {
                LineItem item{TextRun{p.text, p.pixelSize, color, p.bold, {}, p.metrics.width}, p.metrics};
                line.push_back(std::move(item));
            }
            lineWidth += p.metrics.width;
            if (p.breaksLine) {
                lines.emplace_back();
                lineWidth = 0;
            }
        }
    }
    // Line sizes, then placement by the alignment.
    const TextMetrics base = font.Measure("", st.pixelSize, st.bold);
    std::vector<float> widths, ascents, heights;
    float total = 0;
    for (auto& line : lines) {
        float w = 0, ascent = 0, height = 0;
        for (auto& item : line) {
            w += item.run.width;
            ascent = std::max(ascent, item.metrics.ascent);
            height = std::max(height, item.metrics.lineHeight);
        }
        // Trailing spaces are taken out of the width, since they would shift centred and
        // right-aligned lines; the run's text keeps them.
        if (!line.empty() && line.back().run.text.ends_with(' ')) {
            auto& last = line.back().run;
            std::string trimmed = last.text.substr(0, last.text.find_last_not_of(' ') + 1);
            w -= last.width - font.Measure(trimmed, last.pixelSize, last.bold).width;
        }
        // A blank line between two newlines holds an item with empty text, so this case is empty
        // input or the line after a final newline.
        if (line.empty()) ascent = base.ascent, height = base.lineHeight;
        widths.push_back(w);
        ascents.push_back(ascent);
        heights.push_back(height);
        total += height;
        out.size.x = std::max(out.size.x, w);
    }
    out.size.y = total;
    // Relies on the order of TextAnchor, three columns to a row: LowerCenter is 7, so 7 % 3 = 1
    // gives ax = 0.5 and 7 / 3 = 2 gives ay = 1.
    const int a = static_cast<int>(st.alignment);
    const float ax = (a % 3) * 0.5f, ay = (a / 3) * 0.5f;
    float top = (st.height - total) * ay;
    for (size_t l = 0; l < lines.size(); ++l) {
        float x = (st.width - widths[l]) * ax;
        for (auto& item : lines[l]) {
            // The line's largest ascent sets the baseline, so runs of different sizes stand on one
            // line.
            item.run.baseline = {x, top + ascents[l]};
            x += item.run.width;
            out.runs.push_back(std::move(item.run));
        }
        top += heights[l];
    }
    return out;
}

}  // namespace engine
