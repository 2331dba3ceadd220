/*
 * Pins down the iteration order of a dictionary that keeps entries in slots: a removal frees a
 * slot, a later add fills it, and iteration follows the slots rather than the order of adding. The
 * tests also cover stable element addresses and what the two ends report after removals.
 */
#include "engine/util/OrderedDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::OrderedDictionary;

namespace {

std::vector<int> keysOf(const OrderedDictionary<int, int>& dict) {
    std::vector<int> keys;
    for (const auto& [key, value] : dict)
        keys.push_back(key);
    return keys;
}

} // namespace

TEST(OrderedDictionary, FreedSlotsAreReusedLastFreedFirst) {
    OrderedDictionary<int, int> dict;
    for (int k : {1, 2, 3, 4})
        EXPECT_TRUE(dict.add(k, k * 10));
    // Slot two is freed first and slot four second, so 5 takes slot four, 6 takes slot two, and 7
    // finds no free slot and goes at the end.
    EXPECT_TRUE(dict.remove(2));
    EXPECT_TRUE(dict.remove(4));
    for (int k : {5, 6, 7})
        dict.add(k, k * 10);
    EXPECT_EQ(keysOf(dict), (std::vector<int>{1, 6, 3, 5, 7}));
    EXPECT_EQ(dict.size(), 5u);
    EXPECT_EQ(dict.first()->first, 1);
    EXPECT_EQ(dict.last()->first, 7);
}

TEST(OrderedDictionary, AddRefusesPresentKeyAndSetKeepsSlot) {
    OrderedDictionary<int, int> dict;
    dict.add(1, 10);
    dict.add(2, 20);
    EXPECT_FALSE(dict.add(1, 99));
    EXPECT_EQ(*dict.find(1), 10);
    dict.set(1, 11);
    dict[2] = 22;
    // Indexing an absent key is enough to insert it, with a zero value.
    dict[3];
    EXPECT_EQ(keysOf(dict), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(*dict.find(1), 11);
    EXPECT_EQ(*dict.find(2), 22);
    EXPECT_EQ(*dict.find(3), 0);
    EXPECT_EQ(dict.find(4), nullptr);
    EXPECT_FALSE(dict.remove(4));
}

TEST(OrderedDictionary, ElementAddressesSurviveGrowthAndOtherRemovals) {
    OrderedDictionary<int, std::string> dict;
    dict.add(0, "zero");
    // This pointer is held across about a thousand adds and five hundred removals, so entries must
    // not move when storage grows.
    std::string* zero = dict.find(0);
    for (int k = 1; k < 1000; ++k)
        dict.add(k, std::to_string(k));
    for (int k = 1; k < 1000; k += 2)
        dict.remove(k);
    EXPECT_EQ(zero, dict.find(0));
    EXPECT_EQ(*zero, "zero");
}

TEST(OrderedDictionary, ClearForgetsFreedSlots) {
    OrderedDictionary<int, int> dict;
    for (int k : {1, 2, 3})
        dict.add(k, k);
    dict.remove(1);
    dict.clear();
    EXPECT_TRUE(dict.empty());
    EXPECT_EQ(dict.first(), nullptr);
    EXPECT_EQ(dict.last(), nullptr);
    for (int k : {7, 8})
        dict.add(k, k);
    EXPECT_EQ(keysOf(dict), (std::vector<int>{7, 8}));
}

TEST(OrderedDictionary, LastSkipsFreedTrailingSlots) {
    OrderedDictionary<int, int> dict;
    for (int k : {1, 2, 3})
        dict.add(k, k);
    dict.remove(3);
    // The slot of 3 is still there but empty, so the last entry has to be looked for backwards.
    EXPECT_EQ(dict.last()->first, 2);
    dict.remove(1);
    EXPECT_EQ(dict.first()->first, 2);
}
