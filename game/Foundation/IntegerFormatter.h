#pragma once
// IntegerFormatter: the short display of large amounts (1.23K, 12.3M, 2.14B). Values are truncated,
// never rounded; amounts below 1000, negative ones included, show in full.
#include <string>

namespace Corvane {

class IntegerFormatter {
public:
    static std::string FormatToShort(int value);
};

}  // namespace Corvane
