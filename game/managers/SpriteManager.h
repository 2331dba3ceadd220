#pragma once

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

    SpritePtr IconOfCashType(DescriptorElement::QVCashType type) const;
    SpritePtr IconOfOrderApp(QVTabMenuItemType type) const;
    SpritePtr IconOfCounter(QVInteractableType::QVType type) const;
    SpritePtr SpriteOfNPCEmotion(DescriptorElement::QVNPCEmotionType emotionType) const;
    SpritePtr IconOfSpecialItem(DescriptorElement::QVSpecialItemType, bool) const { return nullptr; }

    SpritePtr SpriteResourceIconMoney, SpriteResourceIconEnergy, SpriteResourceIconGem;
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
    SpritePtr _spriteEmojiAngry, _spriteEmojiHappy;
    SpritePtr SpriteVisitorRate;
};

} // namespace game
