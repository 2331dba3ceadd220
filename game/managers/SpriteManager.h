/*
 * Holds the game's shared icons as sprite pointers and offers lookups from a game type to the
 * matching one. The describe method lists the fields by name for the engine, and the lookups then
 * read those fields without changing them. Icons that no lookup covers, such as the resource and
 * payment icons, are read straight from the public members. A sprite pointer starts out null and
 * stays so until something sets it.
 */
#pragma once

#include "engine/data/FieldList.h"
#include "engine/render/RenderFieldConverters.h"
#include "engine/render/Sprite.h"
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/managers/ManagerModule.h"
#include "game/managers/services/UIEffectServices.h"

#include <memory>

namespace game {

// Editor-set icons handed out by game type; null for any other input.
class SpriteManager : public PassiveManagerModule {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    // Ties each sprite member to the name the engine knows it by. The strings are independent of
    // the members: renaming a member alone keeps the old name, while changing a string changes the
    // name that stored values would have to match. A new sprite field needs a line here as well as
    // its declaration.
    static void describe(engine::FieldList<SpriteManager>& fields) {
        fields.field("SpriteResourceIconMoney", &SpriteManager::SpriteResourceIconMoney);
        fields.field("SpriteResourceIconEnergy", &SpriteManager::SpriteResourceIconEnergy);
        fields.field("SpriteResourceIconGem", &SpriteManager::SpriteResourceIconGem);
        fields.field("_spriteCashIconCent1", &SpriteManager::_spriteCashIconCent1);
        fields.field("_spriteCashIconCent5", &SpriteManager::_spriteCashIconCent5);
        fields.field("_spriteCashIconCent10", &SpriteManager::_spriteCashIconCent10);
        fields.field("_spriteCashIconCent25", &SpriteManager::_spriteCashIconCent25);
        fields.field("_spriteCashIconCent50", &SpriteManager::_spriteCashIconCent50);
        fields.field("_spriteCashIconBill1", &SpriteManager::_spriteCashIconBill1);
        fields.field("_spriteCashIconBill5", &SpriteManager::_spriteCashIconBill5);
        fields.field("_spriteCashIconBill10", &SpriteManager::_spriteCashIconBill10);
        fields.field("_spriteCashIconBill20", &SpriteManager::_spriteCashIconBill20);
        fields.field("_spriteCashIconBill50", &SpriteManager::_spriteCashIconBill50);
        fields.field("_spriteOrderAppStore", &SpriteManager::_spriteOrderAppStore);
        fields.field("_spriteOrderAppManage", &SpriteManager::_spriteOrderAppManage);
        fields.field("_spriteOrderAppStaff", &SpriteManager::_spriteOrderAppStaff);
        fields.field("_spriteOrderAppService", &SpriteManager::_spriteOrderAppService);
        fields.field("_spriteOrderAppBank", &SpriteManager::_spriteOrderAppBank);
        fields.field("IconNewCashierDesk", &SpriteManager::IconNewCashierDesk);
        fields.field("IconNewIndoorTrashCan", &SpriteManager::IconNewIndoorTrashCan);
        fields.field("_iconCounterFront1", &SpriteManager::_iconCounterFront1);
        fields.field("_iconCounterFront2", &SpriteManager::_iconCounterFront2);
        fields.field("_iconCounterDrivethru", &SpriteManager::_iconCounterDrivethru);
        fields.field("_iconCounterDelivery", &SpriteManager::_iconCounterDelivery);
        fields.field("IconPaymentTypeCash", &SpriteManager::IconPaymentTypeCash);
        fields.field("IconPaymentTypeCard", &SpriteManager::IconPaymentTypeCard);
        fields.field("IconEmptyContainerBox", &SpriteManager::IconEmptyContainerBox);
        fields.field("_spriteEmojiAngry", &SpriteManager::_spriteEmojiAngry);
        fields.field("_spriteEmojiHappy", &SpriteManager::_spriteEmojiHappy);
        fields.field("SpriteVisitorRate", &SpriteManager::SpriteVisitorRate);
    }

    // These return a copy of the shared pointer, so replacing a field later does not affect a
    // sprite already handed out.
    SpritePtr IconOfCashType(DescriptorElement::QVCashType type) const;
    SpritePtr IconOfOrderApp(QVTabMenuItemType type) const;
    SpritePtr IconOfCounter(QVInteractableType::QVType type) const;
    SpritePtr SpriteOfNPCEmotion(DescriptorElement::QVNPCEmotionType emotionType) const;
    // Answers null for every item and either flag, so callers need a way to do without this icon.
    SpritePtr IconOfSpecialItem(DescriptorElement::QVSpecialItemType, bool) const { return nullptr; }

    // The three resource icons have no lookup method; callers pick the member themselves.
    SpritePtr SpriteResourceIconMoney, SpriteResourceIconEnergy, SpriteResourceIconGem;
    // The cash icons are chosen through IconOfCashType, which has one case for each of these coins
    // and the bills below.
    SpritePtr _spriteCashIconCent1, _spriteCashIconCent5, _spriteCashIconCent10, _spriteCashIconCent25,
        _spriteCashIconCent50;
    SpritePtr _spriteCashIconBill1, _spriteCashIconBill5, _spriteCashIconBill10, _spriteCashIconBill20,
        _spriteCashIconBill50;
    SpritePtr _spriteOrderAppStore, _spriteOrderAppManage, _spriteOrderAppStaff, _spriteOrderAppService,
        _spriteOrderAppBank;
    SpritePtr IconNewCashierDesk, IconNewIndoorTrashCan;
    SpritePtr _iconCounterFront1, _iconCounterFront2, _iconCounterDrivethru, _iconCounterDelivery;
    SpritePtr IconPaymentTypeCash, IconPaymentTypeCard;
    SpritePtr IconEmptyContainerBox;
    // Reached through SpriteOfNPCEmotion.
    SpritePtr _spriteEmojiAngry, _spriteEmojiHappy;
    SpritePtr SpriteVisitorRate;
};

} // namespace game
