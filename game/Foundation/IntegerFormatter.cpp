/*
 * Turns a count into a short label by dividing it by its largest fitting unit, cutting the
 * decimals by size and appending a smaller-type suffix. 12345 becomes 12.345, is cut to 12.3 and
 * reads 12.3K.
 */
#include "Foundation/IntegerFormatter.h"

#include <fmt/core.h>

#include <cmath>

namespace Corvane {
namespace {

// "0.##": at most two decimals, no trailing zeros, "." as the separator.
std::string FormatUpToTwoDecimals(double x) {
    // Two decimals are printed every time, so the trimming below stops at the point at the latest:
    // "100.00" ends as "100", not "1".
    std::string text = fmt::format("{:.2f}", x);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string IntegerFormatter::FormatToShort(int value) {
    double x = 0.0;
    const char* suffix = nullptr;
    if (value >= 1000000000) {
        x = value / 1e9;
        suffix = "<size=85%>B</size>";
    } else if (value >= 1000000) {
        x = value / 1e6;
        suffix = "<size=85%>M</size>";
    } else if (value >= 1000) {
        x = value / 1e3;
        suffix = "<size=85%>K</size>";
    } else {
        return std::to_string(value);
    }
    // Truncates before formatting, because the formatter rounds: 999999 gives 999K rather than
    // 1000K.
    if (x < 10) {
        x = std::trunc(x * 100) / 100;
    } else if (x < 100) {
        x = std::trunc(x * 10) / 10;
    } else {
        x = std::trunc(x);
    }
    return FormatUpToTwoDecimals(x) + suffix;
}

}  // namespace Corvane
