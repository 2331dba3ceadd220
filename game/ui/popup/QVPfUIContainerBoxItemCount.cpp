/*
 * Shows an item's icon and a single line with its name and remaining amount. The setter stores the
 * type and count, then _UpdateUI redraws the icon and the text independently, so either may be
 * absent.
 */
#include "game/ui/popup/QVPfUIContainerBoxItemCount.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteAssets.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/ui/popup/PopupTexts.h"

#include <string>

namespace game {

void QVPfUIContainerBoxItemCount::SetContentCount(QVType type, int count) {
    _itemType = type;
    _itemCount = count;
    _UpdateUI();
}

void QVPfUIContainerBoxItemCount::_UpdateUI() {
    QVStaticData* data = QVStaticData::Instance();
    if (_imgIcon && data) {
        const auto* row =
            data->InventoryItemInfo() ? data->InventoryItemInfo()->InventoryInfoItemOf(_itemType) : nullptr;
        auto sprite = row ? engine::SpriteAssets::of(engine()).find(
                                row->InventoryIconOf(QVInteractableType::QVCookingStatus::None))
                          : nullptr;
        // The sprite is tested before it is moved into the image, because the local may be empty
        // after the move.
        _imgIcon->setEnabled(sprite != nullptr);
        _imgIcon->sprite = std::move(sprite);
    }
    if (!_textContents) return;
    // Zero and negative counts both show the no-item text. The icon above depends on the type
    // alone, so it can stay visible beside that text.
    if (_itemCount <= 0) {
        _textContents->setText(PopupLocalized(QVLocaleHandler::TextNoItemInBox));
        return;
    }
    const std::string name =
        QVLocaleHandler::HasInstance() ? QVLocaleHandler::Instance().NameOf(_itemType) : "";
    // A count of 3 gives the name and "0.9 L" for a drink, or the name, "3" and the localised
    // count word for other items.
    if (QVInteractableType::IsIngredientTypeDrink(_itemType))
        _textContents->setText(name + ": " + SyrupVolumeText(_itemCount));
    else
        _textContents->setText(name + ": " + std::to_string(_itemCount) + " " +
                               PopupLocalized(QVLocaleHandler::TextItemCount));
}

} // namespace game
