/*
 * Checks how event bus listeners behave when they are removed during a raise, registered twice, or
 * dropped by the state reset. Listeners append their tag and the level to a shared log, so the log
 * shows both who was called and in what order.
 */
#include "FoundationFixture.h"

#include "Foundation/EventBus.h"

#include <string>
#include <vector>

namespace Corvane::testing {
namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string tag;
    Listener* victim = nullptr;
    void OnLevel(int level) {
        log->push_back(tag + std::to_string(level));
        // Runs inside the raise that called this listener, so the handler list changes while it is
        // being walked.
        if (victim) EventBus::LevelCompleted().Remove(victim, &Listener::OnLevel);
    }
};

using EventBusTest = FoundationTest;

TEST_F(EventBusTest, ListenerRemovedDuringARaiseIsCalledByThatRaiseOnly) {
    std::vector<std::string> log;
    Listener second{&log, "b"};
    // Registered ahead of its victim, so the removal happens before second has had its turn; b1 is
    // still logged, b2 is not.
    Listener first{&log, "a", &second};
    EventBus::LevelCompleted().Add(&first, &Listener::OnLevel);
    EventBus::LevelCompleted().Add(&second, &Listener::OnLevel);

    EventBus::LevelCompleted().Raise(1);
    EventBus::LevelCompleted().Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2"}));
}

TEST_F(EventBusTest, RemovalTakesEveryRegistrationOfTheHandlerAndResetDropsAll) {
    std::vector<std::string> log;
    Listener l{&log, "x"};
    EventBus::LevelFailed().Add(&l, &Listener::OnLevel);
    EventBus::LevelFailed().Add(&l, &Listener::OnLevel);
    EventBus::LevelFailed().Raise(1);
    EXPECT_EQ(log.size(), 2u) << "the same handler twice is called twice";

    // One Remove clears both registrations, so the log stays at 2 entries.
    EventBus::LevelFailed().Remove(&l, &Listener::OnLevel);
    EventBus::LevelFailed().Raise(2);
    EXPECT_EQ(log.size(), 2u);

    int upgrades = 0;
    EventBus::ItemUpgraded().Add(&l, [&upgrades](const std::string& name, int level) {
        upgrades += level;
        EXPECT_EQ(name, "Blaster");
    });
    EventBus::ItemUpgraded().Raise("Blaster", 3);
    ResetFoundationState();
    EventBus::ItemUpgraded().Raise("Blaster", 3);
    // A listener that survived the reset would have brought the sum to 6.
    EXPECT_EQ(upgrades, 3);
}

}  // namespace
}  // namespace Corvane::testing
