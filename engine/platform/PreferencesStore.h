#pragma once
// PreferencesStore: where the stored preferences live between runs.
//
// The Preferences facade keeps the values in memory; a store only reads them once (Load, when the
// facade opens it) and writes a whole snapshot (Write, on every Preferences::Save). Ints and strings
// are distinct kinds: a key holds exactly one of them.
#include <map>
#include <string>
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
};

}  // namespace engine
