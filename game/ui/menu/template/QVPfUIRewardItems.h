#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "game/ui/layout/QVUILayoutGrid.h"
#include "game/ui/menu/rewardinfo/QVRewardDataInfo.h"

#include <vector>

namespace game {

// A row of rewards laid out by a grid; it creates no rows for the records it is given.
class QVPfUIRewardItems : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUIRewardItems>& fields) {
        fields.field("_layoutGrid", &QVPfUIRewardItems::_layoutGrid);
    }

    void SetRewards(const std::vector<QVRewardDataInfo>& rewards) {
        if (!rewards.empty() && _layoutGrid) _layoutGrid->RefreshLayout();
    }
    void Cleanup() {}

private:
    engine::Ref<QVUILayoutGrid> _layoutGrid;
};

} // namespace game
