#pragma once
// One round of the stored-preferences file check shared by the fuzz target and its corpus replay
// test: the bytes become preferences.json in `folder` (emptied first), the file store loads it,
// writes what it loaded and loads that back. Returns an empty string when both loads give the same
// values, else what differed.
#include <filesystem>
#include <string>
#include <string_view>

namespace Corvane::Fuzz {

std::string RoundTripPreferencesFile(std::string_view bytes, const std::filesystem::path& folder);

}  // namespace Corvane::Fuzz
