/*
 * Keeps the parts of a card, the type it currently stands for and the tutorial hand, and gives the
 * owner a small set of calls over them. SetItemType comes first, since a repaint or a tutorial
 * request has no type to work with until then. The owner learns of presses through one callback
 * and can ask for the card's state through the read-only accessors.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/datatype/QVInteractableType.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>
#include <vector>

namespace game {

// One catalogue card: an item, its prices, what holds it, the ordered count against its lifetime limit,
// and the button that puts one box into the cart. Locked items and ingredients no owned recipe uses show
// a blocked layer instead.
class QVPfUIOrderAppStoreInventoryItem : public engine::Component {
public:
    using QVType = QVInteractableType::QVType;

    // Ties each member to the name it is bound by. _inventoryItemType and _handClick are left out
    // because they are runtime state that the methods set.
    static void describe(engine::FieldList<QVPfUIOrderAppStoreInventoryItem>& fields) {
        using T = QVPfUIOrderAppStoreInventoryItem;
        fields.field("_pivot", &T::_pivot)
            .field("_rootRecipeUnlocked", &T::_rootRecipeUnlocked)
            .field("_rootNoRecipeUnlocked", &T::_rootNoRecipeUnlocked)
            .field("_rootRecipeLocked", &T::_rootRecipeLocked)
            .field("_textNoRecipe", &T::_textNoRecipe)
            .field("_textUnlocked", &T::_textUnlocked)
            .field("_iconItem", &T::_iconItem)
            .field("_textTotalCount", &T::_textTotalCount)
            .field("_rootUnitCount", &T::_rootUnitCount)
            .field("_textUnitCount", &T::_textUnitCount)
            .field("_rootTextStorage", &T::_rootTextStorage)
            .field("_textStorageTitle", &T::_textStorageTitle)
            .field("_textStorage", &T::_textStorage)
            .field("_textInventoryItemName", &T::_textInventoryItemName)
            .field("_textUnitPrice", &T::_textUnitPrice)
            .field("_textTotalPrice", &T::_textTotalPrice)
            .field("_btnAddToCart", &T::_btnAddToCart)
            .field("_btnForLocked", &T::_btnForLocked)
            .field("_parentArrowTutorial", &T::_parentArrowTutorial);
    }

    // Receives the type stored at the moment of the press. It holds a single listener, so a new
    // assignment replaces the old one; the card's list row assigns it in its own awake. Left
    // empty, a press only removes the hand.
    std::function<void(QVType)> OnButtonAddToCartClicked;

    QVType InventoryItemType() const { return _inventoryItemType; }
    // Passing None stores it and removes the hand but leaves the old texts in place, which is why
    // the list row hides the card instead.
    void SetItemType(QVType type);
    void ShowItem(bool bShow);
    // Repaints the stored type, for example after the order log has changed, and leaves the
    // tutorial hand alone.
    void RefreshUI() { _UpdateUI(); }
    void TryToShowArrowTutorial();
    bool HasTutorialHand() const { return static_cast<bool>(_handClick); }
    QVPfUISimpleButton* ButtonAddToCart() const { return _btnAddToCart.get(); }
    const engine::Text* TextTotalCount() const { return _textTotalCount.get(); }
    const engine::Text* TextStorage() const { return _textStorage.get(); }
    // Reports the layer chosen by the last repaint, not a fresh check. It does not cover the order
    // limit: a card at 5/5 is still orderable here although its add button is disabled.
    bool IsOrderable() const { return _rootRecipeUnlocked && _rootRecipeUnlocked->gameObject().activeSelf(); }

    void awake() override;
    void onDisable() override;

private:
    bool _HasRequiredParts() const;
    void _UpdateUI();
    void _ShowLayers(bool orderable, bool noRecipe, bool locked);
    void _OnButtonAddToCart(QVPfUISimpleButton* button);
    void _OnButtonForLocked(QVPfUISimpleButton* button);

    engine::Ref<engine::Transform> _pivot;
    // The three layers are switched together, and only when all of them are present.
    engine::Ref<engine::Transform> _rootRecipeUnlocked;
    engine::Ref<engine::Transform> _rootNoRecipeUnlocked;
    engine::Ref<engine::Transform> _rootRecipeLocked;
    engine::Ref<engine::Text> _textNoRecipe;
    engine::Ref<engine::Text> _textUnlocked;
    engine::Ref<engine::Image> _iconItem;
    engine::Ref<engine::Text> _textTotalCount;
    engine::Ref<engine::Transform> _rootUnitCount;
    engine::Ref<engine::Text> _textUnitCount;
    engine::Ref<engine::Transform> _rootTextStorage;
    engine::Ref<engine::Text> _textStorageTitle;
    engine::Ref<engine::Text> _textStorage;
    engine::Ref<engine::Text> _textInventoryItemName;
    engine::Ref<engine::Text> _textUnitPrice;
    engine::Ref<engine::Text> _textTotalPrice;
    engine::Ref<QVPfUISimpleButton> _btnAddToCart;
    // Slots may be empty; awake skips those and wires the rest.
    std::vector<engine::Ref<QVPfUISimpleButton>> _btnForLocked;
    // Optional anchor for the hand, ahead of the add button's centre.
    engine::Ref<engine::Transform> _parentArrowTutorial;
    QVType _inventoryItemType = QVType::None;
    // Kept so that the hand can be found and removed later.
    engine::Ref<engine::Component> _handClick;
};

} // namespace game
