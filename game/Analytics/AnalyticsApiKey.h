#pragma once
// AnalyticsApiKey: the analytics service's API key, a setting of the build kept out of the code
// and the content: the environment variable CORVANE_ANALYTICS_KEY of the running game. A key is
// 36 characters in the UUID form, five groups of 8, 4, 4, 4 and 12 hexadecimal digits joined by
// hyphens. The key is passed to the activation and never logged or written.
#include <optional>
#include <string>
#include <string_view>

namespace Ostrel::Analytics::Helpers {

inline constexpr const char* AnalyticsKeyVariable = "CORVANE_ANALYTICS_KEY";

bool IsValidApiKey(std::string_view key);

// The variable's text, or none when it is unset.
std::optional<std::string> ReadApiKeySetting();

}  // namespace Ostrel::Analytics::Helpers
