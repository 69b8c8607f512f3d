/*
 * Finds a font file, loads it into memory and serves text measurements and glyph bitmaps from it
 * through SDL2_ttf. GetFace opens a face for a rounded pixel size and style on first request; the
 * other calls take that face and fill its caches of glyph metrics and kerning. Measure joins these
 * steps for a whole run of text. The default font is built lazily from process-wide settings, and
 * changing a setting closes it so that the next Default call resolves the path again.
 */
#include "engine/render/Font.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <unordered_map>

namespace engine {

struct Font::Face {
    TTF_Font* ttf = nullptr;
    std::unordered_map<char32_t, GlyphMetrics> glyphs;
    // Both code points fit in 32 bits, so each ordered pair has its own key and "AV" is kept apart
    // from "VA".
    std::unordered_map<uint64_t, float> kerning;  // key: previous << 32 | codepoint
};

struct Font::Impl {
    std::vector<char> bytes;  // the file, kept alive for every face opened from it
    std::map<int, std::unique_ptr<Face>> faces;  // key: pixel size * 2 + bold
    bool ttfInit = false;

    // Faces are closed before TTF_Quit, and bytes is freed after this body has run, so no open
    // face outlives its data. A face that failed to open has a null ttf and is skipped.
    ~Impl() {
        for (auto& [key, face] : faces)
            if (face->ttf) TTF_CloseFont(face->ttf);
        faces.clear();
        if (ttfInit) TTF_Quit();
    }
};

namespace {

// Larger requests are clamped to this size, not refused.
constexpr int kMaxPixelSize = 512;
constexpr const char* kContentFont = "Fonts/DejaVuSans.ttf";
constexpr const char* kDebianFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct DefaultSettings {
    std::string path;
    std::string contentDir;
    std::unique_ptr<Font> font;
};

DefaultSettings& Defaults() {
    static DefaultSettings settings;
    return settings;
}

bool FileExists(const std::string& path) {
    // With an error code the check reports trouble, such as an unreadable folder, as false instead
    // of throwing.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string FontconfigMatch() {
    if (!FcInit()) return {};
    std::string found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:style=Book"));
    if (pattern) {
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcChar8* file = nullptr;
        // The string belongs to match, so it is copied into found before the pattern is destroyed.
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            found = reinterpret_cast<const char*>(file);
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
    return found;
}

}  // namespace

// Does not throw when the file or SDL_ttf fails: it logs, and IsLoaded then stays false, which
// makes GetFace return null and measurements come out as zeros.
Font::Font(std::string path) : path_(std::move(path)), impl_(std::make_unique<Impl>()) {
    static uint64_t nextSerial = 1;
    serial_ = nextSerial++;
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        Log::Error("Font: cannot read '{}'", path_);
        return;
    }
    impl_->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (TTF_Init() != 0) {
        Log::Error("Font: TTF_Init failed: {}", TTF_GetError());
        impl_->bytes.clear();
        return;
    }
    // Set only after TTF_Init succeeds, so the destructor calls TTF_Quit just for a start that
    // happened.
    impl_->ttfInit = true;
}

Font::~Font() = default;

bool Font::IsLoaded() const { return impl_->ttfInit && !impl_->bytes.empty(); }

Font::Face* Font::GetFace(float pixelSize, bool bold) {
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!IsLoaded() || !(pixelSize > 0)) return nullptr;
    int size = std::clamp(int(std::lround(pixelSize)), 1, kMaxPixelSize);
    // The style sits in the lowest bit: 24 px regular is key 48 and 24 px bold is 49.
    int key = size * 2 + (bold ? 1 : 0);
    auto it = impl_->faces.find(key);
    if (it != impl_->faces.end()) return it->second->ttf ? it->second.get() : nullptr;
    auto face = std::make_unique<Face>();
    // The stream reads straight from bytes without copying, so bytes must not change while a face
    // is open. The 1 below makes SDL_ttf close the stream with the font.
    SDL_RWops* rw = SDL_RWFromConstMem(impl_->bytes.data(), int(impl_->bytes.size()));
    face->ttf = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!face->ttf) Log::Error("Font: cannot open '{}' at {} px: {}", path_, size, TTF_GetError());
    else if (bold) TTF_SetFontStyle(face->ttf, TTF_STYLE_BOLD);
    Face* out = face->ttf ? face.get() : nullptr;
    // A failed face is stored too, so the same size is not opened and logged again on each call.
    impl_->faces.emplace(key, std::move(face));
    return out;
}

GlyphMetrics Font::Glyph(Face* face, char32_t cp) {
    if (!face) return {};
    auto it = face->glyphs.find(cp);
    if (it != face->glyphs.end()) return it->second;
    GlyphMetrics m;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    m.present = TTF_GlyphIsProvided32(face->ttf, Uint32(cp)) != 0;
    if (TTF_GlyphMetrics32(face->ttf, Uint32(cp), &minx, &maxx, &miny, &maxy, &advance) == 0)
        m.advance = float(advance);
    // Stored even when the metrics call failed, in which case the advance stays 0.
    face->glyphs.emplace(cp, m);
    return m;
}

float Font::Kerning(Face* face, char32_t previous, char32_t cp) {
    // A previous of 0 marks the start of a run, where there is no pair to kern.
    if (!face || previous == 0) return 0.0f;
    const uint64_t key = uint64_t(previous) << 32 | uint64_t(cp);
    auto it = face->kerning.find(key);
    if (it != face->kerning.end()) return it->second;
    const float k = float(TTF_GetFontKerningSizeGlyphs32(face->ttf, Uint32(previous), Uint32(cp)));
    face->kerning.emplace(key, k);
    return k;
}

TextMetrics Font::LineMetrics(Face* face) {
    if (!face) return {};
    TextMetrics m;
    m.ascent = float(TTF_FontAscent(face->ttf));
    // SDL_ttf gives the descent as a negative number: -5 becomes 5.
    m.descent = float(-TTF_FontDescent(face->ttf));
    m.lineHeight = float(TTF_FontLineSkip(face->ttf));
    return m;
}

// Empty text still gets the face's ascent, descent and line height, with width 0. NextCodepoint
// moves i forward, so the loop header has no step.
TextMetrics Font::Measure(std::string_view utf8, float pixelSize, bool bold) {
    Face* face = GetFace(pixelSize, bold);
    TextMetrics m = LineMetrics(face);
    char32_t previous = 0;
    for (size_t i = 0; face && i < utf8.size();) {
        char32_t cp = NextCodepoint(utf8, i);
        m.width += Kerning(face, previous, cp) + Glyph(face, cp).advance;
        previous = cp;
    }
    return m;
}

// Returns true with an empty bitmap for a glyph without ink, such as a space; false means there is
// no face or rendering failed.
bool Font::RenderGlyph(Face* face, char32_t cp, GlyphBitmap& out) {
    out = GlyphBitmap{};
    if (!face) return false;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face->ttf, Uint32(cp), SDL_Color{255, 255, 255, 255});
    if (!rendered) return false;
    // RGBA32 fixes the byte order in memory, so alpha is byte 3 of each pixel on any machine.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!s) return false;
    // The surface spans the face's full height with its top on the ascent line; keep only the
    // rows and columns that hold ink.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    auto alphaAt = [s](int x, int y) { return static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3]; };
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // x1 is still -1 if no pixel had alpha. Ink in columns 3 to 9 gives a width of 9 - 3 + 1 = 7.
    if (x1 >= x0) {
        int minx = 0;
        TTF_GlyphMetrics32(face->ttf, Uint32(cp), &minx, nullptr, nullptr, nullptr, nullptr);
        out.width = x1 - x0 + 1;
        out.height = y1 - y0 + 1;
        // A glyph reaching left of the pen shifts the surface by its negative minx, so that is
        // added back: ink at column 0 with minx -2 gives left -2. A positive minx already shows up
        // in x0.
        out.left = x0 + std::min(minx, 0);
        // Row numbers start at the ascent line: with an ascent of 20, ink starting at row 6 gives
        // top -14.
        out.top = y0 - TTF_FontAscent(face->ttf);
        out.alpha.resize(size_t(out.width) * size_t(out.height));
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) out.alpha[size_t(y * out.width + x)] = alphaAt(x0 + x, y0 + y);
    }
    SDL_FreeSurface(s);
    return true;
}

// The reference lasts until SetDefaultPath, SetContentDir or ResetDefault closes the font.
Font& Font::Default() {
    DefaultSettings& d = Defaults();
    if (!d.font) d.font = std::make_unique<Font>(ResolveDefaultPath());
    return *d.font;
}

void Font::SetDefaultPath(std::string path) {
    Defaults().path = std::move(path);
    Defaults().font.reset();
}

void Font::SetContentDir(std::string dir) {
    Defaults().contentDir = std::move(dir);
    Defaults().font.reset();
}

std::string Font::ResolveDefaultPath() {
    const DefaultSettings& d = Defaults();
    std::string explicitPath = d.path;
    // The variable is read only if no path was set in code. A named file that is missing is logged
    // once and the search goes on.
    if (explicitPath.empty())
        if (const char* env = std::getenv("CORVANE_FONT")) explicitPath = env;
    if (!explicitPath.empty()) {
        if (FileExists(explicitPath)) return explicitPath;
        Log::Once(LogLevel::Warning, fmt::format("Font: '{}' not found; looking further", explicitPath));
    }
    std::string contentDir = d.contentDir;
    if (contentDir.empty())
        if (const char* env = std::getenv("CORVANE_CONTENT_DIR")) contentDir = env;
    if (!contentDir.empty()) {
        std::string inContent = (std::filesystem::path(contentDir) / kContentFont).string();
        if (FileExists(inContent)) return inContent;
    }
    std::string matched = FontconfigMatch();
    if (FileExists(matched)) return matched;
    // Returned without a check; if the file is absent, the Font constructor logs it and the font
    // stays unloaded.
    return kDebianFont;
}

void Font::ResetDefault() { Defaults() = DefaultSettings{}; }

}  // namespace engine
