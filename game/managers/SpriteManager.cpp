/*
 * Maps game types to the sprites held in the manager's fields, one switch per kind of icon. The
 * lookups change nothing and hand out a shared pointer, so a sprite stays alive while a caller
 * holds it. Null has two causes: a type without a case, or a field that was not set.
 */
#include "game/managers/SpriteManager.h"

namespace game {

using Cash = DescriptorElement::QVCashType;

// A new cash type needs a field, an entry in describe and a case here; without the case it falls
// to the default and shows no icon.
SpriteManager::SpritePtr SpriteManager::IconOfCashType(Cash type) const {
    switch (type) {
    case Cash::Cent_1:
        return _spriteCashIconCent1;
    case Cash::Cent_5:
        return _spriteCashIconCent5;
    case Cash::Cent_10:
        return _spriteCashIconCent10;
    case Cash::Cent_25:
        return _spriteCashIconCent25;
    case Cash::Cent_50:
        return _spriteCashIconCent50;
    case Cash::Bill_1:
        return _spriteCashIconBill1;
    case Cash::Bill_5:
        return _spriteCashIconBill5;
    case Cash::Bill_10:
        return _spriteCashIconBill10;
    case Cash::Bill_20:
        return _spriteCashIconBill20;
    case Cash::Bill_50:
        return _spriteCashIconBill50;
    default:
        return nullptr;
    }
}

SpriteManager::SpritePtr SpriteManager::IconOfOrderApp(QVTabMenuItemType type) const {
    switch (type) {
    case QVTabMenuItemType::Store:
        return _spriteOrderAppStore;
    case QVTabMenuItemType::Manage:
        return _spriteOrderAppManage;
    case QVTabMenuItemType::Staff:
        return _spriteOrderAppStaff;
    case QVTabMenuItemType::Service:
        return _spriteOrderAppService;
    case QVTabMenuItemType::Bank:
        return _spriteOrderAppBank;
    default:
        return nullptr;
    }
}

// Only these four counters have icons; other interactable types are valid input and give null.
SpriteManager::SpritePtr SpriteManager::IconOfCounter(QVInteractableType::QVType type) const {
    switch (type) {
    case QVInteractableType::QVType::Counter_FrontDesk1:
        return _iconCounterFront1;
    case QVInteractableType::QVType::Counter_FrontDesk2:
        return _iconCounterFront2;
    case QVInteractableType::QVType::Counter_DriveThru1:
        return _iconCounterDrivethru;
    case QVInteractableType::QVType::Counter_Delivery1:
        return _iconCounterDelivery;
    default:
        return nullptr;
    }
}

// Happy and Angry are the only emotions with a sprite, so callers must be ready for null.
SpriteManager::SpritePtr
SpriteManager::SpriteOfNPCEmotion(DescriptorElement::QVNPCEmotionType emotionType) const {
    switch (emotionType) {
    case DescriptorElement::QVNPCEmotionType::Happy:
        return _spriteEmojiHappy;
    case DescriptorElement::QVNPCEmotionType::Angry:
        return _spriteEmojiAngry;
    default:
        return nullptr;
    }
}

} // namespace game
