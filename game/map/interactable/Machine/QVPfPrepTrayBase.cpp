/*
 * Runs the stock of one ingredient tray on top of an ingredient space that does the actual
 * storing. A push or pop first changes the space, and only then are the derived tray's display,
 * the empty signal and the stock registry brought up to date. The lock state feeds the same signal
 * and the visibility of the tray and its name. Nearly every path tolerates an absent space, so a
 * tray that has none answers with neutral values.
 */
#include "game/map/interactable/Machine/QVPfPrepTrayBase.h"

#include "engine/render/SpriteAssets.h"
#include "game/effect/kitchen/QVPfVisualEffectSaucePouring.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/interactable/Machine/MachineStockLinks.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"

namespace game {

void QVPfPrepTrayBase::describe(engine::FieldList<QVPfPrepTrayBase>& fields) {
    using T = QVPfPrepTrayBase;
    fields.inherit<QVPfInteractableObjectBase>()
        .field("_emptySignal", &T::_emptySignal)
        .field("_textIngredientName", &T::_textIngredientName)
        .field("_hideAtLock", &T::_hideAtLock)
        .field("_stockType", &T::_stockType)
        .field("_acceptableCookingStatus", &T::_acceptableCookingStatus)
        .field("_ingredientSpace", &T::_ingredientSpace)
        .field("_isUnlocked", &T::_isUnlocked);
}

void QVPfPrepTrayBase::_MyAwake() {
    QVPfInteractableObjectBase::_MyAwake();
    // Each of the three early returns leaves the lock display, the stock display and the signal
    // untouched, so a tray without a type, a space or a raw or cooked status gets no first
    // refresh.
    if (_stockType == QVType::None) return;
    // A space bound through the described field wins; the component on the same object is only the
    // fallback.
    if (!_ingredientSpace) _ingredientSpace = gameObject().getComponent<QVPfIngredientSpace>();
    if (!_ingredientSpace) return;
    if (_acceptableCookingStatus != QVCookingStatus::Raw &&
        _acceptableCookingStatus != QVCookingStatus::Cooked)
        return;
    _UpdateUIForUnlocked();
    // Passing false makes the drink and sauce trays jump to their level instead of running toward
    // it.
    _OnStockChanged(false);
    _RefreshEmptySignal();
}

void QVPfPrepTrayBase::_MyStart() {
    QVPfInteractableObjectBase::_MyStart();
    QVStaticData* data = QVStaticData::Instance();
    // The row stays null when the tables or the item table are absent, which skips the icon but
    // still lets the name be set below.
    const auto* row = data && data->InventoryItemInfo()
                          ? data->InventoryItemInfo()->InventoryInfoItemOf(_stockType)
                          : nullptr;
    if (_emptySignal && row)
        _emptySignal->SetIcon(
            engine::SpriteAssets::of(engine()).find(row->InventoryIconOf(_acceptableCookingStatus)));
    if (_textIngredientName && QVLocaleHandler::HasInstance())
        _textIngredientName->text = QVLocaleHandler::Instance().NameOf(_stockType);
}

void QVPfPrepTrayBase::Cleanup() {
    QVPfInteractableObjectBase::Cleanup();
    if (_ingredientSpace) _ingredientSpace->Cleanup();
}

bool QVPfPrepTrayBase::PushInventoryItemInContainerSpace(QVPfCookableObjectBase* ingredient, bool withEffect,
                                                         bool showVisualEffect,
                                                         TransformList overrideSlicedObjectMoveFrom,
                                                         Curve movePatternX, Curve movePatternY,
                                                         Curve movePatternZ, float delay,
                                                         bool refreshRetainingStock) {
    // Refused ingredients leave before the pour and the registry call, so a null or wrongly typed
    // one has no side effects at all.
    if (!_ingredientSpace || !ingredient || ingredient->InteractableType() != _stockType) return false;
    const QVType type = ingredient->InteractableType();
    // Type and position are taken before the push, so the pour starts where the ingredient stood
    // before the space took it over.
    const glm::vec3 from = ingredient->transform().position();
    const bool pushed =
        _ingredientSpace->TryToPushIngredient(ingredient, withEffect, overrideSlicedObjectMoveFrom,
                                              movePatternX, movePatternY, movePatternZ, delay);
    // The pour plays and the registry hears of the tray whether or not the space had room.
    if (showVisualEffect && QVInteractableType::IsInteractableKindIngredientSauce(type))
        _ShowVisualEffect_PourSauce(type, from, 0.5f);
    if (pushed) {
        _OnStockChanged(withEffect);
        _RefreshEmptySignal();
    }
    // The registry is told last, when the space already has its new content and the tray's own
    // display is up to date.
    _NotifyRegistry(type, refreshRetainingStock);
    return pushed;
}

QVPfCookableObjectBase* QVPfPrepTrayBase::PopupInventoryItemInContainerSpace(engine::Transform* parent,
                                                                             bool withEffect,
                                                                             bool refreshRetainingStock) {
    if (!_ingredientSpace) return nullptr;
    // The false is the flag that the peek below passes as true: here the item really leaves the
    // space, so the registry, display and signal must follow.
    QVPfCookableObjectBase* item = _ingredientSpace->TryToPopupIngredient(parent, false, withEffect);
    if (!item) return nullptr;
    _NotifyRegistry(item->InteractableType(), refreshRetainingStock);
    _OnStockChanged(withEffect);
    _RefreshEmptySignal();
    return item;
}

QVPfCookableObjectBase* QVPfPrepTrayBase::PeekInventoryItemInContainerSpace() const {
    // Uses the pop call in its look-only form, with no parent and no effect. The content stays as
    // it was, so nothing is refreshed or reported.
    return _ingredientSpace ? _ingredientSpace->TryToPopupIngredient(nullptr, true, false) : nullptr;
}

bool QVPfPrepTrayBase::CanPushItemInSpace(QVType type) const {
    return !_ingredientSpace || _ingredientSpace->CanPushItem(type);
}
// Without a space a tray counts as neither empty nor full, which also keeps its empty signal
// hidden.
bool QVPfPrepTrayBase::IsContainerSpaceEmpty() const {
    return _ingredientSpace && _ingredientSpace->IsEmpty();
}
bool QVPfPrepTrayBase::IsContainerSpaceFull() const {
    return _ingredientSpace && _ingredientSpace->IsFull();
}
// A space laid out from its item's space type has no slots while empty; the tray's capacity is then what
// that space builds for the tray's own stock type.
int QVPfPrepTrayBase::GetTotalContainerSpaceCount() const {
    if (!_ingredientSpace) return 0;
    const int slots = _ingredientSpace->GetTotalSpaceCount();
    // A positive slot count is used as it is, and so is a zero from a space that holds something.
    // Only an empty space with zero slots goes on to the static table.
    if (slots > 0 || !_ingredientSpace->IsEmpty()) return slots;
    QVStaticData* data = QVStaticData::Instance();
    if (!data || !data->InventoryItemInfo()) return 0;
    return QVInteractableType::ContainableCountOf(data->InventoryItemInfo()->GetSpaceTypeOf(_stockType));
}
int QVPfPrepTrayBase::GetContainingIngredientCount() const {
    return _ingredientSpace ? _ingredientSpace->GetCurrentOccupyCount() : 0;
}
QVInteractableType::QVType QVPfPrepTrayBase::GetCurrentIngredientType() const {
    return _ingredientSpace && !_ingredientSpace->IsEmpty() ? _ingredientSpace->CurrentIngredientType()
                                                            : QVType::None;
}

void QVPfPrepTrayBase::SetUnlocked(bool unlocked) {
    // Setting the present state again does nothing, so the refreshes below run only on a real
    // change; the first display comes from _MyAwake.
    if (_isUnlocked == unlocked) return;
    _isUnlocked = unlocked;
    _UpdateUIForUnlocked();
    _RefreshEmptySignal();
}

void QVPfPrepTrayBase::_UpdateUIForUnlocked() {
    // The object goes inactive only when it is locked and marked to hide. With _hideAtLock false
    // it stays active, and the name alone follows the lock.
    _SetObjectActive(gameObject(), !_hideAtLock || _isUnlocked);
    if (_textIngredientName) _SetObjectActive(_textIngredientName->gameObject(), _isUnlocked);
}

void QVPfPrepTrayBase::_RefreshEmptySignal() {
    if (!_emptySignal) return;
    if (_isUnlocked && IsContainerSpaceEmpty())
        _emptySignal->ShowSignal(true);
    else
        _emptySignal->HideSignal(true);
}

void QVPfPrepTrayBase::_ShowVisualEffect_PourSauce(QVType sauceType, const glm::vec3& ingredientWorldPosFrom,
                                                   float duration) {
    // The type is tested here as well as in the push, because derived trays can call this method
    // directly.
    if (!QVInteractableType::IsInteractableKindIngredientSauce(sauceType) || !Managers::HasInstance()) return;
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    if (!pool) return;
    auto* effect =
        dynamic_cast<QVPfVisualEffectSaucePouring*>(pool->PopupVisualEffectSaucePouring(sauceType, nullptr));
    if (!effect) return;
    RandomGenerator& random = RandomGenerator::Instance();
    // The landing point is scattered a little so that repeated pours differ. For a tray at (2, 1,
    // 5), x falls between 1.83 and 2.07, y is 1.3 and z lies between 4.95 and 5.05.
    glm::vec3 to = transform().position();
    to.x += random.GetRange(-0.17f, 0.07f);
    to.y += 0.3f;
    to.z += random.GetRange(-0.05f, 0.05f);
    effect->StartVisualEffect(ingredientWorldPosFrom, to, duration);
}

void QVPfPrepTrayBase::_NotifyRegistry(QVType itemType, bool refreshRetainingStock) {
    // Only item types that affect the purchasable menu are reported, and an unset hook simply
    // means nobody is told.
    if (!QVInteractableType::DoesItemChangePurchasableMenu(itemType)) return;
    if (auto& notify = MachineStockLinks::Current().notifyPurchasableItemChanged)
        notify(this, refreshRetainingStock);
}

void QVPfPrepTrayBase::_SetObjectActive(engine::GameObject& object, bool active) {
    // Skips the call when the object already has the wanted state, so the refreshes can run often
    // without switching anything.
    if (object.activeSelf() != active) object.setActive(active);
}

} // namespace game
