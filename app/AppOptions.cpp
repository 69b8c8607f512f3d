/*
 * Walks the arguments once, left to right, over an AppOptions that starts at its defaults, and
 * gives up at the first bad one. A repeated option overwrites its earlier value. Options that take
 * a value read it through one shared lambda, and numbers then pass a strict whole-text parse.
 */
#include "AppOptions.h"

#include <charconv>

namespace corvane_app {
namespace {

// from_chars stops at the first character that doesn't fit, so the end check is what rejects
// "12abc"; empty or out-of-range text fails through ec.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

}  // namespace

std::string Usage() {
    return "usage: corvane [--headless] [--frames N] [--seed S] [--data-dir DIR] [--content DIR]\n"
           "               [--screenshot FILE.png] [--scene PATH]\n";
}

std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop won't take it for an option; with nothing left, out
        // stays untouched.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0) {
                // Keeps the message value() sets when nothing follows.
                if (error.empty()) error = "--frames needs a whole number of frames, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) {
                if (error.empty()) error = "--seed needs a whole number, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--content") {
            if (!value(o.contentDir)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.baseScene)) return std::nullopt;
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace corvane_app
