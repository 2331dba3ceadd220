/*
 * Fills the staff panel with one row per possible work place and keeps track of the row that is
 * picked. SetStaffType loads the current place and the candidate list from the city archive, the
 * list view asks _OnGetItemByIndex for its rows, and _DrawRow paints them. A click changes the
 * selection in memory and redraws; _OnButtonConfirm hands it to whoever subscribed, and nothing
 * here writes it to the archive. The staff type decides throughout whether counters or machines
 * are in use.
 */
#include "game/ui/dialog/QVPfUIQueryStaffWorkstationItem.h"

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/SpriteManager.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/ui/dialog/QVPfUIWorkingStationForStaff.h"
#include "game/ui/orderapp/OrderAppSupport.h"

namespace game {

void QVPfUIQueryStaffWorkstationItem::awake() {
    if (!_pivot || !_textStaffRole || !_textStaffName || !_textStaffDescription || !_iconStaff ||
        !_btnConfirm)
        return;
    _btnConfirm->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
        QVPfUISimpleButton::Callback([this](QVPfUISimpleButton*) { _OnButtonConfirm(); }));
    if (!_listView || _listViewInitialized) return;
    // The template has to exist before initListView, since rows are then requested by this prefab
    // name.
    orderapp::EnsureRowTemplate(*_listView, _scrollViewPrefabItemName);
    // A staff member given before the panel first woke (its dialog hidden in the pool) gets its rows now.
    _listView->initListView(
        _RowCount(), [this](engine::RecyclingListView& list, int i) { return _OnGetItemByIndex(list, i); });
    _listViewInitialized = true;
}

// Follows _staffType, so a cashier with 3 counters gives 3 whatever is left in _allWorkingMachine,
// and a staff member who is neither gives 0.
int QVPfUIQueryStaffWorkstationItem::_RowCount() const {
    if (DescriptorElement::Staff_IsTypeCashier(_staffType))
        return static_cast<int>(_allWorkingCounter.size());
    if (DescriptorElement::Staff_IsTypeChef(_staffType)) return static_cast<int>(_allWorkingMachine.size());
    return 0;
}

void QVPfUIQueryStaffWorkstationItem::SetStaffType(QVStaffType staff) {
    ArchiveCityDataWrapper* city = services::CityData();
    if (!Managers::HasInstance() || !city) return;
    const bool cashier = DescriptorElement::Staff_IsTypeCashier(staff);
    const bool chef = DescriptorElement::Staff_IsTypeChef(staff);
    // Only the selection of the matching kind is reloaded; the other may hold an older value,
    // which confirming does not read for this staff type.
    if (cashier) _currentCounterToWork = city->Staff().Cashier_GetWorkingCounter(staff);
    if (chef) _currentMachineToWork = city->Staff().Chef_GetWorkingMachine(staff);
    _staffType = staff;
    bool empty = true;
    if (cashier) {
        _allWorkingCounter = QVInteractableType::GetAllCounterTypesForStaff();
        empty = _allWorkingCounter.empty();
    } else if (chef) {
        _allWorkingMachine.clear();
        for (const auto& [id, machine] : city->StockMachine().GetAllMachines(true))
            if (machine) _allWorkingMachine.push_back(id);
        empty = _allWorkingMachine.empty();
    } else {
        return;
    }
    // An empty list keeps the rows and texts shown before.
    if (empty) return;
    // Before awake has set up the list view there is nothing to refresh; awake then takes the row
    // count from the vectors filled here.
    if (_listView && _listViewInitialized) {
        _listView->setListItemCount(_RowCount(), true);
        _listView->refreshAllShownItems();
    }
    _UpdateStaffTexts();
}

// Leaves the texts as they are unless all managers and widgets are present; a missing StaffInfo
// table alone only skips the icon.
void QVPfUIQueryStaffWorkstationItem::_UpdateStaffTexts() {
    QVStaticData* tables = orderapp::Tables();
    if (!Managers::HasInstance() || !QVLocaleHandler::HasInstance() || !tables ||
        !QVGameManager::HasInstance() || !services::CityData() || !_textStaffRole || !_textStaffName ||
        !_textStaffDescription || !_iconStaff)
        return;
    const QVLocaleHandler& locale = QVLocaleHandler::Instance();
    _textStaffRole->setText(locale.StaffRoleOf(_staffType));
    _textStaffName->setText(locale.StaffNameOf(_staffType));
    _textStaffDescription->setText(locale.StaffDescriptionOf(_staffType));
    if (tables->StaffInfo)
        _iconStaff->sprite = orderapp::SpriteNamed(tables->StaffInfo->IconOfStaff(_staffType));
}

engine::ListItemView* QVPfUIQueryStaffWorkstationItem::_OnGetItemByIndex(engine::RecyclingListView& list,
                                                                         int index) {
    const bool cashier = DescriptorElement::Staff_IsTypeCashier(_staffType);
    // This check also guards the vector reads below: a type that is neither cashier nor chef has 0
    // rows and stops here, so a non-cashier past this point is a chef.
    if (index < 0 || index >= _RowCount()) return nullptr;
    engine::ListItemView* view = list.newListItem(_scrollViewPrefabItemName);
    auto* row = view ? view->gameObject().getComponent<QVPfUIWorkingStationForStaff>() : nullptr;
    if (!row) return nullptr;
    // List views are recycled, so the handler is attached once per view. It receives the row
    // itself and reads the row's place at click time, which keeps it right after the view moves to
    // another index.
    if (!view->initialised) {
        view->initialised = true;
        row->OnButtonConfirm = [this](QVPfUIWorkingStationForStaff* r) { _OnRowClicked(r); };
        row->InitializeOnce();
    }
    const std::size_t at = static_cast<std::size_t>(index);
    row->CurrentCounter = cashier ? _allWorkingCounter[at] : QVType::None;
    row->CurrentMachine = cashier ? 0 : _allWorkingMachine[at];
    _DrawRow(*row);
    return view;
}

void QVPfUIQueryStaffWorkstationItem::_DrawRow(QVPfUIWorkingStationForStaff& row) {
    ArchiveCityDataWrapper* city = services::CityData();
    if (!Managers::HasInstance() || !city) return;
    if (row.CurrentCounter != QVType::None) {
        if (SpriteManager* sprites = Managers::Instance()->Sprites())
            row.SetIcon(sprites->IconOfCounter(row.CurrentCounter));
        row.SetName(QVLocaleHandler::HasInstance()
                        ? QVLocaleHandler::Instance().NameOfCounter(row.CurrentCounter)
                        : "");
        row.SetCheck(row.CurrentCounter == _currentCounterToWork);
        // A counter that is not open yet is still listed, but disabled.
        row.SetEnabled(city->GlobalData().Counter_IsOpened(row.CurrentCounter));
        return;
    }
    QVStaticData* tables = orderapp::Tables();
    auto& machines = city->StockMachine().GetAllMachines(false);
    const auto* machine = machines.find(row.CurrentMachine);
    if (!tables || !machine || !*machine) return;
    const auto* info = tables->InventoryItemInfo()
                           ? tables->InventoryItemInfo()->InventoryInfoItemOf((*machine)->SelfType)
                           : nullptr;
    if (!info) return;
    row.SetIcon(orderapp::SpriteNamed(info->InventoryIconOf(QVInteractableType::QVCookingStatus::None)));
    if (QVLocaleHandler::HasInstance()) row.SetName(QVLocaleHandler::Instance().NameOf((*machine)->SelfType));
    // Id 0 stands for no machine, so it never puts a check on a row.
    row.SetCheck(_currentMachineToWork != 0 && _currentMachineToWork == row.CurrentMachine);
    row.SetEnabled(true);
}

void QVPfUIQueryStaffWorkstationItem::_OnRowClicked(QVPfUIWorkingStationForStaff* row) {
    if (!row) return;
    if (DescriptorElement::Staff_IsTypeCashier(_staffType)) {
        // Clicking the checked row changes nothing, so a choice can be moved but not taken back.
        if (row->CurrentCounter == _currentCounterToWork) return;
        _currentCounterToWork = row->CurrentCounter;
    } else if (DescriptorElement::Staff_IsTypeChef(_staffType)) {
        if (row->CurrentMachine == _currentMachineToWork) return;
        _currentMachineToWork = row->CurrentMachine;
    } else {
        return;
    }
    _DrawRow(*row);
    // The row that was checked before must be redrawn too: going from machine 7 to 9, row 7 now
    // compares 9 with 7 and loses its check.
    if (_listView && _listViewInitialized) _listView->refreshAllShownItems();
}

// Reports the selection even if no row was clicked, in which case it is the place read by
// SetStaffType.
void QVPfUIQueryStaffWorkstationItem::_OnButtonConfirm() {
    if (DescriptorElement::Staff_IsTypeCashier(_staffType)) {
        if (OnButtonConfirmSetCounter) OnButtonConfirmSetCounter(_currentCounterToWork);
    } else if (DescriptorElement::Staff_IsTypeChef(_staffType)) {
        if (OnButtonConfirmSetMachine) OnButtonConfirmSetMachine(_currentMachineToWork);
    }
}

} // namespace game
