/*
 * Shows an item type and amount as an icon, a name and a labelled quantity. SetItemContents stores
 * both values and _UpdateUI derives the whole display from them, so a redraw needs no arguments.
 */
#include "game/ui/popup/QVPfUIContainerBoxContents.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteAssets.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/ui/popup/PopupTexts.h"

#include <string>

namespace game {

void QVPfUIContainerBoxContents::SetItemContents(QVType itemType, int itemCount) {
    _itemType = itemType;
    _itemCount = itemCount;
    _UpdateUI();
}

void QVPfUIContainerBoxContents::_UpdateUI() {
    // The None case returns early, so an emptied or pooled box shows neither a label nor a zero.
    if (_itemType == QVType::None) {
        if (_imgItem) _imgItem->setEnabled(false);
        if (_textItemName) _textItemName->setText("");
        if (_textItemCount) _textItemCount->setText("");
        return;
    }
    if (_imgItem) {
        QVStaticData* data = QVStaticData::Instance();
        const auto* row = data && data->InventoryItemInfo()
                              ? data->InventoryItemInfo()->InventoryInfoItemOf(_itemType)
                              : nullptr;
        // The icon needs both an info row and a positive count. With a count of 0 the picture
        // goes, but the name and a quantity of 0 are still written below.
        if (row && _itemCount > 0) {
            _imgItem->sprite = engine::SpriteAssets::of(engine()).find(
                row->InventoryIconOf(QVInteractableType::QVCookingStatus::None));
            // Enabling is needed here because an earlier None or zero count may have switched the
            // image off.
            _imgItem->setEnabled(true);
        } else {
            _imgItem->sprite = nullptr;
            _imgItem->setEnabled(false);
        }
    }
    if (_textItemName && QVLocaleHandler::HasInstance())
        _textItemName->setText(QVLocaleHandler::Instance().NameOf(_itemType));
    if (_textItemCount) {
        // Drinks are counted in syrup units and shown as a volume: a count of 5 reads "1.5 L"
        // after the volume label, while 5 of another item reads "5" after the quantity label.
        if (QVInteractableType::IsIngredientTypeDrink(_itemType))
            _textItemCount->setText(PopupLocalized(QVLocaleHandler::TextVolume) + ": " +
                                    SyrupVolumeText(_itemCount));
        else
            _textItemCount->setText(PopupLocalized(QVLocaleHandler::TextQuantity) + ": " +
                                    std::to_string(_itemCount));
    }
}

} // namespace game
