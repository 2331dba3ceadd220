/*
 * Checks how many boxes are ordered for kinds of stock that fall short of a day's use. A table
 * pairs held stock and money with the expected order, and one loop runs it through boxesToOrder.
 * Order matters in the comparison: the kind furthest short must come first in the list.
 */
#include "app/StaffedDayStock.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using pizzeria::StaffedDayStock;
using Kind = StaffedDayStock::Kind;
using Boxes = StaffedDayStock::Boxes;
using QVType = game::QVInteractableType::QVType;

constexpr QVType kDough = QVType::Ingredient_Dough;
constexpr QVType kSauce = QVType::Ingredient_TomatoSauce;
constexpr QVType kCheese = QVType::Ingredient_Cheese;

// The defaults give 9 units and a price of 4.5 a box, so a row's money divided by 4.5 is the
// number of boxes it can pay for.
Kind kind(QVType stock, int held, int dayUse, float boxPrice = 4.5f, bool onItsWay = false) {
    Kind k;
    k.stock = stock;
    k.held = held;
    k.dayUse = dayUse;
    k.unitsPerBox = 9;
    k.boxPrice = boxPrice;
    k.onItsWay = onItsWay;
    return k;
}

std::string describe(const std::vector<Boxes>& order) {
    std::string text;
    for (const Boxes& boxes : order)
        text += std::to_string(static_cast<int>(boxes.stock)) + " x" + std::to_string(boxes.count) + "; ";
    return text;
}

TEST(StaffedDayStockTest, TheShortfallFromADaysUseIsOrderedInWholeBoxesWithinTheMoney) {
    struct Case {
        const char* what;
        std::vector<Kind> kinds;
        float money;
        std::vector<Boxes> order;
    };
    // When money is tight, boxes go round the short kinds in turns. With 22.5 there are five boxes
    // to share: dough lacks 36 units (4 boxes) and cheese 9 (1 box), so the first turn buys one of
    // each and the other three go to dough. With 10.0 only two boxes fit, and cheese, the least
    // short, gets none.
    const std::vector<Case> cases{
        {"a day's worth held", {kind(kDough, 36, 36), kind(kSauce, 50, 36)}, 1000.0f, {}},
        {"short by a part of a box: a whole box", {kind(kDough, 35, 36)}, 1000.0f, {{kDough, 1}}},
        {"26 short of 36 at 9 a box: 3 boxes", {kind(kDough, 10, 36)}, 1000.0f, {{kDough, 3}}},
        {"nothing held", {kind(kDough, 0, 36)}, 1000.0f, {{kDough, 4}}},
        {"the kind furthest short first",
         {kind(kSauce, 30, 36), kind(kDough, 0, 36)},
         1000.0f,
         {{kDough, 4}, {kSauce, 1}}},
        {"one on its way is not ordered again", {kind(kDough, 0, 36, 4.5f, true), kind(kSauce, 0, 18)}, 1000.0f,
         {{kSauce, 2}}},
        {"no money, no order", {kind(kDough, 0, 36)}, 0.0f, {}},
        {"money for three boxes: one of each short kind in turn, the furthest short first",
         {kind(kDough, 0, 36), kind(kSauce, 9, 36), kind(kCheese, 27, 36)},
         13.5f,
         {{kDough, 1}, {kSauce, 1}, {kCheese, 1}}},
        {"money for two boxes of three kinds", {kind(kDough, 0, 36), kind(kSauce, 9, 36), kind(kCheese, 27, 36)},
         10.0f, {{kDough, 1}, {kSauce, 1}}},
        {"money for five: the rest to those still short",
         {kind(kDough, 0, 36), kind(kCheese, 27, 36)},
         22.5f,
         {{kDough, 4}, {kCheese, 1}}},
        {"a kind without a price is left out", {kind(kDough, 0, 36, 0.0f)}, 1000.0f, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StaffedDayStock::boxesToOrder(c.kinds, c.money), c.order)
            << c.what << ": ordered " << describe(StaffedDayStock::boxesToOrder(c.kinds, c.money));
}

} // namespace
