#include "Analytics/AnalyticsJson.h"

#include <cstdint>

namespace Ostrel::Analytics {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUnit(std::string& out, unsigned unit) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

void AppendEscapedCodePoint(std::string& out, char32_t cp) {
    if (cp < 0x10000) {
        AppendUnit(out, unsigned(cp));
        return;
    }
    // Above U+FFFF a surrogate pair is needed: U+1F600 leaves 0xF600, whose high bits 0x3D give
    // D83D and low bits 0x200 give DE00.
    cp -= 0x10000;
    AppendUnit(out, 0xD800 + unsigned(cp >> 10));
    AppendUnit(out, 0xDC00 + unsigned(cp & 0x3FF));
}

// Decodes one UTF-8 sequence starting at text[i] (a byte >= 0x80); advances i past it. Overlong
// forms, surrogates, values past U+10FFFF and cut sequences decode as one replacement per bad byte.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    int length = 0;
    char32_t cp = 0, minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        // A stray continuation byte, or a lead byte of 0xF8 and up.
        ++i;
        return kReplacement;
    }
    // Must come before the loop, which reads length - 1 further bytes.
    if (i + size_t(length) > text.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < length; ++k) {
        const uint8_t next = byte(i + size_t(k));
        if ((next & 0xC0) != 0x80) {
            // Skips only the lead byte, so the byte that broke the sequence is read again: C3 28
            // gives U+FFFD and then "(".
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += size_t(length);
    return cp;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            AppendEscapedCodePoint(out, DecodeUtf8(text, i));
            // DecodeUtf8 has already advanced i, so the increment below must be skipped.
            continue;
        }
        ++i;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    AppendUnit(out, c);
                } else {
                    out += char(c);
                }
        }
    }
    out += '"';
}

std::string ToCompactJson(const JsonMembers& members) {
    std::string out = "{";
    // Members keep their order and repeated names are not merged; an empty list gives {}.
    for (size_t i = 0; i < members.size(); ++i) {
        if (i > 0) out += ',';
        AppendJsonString(out, members[i].first);
        out += ':';
        AppendJsonString(out, members[i].second);
    }
    out += '}';
    return out;
}

}  // namespace Ostrel::Analytics
