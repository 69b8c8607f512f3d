#pragma once
// PreferencesStore: where the stored preferences live between runs.
//
// The Preferences facade keeps the values in memory; a store only reads them once (Load, when the
// facade opens it) and writes a whole snapshot (Write, on every Preferences::Save). Ints and strings
// are distinct kinds: a key holds exactly one of them.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;

    // Everything the store holds; an unreadable store logs and gives what it could recover.
    virtual PreferenceValues Load() = 0;
    // Replaces the stored snapshot and flushes it; false (after logging) if it did not reach storage.
    virtual bool Write(const PreferenceValues& values) = 0;
    // The snapshot written before the current one, when the store keeps one and it can be read: the
    // place to look for a value that the current snapshot holds damaged.
    virtual std::optional<PreferenceValues> LoadBackup() = 0;
    // Keeps `text` apart from the values, flushed, under a new name made from `name` that no later
    // write replaces. Returns where it is kept (for the log line), none (after logging) on failure.
    virtual std::optional<std::string> KeepAside(std::string_view name, std::string_view text) = 0;
};

}  // namespace engine
