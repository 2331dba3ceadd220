// Serving paid orders from the pick-up table the player occupies: the finished menus leave their racks and
// go onto a tray or into a bag for the customer, and the order is recorded as handled.

#include "game/framework/archivebase/SaveTransaction.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/character/QVPlayerWorkSupport.h"
#include "game/map/character/QVServeMenuUnit.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/servetable/QVPfUIMenuServeTableAppItem.h"

namespace game {

using namespace playerwork;

namespace {

using QVType = QVInteractableType::QVType;
using QVMenuType = QVInteractableType::QVMenuType;
using QVCustomerOrderType = DescriptorElement::QVCustomerOrderType;

const QVPfUIMenuServeTableAppItem::MenuCounts* MenusOf(IQVPfUIMenuServeTableAppItem* row) {
    auto* item = dynamic_cast<QVPfUIMenuServeTableAppItem*>(row);
    return item ? &item->GetOrderedMenu() : nullptr;
}

bool IsDriveThru(IQVPfMenuServeTable* table) {
    return table->MenuServeTableType() == QVType::MenuServeTable_DriveThru;
}

// At the drive-thru the cars queue in order: only the first waiting order, tray or not, may go out.
bool IsFirstWaitingOrder(ArchiveCityDataWrapper& city, IQVPfMenuServeTable* table, std::uint64_t orderID) {
    const auto waiting =
        city.CustomerWaitingMenu().GetAllCustomerWaitingMenu(table->MenuServeTableType(), false);
    if (!waiting || waiting->empty() || !waiting->front()) return true;
    return waiting->front()->OrderID == orderID;
}

} // namespace

void QVPfCharacterPlayer::_OnButtonServeMenu(IQVPfMenuServeTable* table,
                                             IQVPfUIMenuServeTableAppItem* serveOrder) {
    auto* serveTable = dynamic_cast<QVPfMenuServeTable*>(table);
    if (!serveTable || !serveOrder) return;
    // The tray, the stock taken and the experience land together: a kill between them must not serve twice.
    const SaveTransaction booking;
    if (serveTable->Tray_IsFull()) {
        InformKey("MessageNoSpaceInServeTable");
        return;
    }
    ArchiveCityDataWrapper* city = CityData();
    if (!Managers::HasInstance() || !city) return;
    const std::uint64_t orderID = serveOrder->OrderID();
    if (IsDriveThru(table) && !IsFirstWaitingOrder(*city, table, orderID)) {
        InformKey("MessageServeOrderlyDriveThru");
        return;
    }
    const auto* record =
        city->CustomerWaitingMenu().GetCustomerWaitingMenuOf(table->MenuServeTableType(), orderID);
    const QVPfUIMenuServeTableAppItem::MenuCounts* menus = MenusOf(serveOrder);
    if (!record || record->OrderedMenu.empty() || !menus || menus->empty()) return;
    if (!city->CompletedMenu_HasAll(menus)) {
        InformKey("MessageMakeMenuToServe");
        return;
    }
    QVServeMenuCounts onTray;
    for (const auto& [menu, count] : *menus)
        onTray[menu] = count;
    const QVCustomerOrderType orderType = _GetCustomerOrderTypeDuringServing(table);
    QVServeSaveChanges changes;
    // The save books a baked pizza a moment before its box reaches the rack: until the box lies there, the
    // order is not in hand and waits, as does one whose menus the save promises but no rack holds.
    if (!TakeMenusOutOfStorage(onTray, &transform(), changes)) {
        InformKey("MessageMakeMenuToServe");
        return;
    }
    serveTable->Tray_TryToPutMenuOnTray(orderID, orderType, onTray, true);
    if (AudioManager* audio = Audio()) audio->PlaySfxOrderReady();
    city->CustomerWaitingMenu().MenuServeTable_AddHandledOrderID(table->MenuServeTableType(), orderID,
                                                                 orderType, true);
    WriteServeSaveChanges(changes);

    if (auto* app = dynamic_cast<IQVPfUIMenuServeTableApp*>(_uiMenuServeTableApp.get())) {
        app->TryToRemoveOrderIDFromList(orderID, true);
        app->RefreshMenuServeItemStatus(true);
        app->NotifyMenuServeSucceeded();
    }
    table->Refresh();
    if (QVTaskMyGameMain* task = ParentTask()) {
        task->UI_PendingCustomerOrder_Refresh();
        task->UserTask_ProcessComplete(QVTaskType::QVTask::Task_ServeCustomer);
        task->AddStoreExpByServing(1);
    }
    serveOrder->EnableButton(false);
}

void QVPfCharacterPlayer::_OnButtonServeMenuDisabled(IQVPfMenuServeTable* table,
                                                     IQVPfUIMenuServeTableAppItem* serveOrder) {
    if (!table || !serveOrder || !IsDriveThru(table)) return;
    if (!serveOrder->HasAllMenu())
        InformKey("MessageMakeMenuToServe");
    else if (serveOrder->GetVisibleClickable())
        InformKey("MessageServeOrderlyDriveThru");
}

QVCustomerOrderType
QVPfCharacterPlayer::_GetCustomerOrderTypeDuringServing(IQVPfMenuServeTable* table) const {
    auto* serveTable = dynamic_cast<QVPfMenuServeTable*>(table);
    if (!serveTable || table->MenuServeTableType() != QVType::MenuServeTable_Front)
        return QVCustomerOrderType::ToGo;
    QVGameManagerStock* stock = Stock();
    const int chairs = stock ? stock->GetEmptyTableChairCountForCustomer(false) : 0;
    return chairs - serveTable->GetOrderCount_ForHere() > 0 ? QVCustomerOrderType::ForHere
                                                            : QVCustomerOrderType::ToGo;
}

} // namespace game
