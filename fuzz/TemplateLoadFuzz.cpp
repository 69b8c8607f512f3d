// libFuzzer target: arbitrary bytes as a template file must load, build and run two frames, or be
// refused with a log line, without a crash or a sanitizer report.
#include "FuzzDefaults.h"
#include "TemplateLoad.h"

#include "Startup/GameTypes.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Corvane::Fuzz::AddDefaultFlags(argc, argv, CORVANE_FUZZ_DICT);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        engine::Preferences::UseMemoryStore();
        Corvane::RegisterGameTypes();
        return true;
    }();
    (void)ready;
    Corvane::Fuzz::LoadAndRunTemplate(std::string_view(reinterpret_cast<const char*>(data), size));
    engine::Log::ResetOnce();
    return 0;
}
