#pragma once
// AnalyticsJson: the compact JSON text the analytics services receive: one object of text members in
// the given order, no spaces. Quotation mark and backslash get a backslash; backspace, tab, line
// feed, form feed and carriage return their short escapes; every other character below the space
// and every character from code 127 up is written as \uXXXX (upper-case hex, UTF-16 units, so
// letters beyond the basic plane become a surrogate pair). Bytes that are not UTF-8 become \uFFFD,
// so the text is always valid JSON. Everything else, the slash among it, is written as it is.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ostrel::Analytics {

using JsonMembers = std::vector<std::pair<std::string, std::string>>;

// Appends `text` as a quoted, escaped JSON string.
void AppendJsonString(std::string& out, std::string_view text);

// {"name":"value",...} in the order of `members`.
std::string ToCompactJson(const JsonMembers& members);

}  // namespace Ostrel::Analytics
