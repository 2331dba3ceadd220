#pragma once

#include "game/datatype/QVInteractableType.h"

#include <vector>

namespace pizzeria {

// What a staffed morning orders: for each ingredient the store's recipes use, the units the store holds
// against what a busy day uses, made up in whole boxes, within the money the store has. The player keeps a
// day's worth in the store, as the seeded store starts with, so that no recipe runs out before closing.
class StaffedDayStock {
public:
    using QVType = game::QVInteractableType::QVType;

    // One ingredient the acquired recipes use.
    struct Kind {
        QVType stock = QVType::None;
        // Units in the store: in its boxes (at the delivery point, carried, on shelves) and in the machines.
        int held = 0;
        // Units a busy day uses.
        int dayUse = 0;
        int unitsPerBox = 0;
        float boxPrice = 0.0f;
        // Boxes already on their way: a kind with an order not yet delivered is not ordered again.
        bool onItsWay = false;
    };
    // Boxes of one kind, as the cart holds them.
    struct Boxes {
        QVType stock = QVType::None;
        int count = 0;

        bool operator==(const Boxes&) const = default;
    };

    // The menus a busy staffed day makes, with a margin: one on the shipped clock uses about 31 units each
    // of dough and sauce (one of each per pizza), which is why the seeded store's 27 and its full trays
    // run out on the second day without a purchase.
    static constexpr int kMenusPerDay = 36;

    // The kinds the store's acquired recipes use, read from the save and the tables as they are now; each
    // recipe's units of an ingredient times the menus of a day, the recipe that uses most setting the use.
    // Empty without a store.
    static std::vector<Kind> kindsInStore();

    // The boxes to buy: each kind's shortfall from its day's use in whole boxes, as many as `money` pays
    // for, given a box at a time to each short kind in turn (those furthest short of their use first), so
    // that too little money still buys some of each. Kinds without a box size or price, and those on their
    // way, are left out.
    static std::vector<Boxes> boxesToOrder(const std::vector<Kind>& kinds, float money);
};

} // namespace pizzeria
