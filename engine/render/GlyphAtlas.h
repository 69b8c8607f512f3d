#pragma once
// GlyphAtlas: glyph coverage packed into square alpha pages on the CPU, for the GL renderer to
// upload. A glyph is rasterised the first time a (face, code point) pair is asked for and then
// kept. Page 0 starts with a small opaque block, so untextured UI quads sample "white" from the
// same texture as text and batch with it. Pages fill by shelves; a full page opens another, up
// to a limit past which new glyphs draw nothing (with one log line).
#include "engine/render/Font.h"
#include "engine/render/UiDrawList.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

struct AtlasGlyph {
    int page = -1;  // -1: nothing to draw (space, missing glyph or atlas full)
    UiRect uv;      // in the page, v down
    int left = 0, top = 0, width = 0, height = 0;  // bitmap box relative to the pen on the baseline
    float advance = 0;
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int pageSize = 1024, int maxPages = 8);

    const AtlasGlyph& Get(Font& font, Font::Face* face, char32_t codepoint);
    // The centre of the white block on page 0.
    glm::vec2 WhiteUv() const;

    int PageSize() const { return pageSize_; }
    int PageCount() const { return int(pages_.size()); }
    const uint8_t* PagePixels(int page) const { return pages_[size_t(page)].pixels.data(); }
    // Rows [first, last) changed since the last MarkClean; first == last when clean.
    void DirtyRows(int page, int& first, int& last) const;
    void MarkClean();
    void Clear();

private:
    struct Page {
        std::vector<uint8_t> pixels;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
        int dirtyFirst = 0, dirtyLast = 0;
    };
    struct Key {
        uint64_t font;
        const void* face;
        char32_t codepoint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.face) ^ (size_t(k.codepoint) * 0x9E3779B97F4A7C15ull) ^ (k.font << 40);
        }
    };

    bool Place(int width, int height, int& page, int& x, int& y);
    bool PlaceOn(Page& p, int width, int height, int& x, int& y);
    void AddPage();

    int pageSize_;
    int maxPages_;
    std::vector<Page> pages_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    GlyphBitmap scratch_;
};

}  // namespace engine
