// The language-changed event: who is called when listeners join and leave, also while it is raised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/language_changed_event.h"

namespace {

TEST(LanguageChangedEvent, CallsTheListenersStillJoinedInTheOrderTheyJoined) {
    LanguageChangedEvent event;
    std::string calls;
    std::vector<LanguageChangedEvent::Token> tokens;
    for (char name = 'a'; name <= 'f'; ++name) tokens.push_back(event.add([&calls, name](int) { calls += name; }));
    // Leaving in any order, twice, or with a token that never joined changes only who left.
    event.remove(tokens[4]);
    event.remove(tokens[0]);
    event.remove(tokens[0]);
    event.remove(tokens.back() + 10);
    event.remove(0);
    event.raise(3);
    EXPECT_EQ(calls, "bcdf");
    event.remove(tokens[1]);
    event.remove(tokens[2]);
    event.remove(tokens[3]);
    calls.clear();
    event.raise(3);
    EXPECT_EQ(calls, "f");
    EXPECT_TRUE(event.hasListeners());
    event.remove(tokens[5]);
    EXPECT_FALSE(event.hasListeners());
}

TEST(LanguageChangedEvent, ListenersThatLeaveOrJoinWhileItIsRaised) {
    LanguageChangedEvent event;
    std::string calls;
    LanguageChangedEvent::Token second = 0;
    event.add([&](int value) {
        calls += "a" + std::to_string(value);
        event.remove(second);                                         // leaves before its turn: not called
        event.add([&](int v) { calls += "n" + std::to_string(v); });  // called from the next raise
    });
    second = event.add([&](int value) { calls += "b" + std::to_string(value); });
    event.add([&](int value) { calls += "c" + std::to_string(value); });
    event.raise(1);
    EXPECT_EQ(calls, "a1c1");
    calls.clear();
    event.raise(2);
    EXPECT_EQ(calls, "a2c2n2");
}

TEST(LanguageChangedEvent, ThousandsOfListenersLeaveOneByOne) {
    LanguageChangedEvent event;
    int called = 0;
    std::vector<LanguageChangedEvent::Token> tokens;
    for (int i = 0; i < 5000; ++i) tokens.push_back(event.add([&called](int) { ++called; }));
    for (std::size_t i = 0; i < tokens.size(); i += 2) event.remove(tokens[i]);
    event.raise(0);
    EXPECT_EQ(called, 2500);
    for (std::size_t i = 1; i < tokens.size(); i += 2) event.remove(tokens[i]);
    EXPECT_FALSE(event.hasListeners());
    event.raise(0);
    EXPECT_EQ(called, 2500);
}

}  // namespace
