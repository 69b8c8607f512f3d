#pragma once
// Preferences: the game's stored key-value settings and saved record.
//
// Values live in memory and reach storage only at Save, which writes the whole set and flushes it
// (the game saves after every change). A key holds either an int or a string: GetInt of a string key
// gives the default, and the other way round. The store is a FilePreferencesStore at
// <data dir>/preferences.json, opened at the first call; tests install their own with UseStore and
// drop everything (values and store) with Reset.
#include "engine/platform/PreferencesStore.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class MemoryPreferencesStore;

class Preferences {
public:
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes every value to the store and flushes it; false (logged by the store) if that failed.
    // The values stay in memory either way, so a later Save can still store them.
    static bool Save();
    // The string `key` held in the store's backup (the snapshot saved before the current one), if
    // there is one and it holds a string there. Read from storage at each call.
    static std::optional<std::string> BackupString(std::string_view key);
    // Keeps `text` in storage apart from the values, where no save replaces it (data that cannot be
    // used but must not be lost). Returns where it is kept, none (logged) if that failed.
    static std::optional<std::string> KeepAside(std::string_view name, std::string_view text);

    // Replaces the store (unsaved values are dropped) and loads what it holds.
    static PreferencesStore& UseStore(std::unique_ptr<PreferencesStore> store);
    // Shorthand for tests: installs a MemoryPreferencesStore filled with `initial`.
    static MemoryPreferencesStore& UseMemoryStore(PreferenceValues initial = {});
    // Forgets the store and the values; the next call opens the default store again.
    static void Reset();
};

}  // namespace engine
