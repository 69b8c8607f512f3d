/*
 * Scans a message once, left to right, copying text and consuming the tags it recognises. Classify
 * decides what a bracketed piece is and yields its colour or style code; a stack of open codes
 * then lets Sgr restate the whole style after each tag. Without ansi the same scan runs but writes
 * no codes.
 */
#include "engine/core/TerminalText.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The SGR parameters of a colour given by name or as #RRGGBB(AA); empty when it is neither.
std::string ColorCode(std::string_view value) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kNamed{{
        {"black", "30"}, {"red", "31"}, {"green", "32"}, {"yellow", "33"}, {"blue", "34"},
        {"magenta", "35"}, {"cyan", "36"}, {"white", "37"}, {"orange", "38;5;208"},
    }};
    for (const auto& [name, code] : kNamed)
        if (value == name) return std::string(code);
    // Seven characters are #RRGGBB, nine add an alpha pair that is ignored: #ff8000 gives
    // 38;2;255;128;0.
    if (value.size() != 7 && value.size() != 9) return {};
    if (value[0] != '#') return {};
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        const std::string pair(value.substr(1 + 2 * i, 2));
        char* end = nullptr;
        rgb[i] = int(std::strtol(pair.c_str(), &end, 16));
        // strtol stops early at a character that is not a hex digit, as in 0g.
        if (end != pair.c_str() + 2) return {};
    }
    return fmt::format("38;2;{};{};{}", rgb[0], rgb[1], rgb[2]);
}

enum class Tag { None, Open, Close };

// Classifies a tag body ("color=green", "/b"); `code` gets the SGR parameters of an opening tag.
Tag Classify(std::string_view body, std::string& code) {
    const bool closing = !body.empty() && body[0] == '/';
    const std::string_view name = closing ? body.substr(1) : body;
    if (closing) return name == "color" || name == "b" || name == "i" || name == "size" ? Tag::Close : Tag::None;
    if (name == "b") code = "1";
    else if (name == "i") code = "3";
    else if (name.starts_with("size=")) code.clear();
    else if (name.starts_with("color=")) {
        code = ColorCode(name.substr(6));
        if (code.empty()) return Tag::None;
    } else return Tag::None;
    return Tag::Open;
}

// Begins with a reset, then lists the open codes outermost first, so closing an inner tag brings
// the outer style back: green with bold inside gives 0;32;1. Size tags hold an empty code and are
// skipped.
std::string Sgr(const std::vector<std::string>& open) {
    std::string s = "\x1b[0";
    for (const std::string& code : open)
        if (!code.empty()) s += ";" + code;
    return s + "m";
}

}  // namespace

std::string TerminalText(std::string_view message, bool ansi) {
    std::string out;
    std::vector<std::string> open;  // the codes of the tags still open, outermost first
    size_t i = 0;
    while (i < message.size()) {
        const size_t close = message[i] == '<' ? message.find('>', i) : std::string_view::npos;
        std::string code;
        const Tag tag = close == std::string_view::npos ? Tag::None : Classify(message.substr(i + 1, close - i - 1), code);
        if (tag == Tag::None) {
            // Only one character is passed over, so a real tag after a stray < is still found.
            out += message[i++];
            continue;
        }
        // A closing tag pops the innermost entry whatever its name, which is why size tags are
        // pushed too.
        if (tag == Tag::Open) open.push_back(code);
        else if (!open.empty()) open.pop_back();
        if (ansi) out += Sgr(open);
        i = close + 1;
    }
    // Keeps a tag left open from styling what the terminal prints next.
    if (ansi && !open.empty()) out += Sgr({});
    return out;
}

}  // namespace engine
