/*
 * Fills a reward row from one data record, choosing the icon by reward type and the text by chance
 * and counts.
 */
#include "game/ui/menu/rewardinfo/QVPfUIDialogRewardInfoItem.h"

#include "engine/text/TextFormat.h"
#include "game/managers/Managers.h"
#include "game/managers/SpriteManager.h"

namespace game {

std::string QVPfUIDialogRewardInfoItem::ValueTextOf(const QVDialogRewardDataInfo& rewardData) {
    const engine::DecimalMode mode = engine::DecimalMode::Point;
    if (rewardData.RewardPercentage < 1.0f)
        return engine::formatText(mode, "<#00ff00>{0:0.#}%</color>", {rewardData.RewardPercentage * 100.0f});
    if (rewardData.RewardMinCount == rewardData.RewardMaxCount)
        return engine::formatText(mode, "<#ffff00>{0}</color>", {rewardData.RewardMinCount});
    return engine::formatText(mode, "<#ffff00>{0}+</color>", {rewardData.RewardMinCount});
}

void QVPfUIDialogRewardInfoItem::_UpdateUI(QVDialogRewardDataInfo rewardData) {
    if (_imgIcon) {
        Managers* holder = Managers::Instance();
        SpriteManager* sprites = holder ? holder->Sprites() : nullptr;
        std::shared_ptr<const engine::Sprite> icon;
        if (sprites) {
            switch (rewardData.RewardType) {
            case DescriptorElement::QVRewardItemType::Gem:
                icon = sprites->SpriteResourceIconGem;
                break;
            case DescriptorElement::QVRewardItemType::Energy:
                icon = sprites->SpriteResourceIconEnergy;
                break;
            case DescriptorElement::QVRewardItemType::Money:
                icon = sprites->SpriteResourceIconMoney;
                break;
            case DescriptorElement::QVRewardItemType::None:
                break;
            }
        }
        // Assigned even when no icon was found, so a reused row does not keep the picture of its
        // last reward.
        _imgIcon->sprite = icon;
    }
    if (_textValue) _textValue->setText(ValueTextOf(rewardData));
}

} // namespace game
