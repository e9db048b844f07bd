/*
 * Tests what a raise of engine::Event calls when its listeners change the list while it runs.
 * Listeners write names into a log, and the log's content shows who ran and in which order. A
 * raise is expected to skip listeners removed before their turn and to leave those added meanwhile
 * to later raises, while a nested raise sees the additions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Event.h"

namespace {

using engine::Event;

TEST(EventTest, CallsListenersInSubscriptionOrderAndAnEmptyListDoesNothing) {
    Event<int> event;
    event.Invoke(1);
    std::vector<std::string> log;
    event.Add([&](int v) { log.push_back("a" + std::to_string(v)); });
    event.Add([&](int v) { log.push_back("b" + std::to_string(v)); });
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));
}

// A listener whose capture is small enough to live inside the list (two references) keeps
// running after it subscribes others; the list growing under it must not move it (the sanitizers
// see a read of freed memory if it does).
TEST(EventTest, AListenerThatSubscribesOthersDuringARaiseKeepsRunningOnItsOwnState) {
    Event<> event;
    std::vector<std::string> log;
    event.Add([&event, &log] {
        for (int i = 0; i < 64; ++i)
            event.Add([&log, i] { log.push_back("late" + std::to_string(i)); });
        log.push_back("first");
    });
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}))
        << "added listeners wait for the next raise";
    log.clear();
    event.Invoke();
    EXPECT_EQ(log.size(), 1u + 64u) << "the second batch waits for the third raise";
    EXPECT_EQ(log.front(), "first");
    EXPECT_EQ(log.back(), "late63");
    // The first raise adds 64 and the second 64 more, on top of the original listener; the second
    // batch is in the list but has not run.
    EXPECT_EQ(event.Count(), 1u + 128u);
}

TEST(EventTest, ListenersRemovedDuringARaiseAreNotCalledAfterwards) {
    struct Case {
        const char* name;
        // What the second of three listeners does while it runs.
        void (*during)(Event<>& event, Event<>::Id self, Event<>::Id third, const void* owner);
        std::vector<std::string> firstRaise;
        std::vector<std::string> secondRaise;
    };
    const std::vector<Case> cases = {
        {"removes itself",
         [](Event<>& e, Event<>::Id self, Event<>::Id, const void*) { e.Remove(self); },
         {"one", "two", "three"},
         {"one", "three"}},
        {"removes a later one",
         [](Event<>& e, Event<>::Id, Event<>::Id third, const void*) { e.Remove(third); },
         {"one", "two"},
         {"one", "two"}},
        {"removes its owner's listeners",
         [](Event<>& e, Event<>::Id, Event<>::Id, const void* owner) { e.RemoveOwner(owner); },
         {"one", "two"},
         {"one"}},
        {"clears the list",
         [](Event<>& e, Event<>::Id, Event<>::Id, const void*) { e.Clear(); },
         {"one", "two"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Event<> event;
        std::vector<std::string> log;
        // Only its address matters, as the owner tag.
        const int owner = 0;
        Event<>::Id self = 0;
        Event<>::Id third = 0;
        // This one has no owner, so it outlives RemoveOwner but not Clear.
        event.Add([&log] { log.push_back("one"); });
        // self and third are captured by reference, because the ids are known only after Add
        // returns.
        self = event.Add(
            [&, name = std::string("two")] {
                c.during(event, self, third, &owner);
                // Reads the listener's own string after the removal, so the callable has to stay
                // alive until it returns, even when it has removed itself.
                log.push_back(name);
            },
            &owner);
        third = event.Add([&log] { log.push_back("three"); }, &owner);
        event.Invoke();
        EXPECT_EQ(log, c.firstRaise);
        log.clear();
        event.Invoke();
        EXPECT_EQ(log, c.secondRaise);
    }
}

TEST(EventTest, ARaiseInsideARaiseSeesTheListAsItIsThen) {
    Event<int> event;
    std::vector<std::string> log;
    event.Add([&](int depth) {
        log.push_back("outer" + std::to_string(depth));
        if (depth == 0) {
            event.Add([&](int d) { log.push_back("added" + std::to_string(d)); });
            event.Invoke(1);
        }
    });
    event.Invoke(0);
    // The nested raise logs outer1 and added1. Back in the outer raise the added listener is not
    // called, or added0 would follow.
    EXPECT_EQ(log, (std::vector<std::string>{"outer0", "outer1", "added1"}));
}

}  // namespace
