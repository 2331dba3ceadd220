/*
 * Checks the event types' rules for listeners: they run in the order they were added, receive the
 * invoked argument, and may bind further listeners while a call is under way.
 */
#include "game/framework/eventsystem/EventInt.h"
#include "game/framework/eventsystem/EventNoParam.h"
#include "game/framework/eventsystem/EventString.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(BindableEvent, CallsListenersInOrderWithTheArgument) {
    std::vector<std::string> calls;
    game::EventInt onInt;
    onInt.AddListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
    onInt.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
    onInt.AddListener({}); // an empty binding is ignored
    onInt.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));

    game::EventString onText;
    onText.AddListener([&](const std::string& text) { calls.push_back(text); });
    onText.Invoke("hello");
    EXPECT_EQ(calls.back(), "hello");

    game::EventNoParam onNothing;
    int count = 0;
    onNothing.AddListener([&] {
        ++count;
        onNothing.AddListener([&] { ++count; }); // bound during the call: runs from the next one
    });
    onNothing.Invoke();
    EXPECT_EQ(count, 1);
    // The outer listener adds one and binds another for later, and the one bound during the first
    // call adds one: 1 + 2 = 3.
    onNothing.Invoke();
    EXPECT_EQ(count, 3);
    // Three listeners are bound by now; with any of them left, the next call would raise the
    // count.
    onNothing.RemoveAllListeners();
    onNothing.Invoke();
    EXPECT_EQ(count, 3);
}
