/*
 * Turns JSON text into a document within size and depth limits, writes strings back out as JSON,
 * and loads files up to a byte limit. ParseJsonText runs the library's event parser over
 * DepthLimitedBuilder, which builds the tree and remembers why it stopped; the caller gets the
 * tree only once all checks pass. AppendJsonString validates the bytes first, then chooses between
 * its own writer and the library's. ReadTextFile returns raw text and leaves parsing to the
 * caller.
 */
#include "engine/core/JsonText.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

using json = nlohmann::json;
using DomBuilder = nlohmann::detail::json_sax_dom_parser<json>;

// Builds the document like the library's own parser, but stops at the first array or object that
// opens deeper than the limit, before anything below it is built.
class DepthLimitedBuilder : public DomBuilder {
public:
    DepthLimitedBuilder(json& root, int maxDepth) : DomBuilder(root, /*allow_exceptions=*/false), maxDepth_(maxDepth) {}

    // These hide the base methods rather than override them; that works because sax_parse is a
    // template on the builder's own type and calls them directly.
    bool start_object(std::size_t n) { return Enter() && DomBuilder::start_object(n); }
    bool start_array(std::size_t n) { return Enter() && DomBuilder::start_array(n); }
    bool end_object() { return --depth_, DomBuilder::end_object(); }
    bool end_array() { return --depth_, DomBuilder::end_array(); }

    // Keeps a copy of the message, because the base, built without exceptions, only marks the
    // parse as failed.
    template <class Exception> bool parse_error(std::size_t at, const std::string& token, const Exception& e) {
        error_ = e.what();
        return DomBuilder::parse_error(at, token, e);
    }

    const std::string& Error() const { return error_; }
    bool TooDeep() const { return tooDeep_; }

private:
    bool Enter() {
        // With a limit of 256 the 256th nested level still opens and the 257th returns false,
        // which makes the parser stop without calling parse_error.
        if (++depth_ <= maxDepth_) return true;
        tooDeep_ = true;
        return false;
    }

    int maxDepth_;
    int depth_ = 0;
    bool tooDeep_ = false;
    std::string error_;
};

}  // namespace

bool ParseJsonText(std::string_view text, json& out, std::string& error, const JsonParseOptions& options) {
    // Cleared first so that each failing return leaves null; `text` must therefore not view a
    // string held inside `out`.
    out = nullptr;
    if (text.size() > options.maxBytes) {
        error = fmt::format("{} bytes, more than the limit of {}", text.size(), options.maxBytes);
        return false;
    }
    json parsed;
    DepthLimitedBuilder builder(parsed, options.maxDepth);
    bool ok = false;
    try {
        ok = json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                             /*strict=*/true, options.allowComments);
    } catch (const json::exception& e) {  // the builder's own limits (sizes beyond max_size)
        builder.parse_error(0, {}, e);
    }
    if (ok && !builder.TooDeep() && builder.Error().empty()) {
        out = std::move(parsed);
        return true;
    }
    // Depth is asked first, since a parse stopped by Enter leaves no message of its own.
    error = builder.TooDeep() ? fmt::format("nested deeper than {} levels", options.maxDepth)
                              : (builder.Error().empty() ? std::string("not valid JSON") : builder.Error());
    return false;
}

namespace {
// Strict UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF), as the JSON library's own
// decoder reads it.
bool IsValidUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        const unsigned c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra = 0;
        // The range allowed for the second byte; some lead bytes narrow it: E0 and F0 to shut out
        // overlong forms, ED surrogates, F4 values past U+10FFFF. ED must be tested before the E1
        // to EF range that contains it.
        unsigned lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) extra = 1;
        else if (c == 0xE0) extra = 2, lo = 0xA0;
        else if (c == 0xED) extra = 2, hi = 0x9F;
        else if (c >= 0xE1 && c <= 0xEF) extra = 2;
        else if (c == 0xF0) extra = 3, lo = 0x90;
        else if (c == 0xF4) extra = 3, hi = 0x8F;
        else if (c >= 0xF1 && c <= 0xF3) extra = 3;
        else return false;
        // A sequence cut off by the end of the text: a lone C3 has extra = 1 and one byte left, so
        // it is refused before p[1] is read.
        if (end - p <= extra) return false;
        if (p[1] < lo || p[1] > hi) return false;
        for (int i = 2; i <= extra; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF) return false;
        }
        p += extra + 1;
    }
    return true;
}
}  // namespace

bool AppendJsonString(std::string& out, std::string_view text) {
    if (!IsValidUtf8(text)) {
        out += json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
        return false;
    }
    // The written length of each byte: 1, 2 for the short escapes, 6 for \u00XX.
    static constexpr auto kLength = [] {
        std::array<unsigned char, 256> length{};
        for (int c = 0; c < 256; ++c) length[c] = c < 0x20 ? 6 : 1;
        for (unsigned char c : {'"', '\\', '\b', '\f', '\n', '\r', '\t'}) length[c] = 2;
        return length;
    }();
    // Measures first, then resizes once and writes in place: a"b takes 2 quotes + 1 + 2 + 1 = 6
    // bytes. The resize may move the buffer, so `text` must not view `out`.
    std::size_t written = 2;
    // The cast matters where char is signed: bytes from 0x80 up would otherwise give a negative
    // index.
    for (const char c : text) written += kLength[static_cast<unsigned char>(c)];
    const std::size_t start = out.size();
    out.resize(start + written);
    char* p = out.data() + start;
    *p++ = '"';
    static constexpr char hex[] = "0123456789abcdef";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (kLength[c]) {
        case 1: *p++ = ch; break;
        case 2:
            *p++ = '\\';
            *p++ = c == '"' ? '"' : c == '\\' ? '\\' : c == '\b' ? 'b' : c == '\f' ? 'f' : c == '\n' ? 'n' : c == '\r' ? 'r' : 't';
            break;
        // Only control bytes below 0x20 without a short escape get here, so the first two hex
        // digits are 0; 0x1f ends in 1f.
        default:
            *p++ = '\\';
            *p++ = 'u';
            *p++ = '0';
            *p++ = '0';
            *p++ = hex[c >> 4];
            *p++ = hex[c & 0xF];
        }
    }
    *p = '"';
    return true;
}

bool ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& out, std::string& error) {
    out.clear();
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // A failed size query is not an error yet: fopen below reports the reason, or the loop
    // enforces the limit by itself.
    if (!ec && size > maxBytes) {
        error = fmt::format("{} bytes, more than the limit of {}", size, maxBytes);
        return false;
    }
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    char chunk[16384];
    std::size_t n = 0;
    bool tooLarge = false;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        out.append(chunk, n);
        if (out.size() > maxBytes) {  // it grew while being read
            tooLarge = true;
            break;
        }
    }
    // Read before fclose, which ends the stream's error flag and may change errno.
    const bool failed = std::ferror(f) != 0;
    if (failed) error = std::strerror(errno);
    std::fclose(f);
    if (tooLarge) error = fmt::format("more than the limit of {} bytes", maxBytes);
    // A partial text is never handed out.
    if (failed || tooLarge) out.clear();
    return !failed && !tooLarge;
}

}  // namespace engine
