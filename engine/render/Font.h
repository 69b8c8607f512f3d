#pragma once
// Font: one TrueType file opened through SDL2_ttf at any pixel size, for measuring text (no GL
// needed, so headless layout works) and for rasterising glyphs into the renderer's atlas.
// Each (pixel size, bold) pair opens one face, kept for the font's life; glyph metrics are cached.
// Layout is per glyph: advance plus pair kerning, so Measure and drawing always agree.
//
// The default font's file is found in this order: SetDefaultPath or the CORVANE_FONT variable;
// Fonts/DejaVuSans.ttf in the content folder (SetContentDir or CORVANE_CONTENT_DIR); fontconfig's
// match for "DejaVu Sans"; the Debian install path.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextMetrics {
    float width = 0;       // advance width of the whole run
    float ascent = 0;      // above the baseline
    float descent = 0;     // below the baseline, as a positive distance
    float lineHeight = 0;  // baseline to baseline
};

struct GlyphMetrics {
    float advance = 0;
    bool present = false;  // the font has this code point
};

// A glyph's coverage: width x height alpha bytes, rows top-down. (left, top) is the bitmap's
// top-left corner relative to the pen position on the baseline (top is negative above it).
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<uint8_t> alpha;
};

class Font {
public:
    struct Face;  // one opened size and style

    explicit Font(std::string path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool IsLoaded() const;
    const std::string& Path() const { return path_; }
    // Unique per Font object in this process, so caches keyed by face never mix two fonts.
    uint64_t Serial() const { return serial_; }

    TextMetrics Measure(std::string_view utf8, float pixelSize, bool bold = false);

    // Lower-level access for layout; a none face (bad size, font not loaded) gives zeros.
    Face* GetFace(float pixelSize, bool bold);
    GlyphMetrics Glyph(Face* face, char32_t codepoint);
    float Kerning(Face* face, char32_t previous, char32_t codepoint);
    TextMetrics LineMetrics(Face* face);
    bool RenderGlyph(Face* face, char32_t codepoint, GlyphBitmap& out);

    // The shared font the UI uses, opened on first use from the path described above.
    static Font& Default();
    static void SetDefaultPath(std::string path);
    static void SetContentDir(std::string dir);
    static std::string ResolveDefaultPath();
    // Closes the default font and forgets the settings (test fixtures).
    static void ResetDefault();

private:
    struct Impl;
    std::string path_;
    uint64_t serial_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
