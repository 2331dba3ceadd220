/*
 * Chooses which sub-tab the tutorial arrow should point at on the Manage and Staff pages, given
 * the current task. Manage maps the task type straight to a tab, while Staff first checks that the
 * task concerns staff and then decides by the kind of staff it targets. Both answer None when no
 * tab fits.
 */
#include "game/ui/orderapp/QVPfUIOrderAppContainerPages.h"

#include "game/staticdata/QVStaticDataTaskInfo.h"

namespace game {

using QVTask = QVTaskType::QVTask;

QVTabMenuItemType QVPfUIOrderAppPageManage::_TutorialArrow_GetTabToShow(const QVStaticTaskInfoData* taskInfo,
                                                                        bool& isByTask) {
    // Set before the null check, so the caller gets true even when the result is None.
    isByTask = true;
    if (!taskInfo) return QVTabMenuItemType::None;
    switch (taskInfo->TaskType) {
    case QVTask::Task_SetPriceOfMenuInApp:
        return QVTabMenuItemType::Manage_MenuPrice;
    case QVTask::Task_AcquireLicence:
        return QVTabMenuItemType::Manage_License;
    case QVTask::Task_ExpandStore:
        return QVTabMenuItemType::Manage_AreaGrowth;
    // Both service tasks live on one tab, so they share a result.
    case QVTask::Task_OpenDriveThru:
    case QVTask::Task_OpenDelivery:
        return QVTabMenuItemType::Manage_ServiceGrowth;
    default:
        return QVTabMenuItemType::None;
    }
}

QVTabMenuItemType QVPfUIOrderAppPageStaff::_TutorialArrow_GetTabToShow(const QVStaticTaskInfoData* taskInfo,
                                                                       bool& isByTask) {
    isByTask = true;
    if (!taskInfo) return QVTabMenuItemType::None;
    // TargetStaffType is read only once the task is known to be a hiring or upgrade task; other
    // tasks end here with None.
    if (taskInfo->TaskType != QVTask::Task_HireStaffPermanantly &&
        taskInfo->TaskType != QVTask::Task_HireStaffTemporarily &&
        taskInfo->TaskType != QVTask::Task_UpgradeStaff)
        return QVTabMenuItemType::None;
    const DescriptorElement::QVStaffType staff = taskInfo->TargetStaffType;
    // The first matching group wins. For example, Task_UpgradeStaff aimed at a chef fails the
    // cashier test, passes the next one and gives Staff_Chef.
    if (DescriptorElement::Staff_IsTypeCashier(staff)) return QVTabMenuItemType::Staff_Cashier;
    if (DescriptorElement::Staff_IsTypeChef(staff)) return QVTabMenuItemType::Staff_Chef;
    if (DescriptorElement::Staff_IsTypeStockClerk(staff)) return QVTabMenuItemType::Staff_StockClerk;
    if (DescriptorElement::Staff_IsTypeBusser(staff)) return QVTabMenuItemType::Staff_Busser;
    return QVTabMenuItemType::None;
}

} // namespace game
