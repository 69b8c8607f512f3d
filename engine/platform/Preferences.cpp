/*
 * Puts static calls in front of one set of values in memory and the store behind it. Each call
 * that needs the values goes through Values(), which opens the default store and loads it if none
 * is installed; getters, setters and deletes then touch memory alone. Save hands the whole set to
 * the store, while BackupString and KeepAside talk to the store directly.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/platform/FilePreferencesStore.h"
#include "engine/platform/MemoryPreferencesStore.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

struct PreferencesState {
    std::unique_ptr<PreferencesStore> store;
    PreferenceValues values;
};

PreferencesState& State() {
    static PreferencesState state;
    return state;
}

// The values, read from the default store on first use.
PreferenceValues& Values() {
    auto& s = State();
    if (!s.store) {
        // The data folder is asked for only here, so a Paths override has to be set before the
        // first use of the preferences; a later one has no effect until Reset.
        s.store = std::make_unique<FilePreferencesStore>(Paths::DataDir() / "preferences.json");
        s.values = s.store->Load();
    }
    return s.values;
}

// Gives null both for a missing key and for a value of the other kind, which is how the getters
// fall back to their default in either case. The pointer leads into the map, so it must be used
// before the entry is changed or erased.
template <class T> const T* Find(std::string_view key) {
    auto& values = Values();
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Set(std::string_view key, PreferenceValue value) {
    auto& values = Values();
    // The map's transparent comparison lets a string_view be looked up directly; a std::string is
    // built only when a new key is inserted.
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        // Assigning the variant may also change the kind: SetInt on a key that held a string
        // leaves an int, and GetString then gives its default.
        it->second = std::move(value);
    }
}

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const auto* value = Find<int>(key);
    return value ? *value : defaultValue;
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

bool Preferences::HasKey(std::string_view key) { return Values().contains(key); }

void Preferences::DeleteKey(std::string_view key) {
    auto& values = Values();
    if (auto it = values.find(key); it != values.end()) values.erase(it);
}

// Storage keeps its old content until the next Save, which then writes an empty snapshot.
void Preferences::DeleteAll() { Values().clear(); }

bool Preferences::Save() {
    // Calling Values() first guarantees that a store exists before it is dereferenced below.
    const auto& values = Values();
    return State().store->Write(values);
}

std::optional<std::string> Preferences::BackupString(std::string_view key) {
    // Called only to open the store; the values in memory are not consulted.
    Values();
    const auto backup = State().store->LoadBackup();
    if (!backup) return std::nullopt;
    const auto it = backup->find(key);
    if (it == backup->end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
}

std::optional<std::string> Preferences::KeepAside(std::string_view name, std::string_view text) {
    Values();
    return State().store->KeepAside(name, text);
}

PreferencesStore& Preferences::UseStore(std::unique_ptr<PreferencesStore> store) {
    if (!store) {
        Log::Error("Preferences::UseStore: no store given; using an empty in-memory store");
        store = std::make_unique<MemoryPreferencesStore>();
    }
    auto& s = State();
    // This destroys the previous store, so references returned by earlier UseStore or
    // UseMemoryStore calls are no longer valid.
    s.store = std::move(store);
    s.values = s.store->Load();
    return *s.store;
}

MemoryPreferencesStore& Preferences::UseMemoryStore(PreferenceValues initial) {
    // The downcast holds because UseStore returns the very object it was given, and replaces it
    // only when it is null.
    return static_cast<MemoryPreferencesStore&>(
        UseStore(std::make_unique<MemoryPreferencesStore>(std::move(initial))));
}

void Preferences::Reset() { State() = PreferencesState{}; }

}  // namespace engine
