/*
 * Declares the view of a single cart entry, made to be refilled with different items. The owner
 * assigns the three callbacks, passes data in through SetCartItemData and controls visibility and
 * layout separately. Buttons report the type held at that moment, so the owner can find the entry
 * without knowing the row.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Text.h"
#include "game/datatype/QVInteractableType.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>

namespace game {

// One cart row: the item, its boxes and their price, with minus, plus and delete buttons.
class QVPfUIOrderAppInventoryCartItem : public engine::Component {
public:
    using QVType = QVInteractableType::QVType;
    using ItemCallback = std::function<void(QVType)>;

    static void describe(engine::FieldList<QVPfUIOrderAppInventoryCartItem>& fields) {
        using T = QVPfUIOrderAppInventoryCartItem;
        fields.field("_pivot", &T::_pivot)
            .field("_textInventoryItemName", &T::_textInventoryItemName)
            .field("_textUnitCount", &T::_textUnitCount)
            .field("_textTotalPrice", &T::_textTotalPrice)
            .field("_btnMinus", &T::_btnMinus)
            .field("_btnPlus", &T::_btnPlus)
            .field("_btnDelete", &T::_btnDelete);
    }

    // Each callback receives the row's current type, which is None if no data has been set yet. An
    // empty callback is skipped.
    ItemCallback OnButtonMinus;
    ItemCallback OnButtonPlus;
    ItemCallback OnButtonDelete;

    QVType InventoryItemType() const { return _inventoryItemType; }
    int InventoryItemCount() const { return _inventoryItemCount; }
    // Sets both and redraws when either differs.
    void SetCartItemData(QVType type, int itemCount);
    // Switches the pivot's object rather than the component's own, and leaves the stored type and
    // count untouched.
    void ShowItem(bool bShow);
    // Works only if the pivot's object carries a QVUILayoutFit; otherwise nothing happens.
    void ForceLayout();
    void InitializeOnce() {}
    QVPfUISimpleButton* ButtonMinus() const { return _btnMinus.get(); }
    QVPfUISimpleButton* ButtonPlus() const { return _btnPlus.get(); }
    QVPfUISimpleButton* ButtonDelete() const { return _btnDelete.get(); }
    const engine::Text* TextUnitCount() const { return _textUnitCount.get(); }

    void awake() override;

private:
    void _UpdateUI();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Text> _textInventoryItemName;
    engine::Ref<engine::Text> _textUnitCount;
    engine::Ref<engine::Text> _textTotalPrice;
    engine::Ref<QVPfUISimpleButton> _btnMinus;
    engine::Ref<QVPfUISimpleButton> _btnPlus;
    engine::Ref<QVPfUISimpleButton> _btnDelete;
    // These defaults match an empty entry, so a first SetCartItemData with None and 0 counts as
    // unchanged.
    QVType _inventoryItemType = QVType::None;
    int _inventoryItemCount = 0;
};

} // namespace game
