/*
 * Decodes short byte strings to code points and checks that malformed input gives U+FFFD and
 * decoding goes on.
 */
#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    // The loop has no step of its own: NextCodepoint moves i forward, and must do so even on a bad
    // byte or the loop would never end.
    for (size_t i = 0; i < s.size();) out.push_back(NextCodepoint(s, i));
    return out;
}

TEST(Utf8, DecodesEveryLengthAndReplacesMalformedBytes) {
    struct Case {
        const char* text;
        std::vector<char32_t> expected;
    };
    const Case cases[] = {
        {"Az", {U'A', U'z'}},
        {"\xC3\xA9", {0xE9}},                       // é
        {"\xE2\x86\x92", {0x2192}},                 // →
        {"\xF0\x9F\x98\x80", {0x1F600}},            // four bytes
        {"\xC3", {0xFFFD}},                         // cut short
        {"\xE2\x28\xA1", {0xFFFD, U'(', 0xFFFD}},   // bad continuation
        {"\xC0\xAF", {0xFFFD}},                     // overlong
        {"\xED\xA0\x80", {0xFFFD}},                 // surrogate
        {"\xFFx", {0xFFFD, U'x'}},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace engine
