#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/menu/rewardinfo/QVRewardDataInfo.h"

#include <string>

namespace game {

// One row of the reward-info bubble: an icon and an amount, a chance or a count range.
class QVPfUIDialogRewardInfoItem : public QVObjectPoolItemBase {
public:
    static void describe(engine::FieldList<QVPfUIDialogRewardInfoItem>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_imgIcon", &QVPfUIDialogRewardInfoItem::_imgIcon)
            .field("_textValue", &QVPfUIDialogRewardInfoItem::_textValue);
    }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void Cleanup() {}

    void SetRewardInfo(const QVDialogRewardDataInfo& rewardData) { _UpdateUI(rewardData); }
    // The text of a row: a green chance below certainty, else the yellow amount or "min+".
    static std::string ValueTextOf(const QVDialogRewardDataInfo& rewardData);

private:
    void _UpdateUI(QVDialogRewardDataInfo rewardData);

    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<engine::Text> _textValue;
};

} // namespace game
