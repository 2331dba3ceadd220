/*
 * Shows the leftovers of a meal at one chair and links them back to their table. The tip alone
 * decides whether the cash is visible, through _UpdateCash, while the other parts are switched
 * directly. The table is told to drop the tray by RemoveFromParentTable, which needs the table and
 * chair index given to SetParent; Cleanup forgets both, so the removal has to come first.
 */
#include "game/map/interactable/Table/QVPfCustomerTrayTrash.h"

#include "engine/core/Engine.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/map/interactable/Table/QVPfTableBase.h"

namespace game {

void QVPfCustomerTrayTrash::_MyAwake() {
    QVPfInteractableObjectBase::_MyAwake();
    // Brings the cash in line with the starting tip of 0, which hides it, but only when all four
    // parts are set up.
    if (_pivot && _trashPizzaWrapper && _trashDrinkCup && _rootCash) _UpdateCash();
}

void QVPfCustomerTrayTrash::update() {
    // The tap hint follows the outline for as long as it exists; once
    // TryToClearTutorialHandForClick has dropped it, this does nothing.
    if (_tutorialTap) {
        const bool show = IsOutlingShowing();
        if (_tutorialTap->activeSelf() != show) _tutorialTap->setActive(show);
    }
}

void QVPfCustomerTrayTrash::Cleanup() {
    QVPfInteractableObjectBase::Cleanup();
    _parentTable = nullptr;
    _parentChairIndex = -1;
    ShowTrashSodaCup(false);
    // Goes through the setter so that the cash pile disappears together with the amount.
    SetCashTip(0.0f);
    TryToClearTutorialHandForClick();
}

std::vector<QVPfInteractableObjectBase::QVInteractionType>
QVPfCustomerTrayTrash::GetInteractableActionsForTarget(QVPfInteractableObjectBase* holding) {
    // Holding anything rules the cleaning out, so a full hand gets an empty list.
    if (holding) return {};
    return {QVInteractionType::Trash_CleanUpTable};
}

void QVPfCustomerTrayTrash::_Show(engine::Transform* part, bool show) {
    // Parts that are not set up are tolerated, and setActive is called only on a real change.
    if (part && part->gameObject().activeSelf() != show) part->gameObject().setActive(show);
}

bool QVPfCustomerTrayTrash::_IsShown(const engine::Transform* part) {
    // Looks at the part's own switch, so a part counts as shown even while a parent object is
    // inactive.
    return part && part->gameObject().activeSelf();
}

void QVPfCustomerTrayTrash::ShowTrashPizza(bool show) {
    _Show(_trashPizzaWrapper.get(), show);
}
void QVPfCustomerTrayTrash::ShowTrashSodaCup(bool show) {
    _Show(_trashDrinkCup.get(), show);
}
bool QVPfCustomerTrayTrash::IsTrashPizzaShown() const {
    return _IsShown(_trashPizzaWrapper.get());
}
bool QVPfCustomerTrayTrash::IsTrashSodaCupShown() const {
    return _IsShown(_trashDrinkCup.get());
}
bool QVPfCustomerTrayTrash::IsCashShown() const {
    return _IsShown(_rootCash.get());
}

void QVPfCustomerTrayTrash::SetCashTip(float tip) {
    _cashTip = tip;
    _UpdateCash();
}

// The cash pile lies there only for a tip above 0.
void QVPfCustomerTrayTrash::_UpdateCash() {
    _Show(_rootCash.get(), _cashTip > 0.0f);
}

// Only stores the link; it does not tell the table anything.
void QVPfCustomerTrayTrash::SetParent(QVPfTableBase* table, int chairIndex) {
    _parentTable = table;
    _parentChairIndex = chairIndex;
}

QVPfInteractableObjectBase* QVPfCustomerTrayTrash::ParentTable() const {
    return _parentTable.get();
}

void QVPfCustomerTrayTrash::TryToClearTutorialHandForClick() {
    engine::GameObject* hint = _tutorialTap.get();
    // The reference is dropped before the hint is destroyed, so a second call finds nothing and
    // returns.
    _tutorialTap = nullptr;
    if (!hint) return;
    // A hint with the tap component ends itself through its own DestroySelf; any other object is
    // destroyed by the engine.
    if (auto* tap = hint->getComponent<IQVPfUITutorialTap>())
        tap->DestroySelf();
    else
        engine().destroy(hint);
}

void QVPfCustomerTrayTrash::RemoveFromParentTable() {
    // The table finds the tray by chair index, so the index must still be the one passed to
    // SetParent. Without a table nothing happens.
    if (QVPfTableBase* table = _parentTable.get()) table->RemoveTrayTrash(_parentChairIndex);
}

} // namespace game
