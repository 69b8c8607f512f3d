/*
 * Get looks a glyph up in a map and, on a miss, rasterises it into a scratch bitmap, reserves a
 * spot on the newest page and copies the rows there. Each copy widens that page's dirty row range,
 * which stays until MarkClean resets the ranges of all pages. The constructor goes through Clear,
 * so page 0 and its white block exist from the start.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int kWhiteBlock = 4;
constexpr int kPadding = 1;
}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages)
    : pageSize_(std::max(pageSize, 64)), maxPages_(std::max(maxPages, 1)) {
    Clear();
}

void GlyphAtlas::Clear() {
    pages_.clear();
    glyphs_.clear();
    AddPage();
    Page& p = pages_[0];
    for (int y = 0; y < kWhiteBlock; ++y)
        for (int x = 0; x < kWhiteBlock; ++x) p.pixels[size_t(y * pageSize_ + x)] = 255;
    p.cursorX = kWhiteBlock + kPadding;
    p.shelfHeight = kWhiteBlock;
}

void GlyphAtlas::AddPage() {
    Page& p = pages_.emplace_back();
    p.pixels.assign(size_t(pageSize_) * size_t(pageSize_), 0);
    // A new page is dirty from top to bottom, so its zeroed rows count as changed too.
    p.dirtyFirst = 0;
    p.dirtyLast = pageSize_;
}

// With 1024 pixel pages this is 2/1024, the corner shared by the block's four middle texels, so
// linear filtering still reads pure white.
glm::vec2 GlyphAtlas::WhiteUv() const {
    float c = float(kWhiteBlock) * 0.5f / float(pageSize_);
    return {c, c};
}

bool GlyphAtlas::PlaceOn(Page& p, int w, int h, int& x, int& y) {
    // On a 64 pixel page with the cursor at 60 and a shelf 12 high at row 0, a glyph 10 wide wraps
    // to x 0, y 13.
    if (p.cursorX + w > pageSize_) {  // next shelf
        p.shelfY += p.shelfHeight + kPadding;
        p.shelfHeight = 0;
        p.cursorX = 0;
    }
    if (p.shelfY + h > pageSize_ || w > pageSize_) return false;
    x = p.cursorX;
    y = p.shelfY;
    p.cursorX += w + kPadding;
    p.shelfHeight = std::max(p.shelfHeight, h);
    return true;
}

// Only the newest page is tried, so gaps left on earlier ones stay empty. A glyph larger than a
// page fails even on a fresh one.
bool GlyphAtlas::Place(int w, int h, int& page, int& x, int& y) {
    page = int(pages_.size()) - 1;
    if (PlaceOn(pages_.back(), w, h, x, y)) return true;
    if (int(pages_.size()) >= maxPages_) return false;
    AddPage();
    page = int(pages_.size()) - 1;
    return PlaceOn(pages_.back(), w, h, x, y);
}

// The reference stays valid while other glyphs are added, because unordered_map nodes do not move,
// but Clear ends it.
const AtlasGlyph& GlyphAtlas::Get(Font& font, Font::Face* face, char32_t cp) {
    Key key{font.Serial(), face, cp};
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;

    AtlasGlyph g;
    // The advance is stored even when there is no bitmap, so a space still has its width.
    g.advance = font.Glyph(face, cp).advance;
    if (font.RenderGlyph(face, cp, scratch_) && scratch_.width > 0) {
        int x = 0, y = 0;
        if (Place(scratch_.width, scratch_.height, g.page, x, y)) {
            Page& p = pages_[size_t(g.page)];
            for (int row = 0; row < scratch_.height; ++row)
                std::copy_n(&scratch_.alpha[size_t(row * scratch_.width)], scratch_.width,
                            &p.pixels[size_t((y + row) * pageSize_ + x)]);
            // A clean range is 0, 0, so taking the minimum with it would stretch the range up to
            // row 0.
            bool wasClean = p.dirtyFirst == p.dirtyLast;
            p.dirtyFirst = wasClean ? y : std::min(p.dirtyFirst, y);
            p.dirtyLast = wasClean ? y + scratch_.height : std::max(p.dirtyLast, y + scratch_.height);
            float s = 1.0f / float(pageSize_);
            g.uv = {float(x) * s, float(y) * s, float(scratch_.width) * s, float(scratch_.height) * s};
            g.left = scratch_.left;
            g.top = scratch_.top;
            g.width = scratch_.width;
            g.height = scratch_.height;
        } else {
            // Place has already written a page number, so it must be set back to mean "nothing to
            // draw".
            g.page = -1;
            Log::Once(LogLevel::Warning, "GlyphAtlas: full; further glyphs are not drawn");
        }
    }
    // Failures are stored as well, so a glyph that found no room is not tried again until Clear.
    return glyphs_.emplace(key, g).first->second;
}

void GlyphAtlas::DirtyRows(int page, int& first, int& last) const {
    const Page& p = pages_[size_t(page)];
    first = p.dirtyFirst;
    last = p.dirtyLast;
}

void GlyphAtlas::MarkClean() {
    for (Page& p : pages_) p.dirtyFirst = p.dirtyLast = 0;
}

}  // namespace engine
