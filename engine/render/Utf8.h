#pragma once
// Utf8: decoding one code point at a time, for text layout. Malformed bytes decode as U+FFFD and
// advance by one byte, so bad text still lays out instead of stopping.
#include <string_view>

namespace engine {

char32_t NextCodepoint(std::string_view text, size_t& index);

}  // namespace engine
