#pragma once

namespace game {

class IQVCustomerOrderSource;
class IQVGameManagerCustomerVisits;

// The customer spawner's visit registries as the walking customers and their tree tasks reach them: the
// game manager's customer sub-manager when it offers them, or the registries a run installed in its place.
struct CustomerVisitServices {
    IQVGameManagerCustomerVisits* visits = nullptr;
    // The next customer's order; the stock registry's own draw when none is installed.
    IQVCustomerOrderSource* orderSource = nullptr;

    static CustomerVisitServices& Current();
};

// Null without a game manager or without registries.
IQVGameManagerCustomerVisits* CustomerVisits();

} // namespace game
