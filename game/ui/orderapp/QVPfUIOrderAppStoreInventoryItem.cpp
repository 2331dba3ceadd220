/*
 * Fills and drives a catalogue card for one item type. SetItemType stores the type, repaints the
 * card from the static item row and the city's order log, then decides whether the tutorial hand
 * belongs here. Later repaints reuse the stored type. awake wires the buttons: the add button
 * hands the type to the owner's callback, while the buttons for blocked cards tell the player what
 * is missing. The tutorial, add and disable paths share _handClick, and each starts by removing
 * the hand it refers to.
 */
#include "game/ui/orderapp/QVPfUIOrderAppStoreInventoryItem.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/config/GameState.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"
#include "game/ui/orderapp/OrderAppSupport.h"
#include "game/ui/orderapp/QVPfUIOrderAppCart.h"

#include <string>

namespace game {

namespace {

// Falls back to an empty string without a locale handler, so callers can pass the result straight
// to a text.
std::string LocaleName(QVInteractableType::QVType type) {
    return QVLocaleHandler::HasInstance() ? QVLocaleHandler::Instance().NameOf(type) : std::string();
}

} // namespace

// Lists what awake insists on. _textTotalCount, _btnForLocked and _parentArrowTutorial are left
// out because the code below copes with a card that lacks them.
bool QVPfUIOrderAppStoreInventoryItem::_HasRequiredParts() const {
    return _pivot && _rootRecipeUnlocked && _rootNoRecipeUnlocked && _rootRecipeLocked && _textNoRecipe &&
           _textUnlocked && _iconItem && _rootUnitCount && _rootTextStorage && _textStorageTitle &&
           _textStorage && _textUnitCount && _textInventoryItemName && _textUnitPrice && _textTotalPrice &&
           _btnAddToCart;
}

void QVPfUIOrderAppStoreInventoryItem::awake() {
    if (!_HasRequiredParts()) return;
    _btnAddToCart->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
        QVPfUISimpleButton::Callback([this](QVPfUISimpleButton* b) { _OnButtonAddToCart(b); }));
    for (const auto& button : _btnForLocked) {
        if (!button) continue;
        button->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
            QVPfUISimpleButton::Callback([this](QVPfUISimpleButton* b) { _OnButtonForLocked(b); }));
    }
}

// A hand taken down here does not return when the card is enabled again; that takes another call
// to TryToShowArrowTutorial.
void QVPfUIOrderAppStoreInventoryItem::onDisable() {
    orderapp::RemoveHand(_handClick);
}

void QVPfUIOrderAppStoreInventoryItem::SetItemType(QVType type) {
    _inventoryItemType = type;
    _UpdateUI();
    TryToShowArrowTutorial();
}

// Switches only the pivot's object. The stored type and the texts stay as they were.
void QVPfUIOrderAppStoreInventoryItem::ShowItem(bool bShow) {
    if (_pivot) _pivot->gameObject().setActive(bShow);
}

// Dereferences all three roots unchecked, so a caller must test them first, as _UpdateUI does.
void QVPfUIOrderAppStoreInventoryItem::_ShowLayers(bool orderable, bool noRecipe, bool locked) {
    _rootRecipeUnlocked->gameObject().setActive(orderable);
    _rootNoRecipeUnlocked->gameObject().setActive(noRecipe);
    _rootRecipeLocked->gameObject().setActive(locked);
}

void QVPfUIOrderAppStoreInventoryItem::_UpdateUI() {
    ArchiveCityDataWrapper* city = services::CityData();
    // With no type or no city the card keeps whatever it showed before.
    if (_inventoryItemType == QVType::None || !city) return;
    if (_textInventoryItemName) _textInventoryItemName->setText(LocaleName(_inventoryItemType));
    QVStaticData* tables = orderapp::Tables();
    const auto* info = tables ? tables->InventoryItemInfo() : nullptr;
    const auto* row = info ? info->InventoryInfoItemOf(_inventoryItemType) : nullptr;
    if (!row) return;
    if (_iconItem)
        _iconItem->sprite =
            orderapp::SpriteNamed(row->InventoryIconOf(QVInteractableType::QVCookingStatus::Raw));

    if (!_textTotalCount) {
        if (_btnAddToCart) _btnAddToCart->SetEnabled(true);
    } else if (row->MaximumCount <= 0) {
        // A maximum of zero or less means no limit. Blanking the text also clears a count left by
        // an earlier item.
        _textTotalCount->setText("");
        if (_btnAddToCart) _btnAddToCart->SetEnabled(true);
    } else {
        const int ordered = city->Order().LogOrderCount_Get(_inventoryItemType);
        _textTotalCount->setText(
            engine::formatText(engine::DecimalMode::Locale, "{0}/{1}", {ordered, row->MaximumCount}));
        // With a maximum of 5, three logged orders read 3/5 and leave the button enabled; at 5/5
        // it is disabled.
        if (_btnAddToCart) _btnAddToCart->SetEnabled(ordered < row->MaximumCount);
    }

    if (_rootRecipeLocked && _rootRecipeUnlocked && _rootNoRecipeUnlocked) {
        // The unlock level itself is enough: for level 5, a store at 4 is locked and a store at 5
        // is not.
        const bool locked = orderapp::StoreLevel() < row->UnlockStoreLevel;
        // The level lock takes precedence, so exactly one of the three layers ends up shown. A
        // missing menu table counts as having no recipe for an ingredient.
        const bool noRecipe =
            !locked && QVInteractableType::IsInteractableKindIngredient(_inventoryItemType) &&
            !(tables->MenuInfo && tables->MenuInfo->HasRecipeUsingIngredient(_inventoryItemType));
        if (locked && _textUnlocked)
            _textUnlocked->setText(
                orderapp::LocalizedFormat("TextUnlockAt", std::to_string(row->UnlockStoreLevel)));
        if (noRecipe && _textNoRecipe) _textNoRecipe->setText(orderapp::Localized("TextAcquireRecipeFirst"));
        _ShowLayers(!locked && !noRecipe, noRecipe, locked);
    }

    if (_rootTextStorage) {
        const bool hasMachine = row->AcceptableMachine != QVType::None;
        _rootTextStorage->gameObject().setActive(hasMachine || row->CustomerAdditionalTip > 0.0f);
        // The line serves two purposes: a machine that accepts the item wins, and the tip is
        // printed only for an item without one.
        if (_textStorageTitle && _textStorage && (hasMachine || row->CustomerAdditionalTip > 0.0f)) {
            _textStorageTitle->setText("");
            _textStorage->setText("");
            if (hasMachine) {
                _textStorageTitle->setText(orderapp::Localized("TextStorageColon"));
                _textStorage->setText(LocaleName(row->AcceptableMachine));
            } else {
                _textStorageTitle->setText(orderapp::Localized("TextAdditionalTipColon"));
                // The percent sign stands outside the placeholder, so the value is printed
                // unscaled: 5 gives 5%, not 500%.
                _textStorage->setText(engine::formatText(engine::DecimalMode::Locale, "{0:0.##}%",
                                                         {row->CustomerAdditionalTip}));
            }
        }
    }

    const int units = QVInteractableType::ContainableCountOf(row->SpaceType);
    if (_textUnitCount) _textUnitCount->setText(std::to_string(units));
    // The count badge is hidden for a box that holds a single unit.
    if (_rootUnitCount) _rootUnitCount->gameObject().setActive(units > 1);
    if (_textUnitPrice) _textUnitPrice->setText(AfxGlobal::PriceToString(row->UnitPrice, false, true, true));
    if (_textTotalPrice)
        _textTotalPrice->setText(AfxGlobal::PriceToString(row->BoxPrice(), false, true, true));
}

// Removing the old hand first keeps repeated calls from stacking hands, and clears it from a card
// that has been given another item. No new hand appears if the tutorial targets another item or
// the cart already holds this one.
void QVPfUIOrderAppStoreInventoryItem::TryToShowArrowTutorial() {
    orderapp::RemoveHand(_handClick);
    if (_inventoryItemType == QVType::None || orderapp::StoreTutorialTarget() != _inventoryItemType) return;
    // The cast gives null when no cart is referenced or the reference is of another type; the cart
    // check is then passed over and the hand is still shown.
    auto* cart = dynamic_cast<QVPfUIOrderAppCart*>(GameState::Current().TempOrderAppCartRef.get());
    if (cart && cart->HasItemInCart(_inventoryItemType)) return;
    // The dedicated anchor is preferred, then the centre of the add button, then the card itself.
    engine::Transform* at = _parentArrowTutorial ? _parentArrowTutorial.get()
                            : _btnAddToCart      ? _btnAddToCart->GetCenterPoint()
                                                 : &transform();
    _handClick = orderapp::ShowHand(at);
}

void QVPfUIOrderAppStoreInventoryItem::_OnButtonAddToCart(QVPfUISimpleButton*) {
    // Done before the owner is told, so a hand that the callback puts up is not removed again.
    orderapp::RemoveHand(_handClick);
    if (OnButtonAddToCartClicked) OnButtonAddToCartClicked(_inventoryItemType);
}

// Works out the reason afresh from the tables instead of reading the visible layer, in the same
// order as _UpdateUI: level first, then recipe. A press on a card that is not blocked gives no
// message.
void QVPfUIOrderAppStoreInventoryItem::_OnButtonForLocked(QVPfUISimpleButton*) {
    QVStaticData* tables = orderapp::Tables();
    const auto* info = tables ? tables->InventoryItemInfo() : nullptr;
    const auto* row = info ? info->InventoryInfoItemOf(_inventoryItemType) : nullptr;
    if (!row || !Managers::HasInstance()) return;
    if (orderapp::StoreLevel() < row->UnlockStoreLevel) {
        Managers::Instance()->UtilShowInformMessageRaiseStoreLevel(row->UnlockStoreLevel);
        return;
    }
    const bool noRecipe =
        QVInteractableType::IsInteractableKindIngredient(_inventoryItemType) &&
        !(tables->MenuInfo && tables->MenuInfo->HasRecipeUsingIngredient(_inventoryItemType));
    // The check for empty text avoids showing a message with nothing in it.
    if (noRecipe && !orderapp::Localized("TextAcquireRecipeFirst").empty())
        orderapp::ShowKeyMessage("TextAcquireRecipeFirst");
}

} // namespace game
