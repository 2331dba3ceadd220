/*
 * Fills a booster button and switches it between its normal and locked looks. The clicks are wired
 * in awake, while start writes the icon, price and unlock level from _specialItemType.
 * RefreshButtonStatus then picks what is visible from the booster data in the archive.
 */
#include "game/ui/menu/template/QVPfUIItemButton.h"

#include "game/archive/ArchiveManager.h"
#include "game/config/AfxNumberBalancing.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/managers/SpriteManager.h"

namespace game {

void QVPfUIItemButton::awake() {
    if (!_btnNormal) return;
    _btnNormal->OnButtonClicked = [this](QVPfUISimpleButton* b) { _OnButtonItem(b); };
    // A locked booster answers nothing.
    if (_btnLocked) _btnLocked->OnButtonClicked = [](QVPfUISimpleButton*) {};
}

void QVPfUIItemButton::start() {
    _UpdateIcon();
    _UpdatePrice();
    _UpdateUnlockLevel();
}

void QVPfUIItemButton::_UpdateIcon() {
    Managers* holder = Managers::Instance();
    SpriteManager* sprites = holder ? holder->Sprites() : nullptr;
    if (!sprites) return;
    if (_btnNormal) _btnNormal->SetIcon(sprites->IconOfSpecialItem(_specialItemType, true));
    if (_btnLocked) _btnLocked->SetIcon(sprites->IconOfSpecialItem(_specialItemType, false));
}

void QVPfUIItemButton::_UpdatePrice() {
    if (_price) _price->SetPrice(static_cast<int>(AfxNumberBalancing::PriceOf(_specialItemType)));
}

void QVPfUIItemButton::_UpdateUnlockLevel() {
    // The unlock level comes as a zero-based index, so index 4 is shown as level 5.
    if (_btnLocked)
        _btnLocked->SetMainTitle(AfxGlobal::LevelNumberToShortLevelText(
            AfxNumberBalancing::UnlockLevelIndexOf(_specialItemType) + 1));
}

void QVPfUIItemButton::RefreshButtonStatus() {
    Managers* holder = Managers::Instance();
    ArchiveManager* archive = holder ? holder->Archive() : nullptr;
    // A missing manager or archive counts as locked. The code after the early return relies on
    // this, because it uses archive without another check.
    const bool unlocked = archive && archive->BoosterStatus().IsSpecialItemUnlocked(_specialItemType);
    if (_btnNormal) _btnNormal->ShowObject(unlocked, false);
    if (_btnLocked) _btnLocked->ShowObject(!unlocked, false);
    if (!unlocked) {
        if (_counter) _counter->ShowObject(false, false);
        if (_price) _price->ShowObject(false, false);
        return;
    }
    const int count = archive->BoosterStatus().GetSpecialItemCount(_specialItemType);
    // Badge and price exclude each other: a count of 3 shows the badge with 3 and hides the price,
    // while 0 shows just the price.
    if (_counter) {
        _counter->ShowObject(count >= 1, false);
        if (count >= 1) _counter->SetCount(count);
    }
    if (_price) _price->ShowObject(count <= 0, false);
}

} // namespace game
