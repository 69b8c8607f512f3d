// libFuzzer target: arbitrary bytes as the stored preferences file must load, save and load back to
// the same values, without a crash or a sanitizer report. The folder is on a memory file system when
// there is one, so that the syncs of each save cost nothing.
#include "FuzzDefaults.h"
#include "PreferencesRoundTrip.h"

#include "engine/core/Log.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
std::filesystem::path Folder() {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    return base / ("corvane-fuzz-preferences-" + std::to_string(::getpid()));
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Corvane::Fuzz::AddDefaultFlags(argc, argv, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return Folder();
    }();
    const std::string failure = Corvane::Fuzz::RoundTripPreferencesFile(
        std::string_view(reinterpret_cast<const char*>(data), size), folder);
    if (!failure.empty()) {
        std::fprintf(stderr, "preferences file did not round-trip:\n%s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
