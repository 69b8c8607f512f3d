// libFuzzer target: arbitrary bytes as the stored "Progress" text must load, save and load back to
// the same saved text, without a crash or a sanitizer report.
#include "FuzzDefaults.h"
#include "SavedRecordRoundTrip.h"

#include "engine/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Corvane::Fuzz::AddDefaultFlags(argc, argv, CORVANE_FUZZ_DICT);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string failure =
        Corvane::Fuzz::RoundTripSavedRecord(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!failure.empty()) {
        std::fprintf(stderr, "saved record did not round-trip:\n%s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
