/*
 * Sends each log line to one place: the installed sink if there is one, otherwise stderr, subject
 * to the minimum level. The sink, the level and the texts already seen by Once live in a single
 * process-wide LogState. LogCapture swaps its own sink in and puts the earlier one back when
 * destroyed, so nested captures must end in reverse order of creation.
 */
#include "engine/core/Log.h"

#include "engine/core/TerminalText.h"

#include <cstdio>
#include <unistd.h>
#include <unordered_set>

namespace engine {
namespace {

// The terminal gets the rich-text tags of a message as colours, a file or pipe gets plain text.
void StderrSink(LogLevel level, std::string_view message) {
    // Asked once, at the first line written here; redirecting stderr later does not change the
    // choice.
    static const bool ansi = isatty(fileno(stderr)) != 0;
    const std::string text = TerminalText(message, ansi);
    std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(ToString(level).size()), ToString(level).data(), text.c_str());
}

struct LogState {
    Log::Sink sink;  // empty: stderr, filtered by minLevel; a custom sink sees every level
    LogLevel minLevel = LogLevel::Debug;
    std::unordered_set<std::string> seen;
};

// Built on first use, so logging also works from the initialisers of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    if (s.sink) {
        s.sink(level, message);
    } else if (level >= s.minLevel) {
        StderrSink(level, message);
    }
}

void Log::Once(LogLevel level, std::string_view message) {
    // The text alone is the key: the same text at another level is dropped too, and a line hidden
    // by the minimum level still counts as seen.
    if (State().seen.emplace(message).second) Write(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
    auto previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

void Log::SetMinLevel(LogLevel level) { State().minLevel = level; }
void Log::ResetOnce() { State().seen.clear(); }

LogCapture::LogCapture() {
    // The sink holds `this`, so the capture must stay at its address while installed.
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view fragment) const { return CountContaining(fragment) > 0; }

size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    for (const auto& line : lines_) n += line.level == level ? 1 : 0;
    return n;
}

size_t LogCapture::CountContaining(std::string_view fragment) const {
    size_t n = 0;
    // Counts lines, not occurrences; an empty fragment matches every line.
    for (const auto& line : lines_) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace engine
