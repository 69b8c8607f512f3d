/*
 * Checks that what the store makes of arbitrary bytes is stable: the input itself is never
 * compared, only the two loads, so bytes the first load ignores do not count as a difference.
 */
#include "PreferencesRoundTrip.h"

#include "engine/platform/FilePreferencesStore.h"

#include <fmt/format.h>

#include <fstream>

namespace Corvane::Fuzz {

namespace {
namespace fs = std::filesystem;

std::string Describe(const engine::PreferenceValues& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        text += fmt::format("  {} = ", key);
        // Quotes mark the string values, so the integer 5 and the string "5" look different in the
        // report.
        if (const int* i = std::get_if<int>(&value)) text += fmt::format("{}\n", *i);
        else text += fmt::format("\"{}\"\n", std::get<std::string>(value));
    }
    return text;
}
}  // namespace

std::string RoundTripPreferencesFile(std::string_view bytes, const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    const fs::path file = folder / "preferences.json";
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the store opens it.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    engine::FilePreferencesStore store(file);
    const engine::PreferenceValues first = store.Load();
    if (!store.Write(first)) return "the loaded values could not be written";
    // A fresh store object reads the file itself, independent of any state held by the first
    // store.
    const engine::PreferenceValues second = engine::FilePreferencesStore(file).Load();
    if (first == second) return {};
    return "first load:\n" + Describe(first) + "second load:\n" + Describe(second);
}

}  // namespace Corvane::Fuzz
