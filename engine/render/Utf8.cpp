/*
 * Decodes UTF-8 by reading the sequence length from the lead byte, then folding in six bits per
 * continuation byte. The index must be inside the text on entry.
 */
#include "engine/render/Utf8.h"

namespace engine {

char32_t NextCodepoint(std::string_view s, size_t& i) {
    constexpr char32_t kBad = 0xFFFD;
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : 0;
    if (extra == 0 || i + size_t(extra) >= s.size()) {
        ++i;
        return kBad;
    }
    // E2 82 AC: the lead leaves 2, then 0x82, then 0x20AC.
    char32_t cp = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + size_t(k));
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kBad;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += size_t(extra) + 1;
    // Smallest value each length may encode, which rejects overlong forms.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kBad;
    return cp;
}

}  // namespace engine
