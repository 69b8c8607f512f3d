/*
 * Reads the key from the environment and checks its form separately; reading does not validate.
 */
#include "Analytics/AnalyticsApiKey.h"

#include <cctype>
#include <cstdlib>

namespace Ostrel::Analytics::Helpers {

bool IsValidApiKey(std::string_view key) {
    static constexpr size_t kHyphens[] = {8, 13, 18, 23};
    if (key.size() != 36) return false;
    for (size_t i = 0; i < key.size(); ++i) {
        const bool hyphenPlace = i == kHyphens[0] || i == kHyphens[1] || i == kHyphens[2] || i == kHyphens[3];
        // isxdigit is undefined for negative values, which a plain char above 0x7F can give.
        const auto c = static_cast<unsigned char>(key[i]);
        if (hyphenPlace ? c != '-' : !std::isxdigit(c)) return false;
    }
    return true;
}

std::optional<std::string> ReadApiKeySetting() {
    const char* value = std::getenv(AnalyticsKeyVariable);
    // A variable set to empty text gives an empty string, not none; IsValidApiKey refuses it by
    // length.
    if (!value) return std::nullopt;
    return std::string(value);
}

}  // namespace Ostrel::Analytics::Helpers
