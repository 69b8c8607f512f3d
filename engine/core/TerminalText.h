#pragma once
// TerminalText: a log line made fit for a terminal. Rich-text tags of the messages (<color=...>,
// <b>, <i>, <size=...> and their closing tags) become ANSI colour and bold codes when the output
// is a terminal, and are dropped otherwise. Unknown tags stay as literal text, as in labels.
#include <string>
#include <string_view>

namespace engine {

std::string TerminalText(std::string_view message, bool ansi);

}  // namespace engine
