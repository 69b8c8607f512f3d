// A child process saves in a loop and is killed (SIGKILL) at a random moment, 300 times over. After
// every kill the preferences file must exist and be readable, and hold the last save the child had
// acknowledged (or the one it was making), as a player's phone killed mid-save would find it.
#include "engine/platform/FilePreferencesStore.h"

#include "PrefsTestSupport.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace {

using engine::FilePreferencesStore;
using engine::PreferenceValues;
namespace fs = std::filesystem;

// The child: saves counter = first, first + 1, ... and after each acknowledged save writes the
// counter to `ack`. Never returns.
[[noreturn]] void SaveForever(const fs::path& file, int first, int ack) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    FilePreferencesStore store(file);
    const std::string padding(4000, 'p');  // a record of a few KB, so that a write takes a while
    for (int n = first;; ++n) {
        if (!store.Write({{"counter", n}, {"record", padding + std::to_string(n)}})) ::_exit(2);
        if (::write(ack, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(3);
    }
}

// The last counter the child acknowledged, from everything it wrote to the pipe; `none` if nothing.
int LastAcknowledged(int ack, int none) {
    int last = none, n = 0;
    while (::read(ack, &n, sizeof n) == static_cast<ssize_t>(sizeof n)) last = n;
    return last;
}

TEST(KilledSave, NoKillLeavesTheFileMissingUnreadableOrBehindAnAcknowledgedSave) {
    prefs_test::TempFolder folder;
    const fs::path file = folder / "preferences.json";
    ASSERT_TRUE(FilePreferencesStore(file).Write({{"counter", 0}}));
    std::mt19937 random(20270101);
    std::uniform_int_distribution<int> delayMicros(0, 6000);
    int acknowledged = 0;
    for (int kill = 0; kill < 300; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe2(pipeEnds, O_NONBLOCK), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(file, acknowledged + 1, pipeEnds[1]);
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
        acknowledged = LastAcknowledged(pipeEnds[0], acknowledged);
        ::close(pipeEnds[0]);

        SCOPED_TRACE("kill " + std::to_string(kill) + ", last acknowledged save " + std::to_string(acknowledged));
        ASSERT_TRUE(fs::exists(file));
        engine::LogCapture log;
        const PreferenceValues loaded = FilePreferencesStore(file).Load();
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Lines().front().text;
        ASSERT_TRUE(loaded.count("counter"));
        const int stored = std::get<int>(loaded.at("counter"));
        ASSERT_GE(stored, acknowledged);
        ASSERT_LE(stored, acknowledged + 1) << "only the save being made may be ahead of the acknowledgements";
        acknowledged = stored;
    }
    EXPECT_TRUE(prefs_test::NamesStartingWith(folder.Path(), "preferences.json.corrupt").empty());
}

}  // namespace
