/*
 * Forwards kiosk sales and customer counts to the current city's daily report, and decides whether
 * an order fits the running checkout quest. Every call looks the city up afresh through one
 * helper, so no state is kept between calls.
 */
#include "game/map/interactable/Kiosk/QVKioskCheckoutBooking.h"

#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/staticdata/QVStaticData.h"

#include <algorithm>

namespace game {

namespace {

// Null without managers, an archive or a current city; callers must check.
ArchiveCityDataWrapper* City() {
    if (!Managers::HasInstance()) return nullptr;
    ArchiveManager* archive = Managers::Instance()->Archive();
    return archive ? archive->CurrentCityData() : nullptr;
}

} // namespace

void QVKioskCheckoutBooking::DailyReport_AddIncomeForSales(QVMenuType soldType, bool updateArchive) {
    if (ArchiveCityDataWrapper* city = City())
        city->DailyReport().AddIncomeForSales(soldType, city->MenuPrice().GetPriceOf(soldType),
                                              updateArchive);
}

void QVKioskCheckoutBooking::DailyReport_AddCustomerCount(bool updateArchive) {
    if (ArchiveCityDataWrapper* city = City()) city->DailyReport().AddCustomerCount(updateArchive);
}

void QVKioskCheckoutBooking::DailyReport_AddCustomerCarCount(bool updateArchive) {
    if (ArchiveCityDataWrapper* city = City()) city->DailyReport().AddCustomerCarCount(updateArchive);
}

bool QVKioskCheckoutBooking::CanUseInCheckoutTask(const std::vector<QVMenuType>* menus) {
    // A missing or empty order counts before the quest is looked at, even if the quest names a
    // recipe.
    if (!menus || menus->empty()) return true;
    ArchiveCityDataWrapper* city = City();
    QVStaticData* tables = QVStaticData::Instance();
    if (!city || !tables || !tables->TaskInfo) return true;
    const auto* row = tables->TaskInfo->TaskOf(city->Task().GetCurrentWorkingTaskIndex());
    // Another kind of task, or a checkout quest without a named recipe, places no demand on the
    // order.
    if (!row || row->TaskType != QVTaskType::QVTask::Task_CheckoutCustomer ||
        row->TargetRecipeType == QVMenuType::None)
        return true;
    // One match is enough, whatever else was ordered.
    return std::ranges::find(*menus, row->TargetRecipeType) != menus->end();
}

} // namespace game
