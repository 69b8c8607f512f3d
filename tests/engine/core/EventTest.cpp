/*
 * Pins down who an Event calls, in what order, and when changes to its list take effect. Listeners
 * log to a shared vector or counter, so comparing that record after Raise checks both the calls
 * and their order.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Listener {
    std::vector<int>* calls;
    int tag;
    // Tag 1 raised with 7 logs 107, so an entry shows both the listener and the argument.
    void OnValue(int v) { calls->push_back(tag * 100 + v); }
};

struct ObjectListener : engine::Object {
    int hits = 0;
    void OnPing() { ++hits; }
};

TEST(Event, CallsListenersInSubscriptionOrderAndTwiceWhenAddedTwice) {
    std::vector<int> calls;
    Listener a{&calls, 1}, b{&calls, 2};
    engine::Event<int> e;
    e.Add(&a, &Listener::OnValue);
    e.Add(&b, &Listener::OnValue);
    e.Add(&a, &Listener::OnValue);
    e.Raise(7);
    EXPECT_EQ(calls, (std::vector<int>{107, 207, 107}));
}

TEST(Event, RemoveByOwnerAndHandlerDropsEveryRegistrationOfThatHandlerOnly) {
    std::vector<int> calls;
    Listener a{&calls, 1}, b{&calls, 2};
    engine::Event<int> e;
    e.Add(&a, &Listener::OnValue);
    e.Add(&b, &Listener::OnValue);
    e.Add(&a, &Listener::OnValue);
    e.Remove(&a, &Listener::OnValue);
    e.Remove(&a, &Listener::OnValue);  // not listed any more: nothing happens
    e.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{201}));
}

TEST(Event, ListenerChangesDuringRaiseApplyFromTheNextRaise) {
    engine::Event<> e;
    std::vector<std::string> calls;
    // Only the addresses of these ints matter, as keys for RemoveAll.
    int ownerA = 0, ownerB = 0, ownerC = 0;
    e.Add(&ownerA, [&] {
        calls.push_back("a");
        e.RemoveAll(&ownerB);
        e.Add(&ownerC, [&] { calls.push_back("c"); });
    });
    e.Add(&ownerB, [&] { calls.push_back("b"); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    // With this listener gone the second raise cannot add another c, so the single c comes from
    // the first raise.
    e.RemoveAll(&ownerA);
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"c"}));
}

TEST(Event, ListenerWhoseObjectWasDeletedIsSkipped) {
    engine::Event<> e;
    auto* dead = new ObjectListener;
    ObjectListener alive;
    e.Add(dead, &ObjectListener::OnPing);
    e.Add(&alive, &ObjectListener::OnPing);
    delete dead;
    e.Raise();
    EXPECT_EQ(alive.hits, 1);
    // The deleted object's entry is no longer counted after the raise.
    EXPECT_EQ(e.Count(), 1u);
}

}  // namespace
