#pragma once
// One round of the saved-record check shared by the fuzz target and its corpus replay test: the
// bytes become the stored "Progress" text, the record is loaded and saved, loaded again from what
// was saved and saved again. Returns an empty string when both saved texts are equal, else what
// differed. Preferences must be on a memory store.
#include <string>
#include <string_view>

namespace Corvane::Fuzz {

std::string RoundTripSavedRecord(std::string_view bytes);

}  // namespace Corvane::Fuzz
