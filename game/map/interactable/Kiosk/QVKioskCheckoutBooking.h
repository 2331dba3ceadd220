#pragma once

#include "game/datatype/QVInteractableType.h"

#include <vector>

namespace game {

// The gameplay task's daily-report and checkout-quest hooks that a kiosk's completed payment calls, with
// the task's own semantics, while the task does not offer them yet: a sale is booked at the menu's current
// city price; each does nothing without a city save.
class QVKioskCheckoutBooking {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    static void DailyReport_AddIncomeForSales(QVMenuType soldType, bool updateArchive);
    static void DailyReport_AddCustomerCount(bool updateArchive);
    static void DailyReport_AddCustomerCarCount(bool updateArchive);
    // Whether a paid order counts for the current checkout quest (161): true unless that quest names a
    // recipe the order does not hold.
    static bool CanUseInCheckoutTask(const std::vector<QVMenuType>* menus);
};

} // namespace game
