#pragma once

#include "game/datatype/QVInteractableType.h"
#include "game/staticdata/QVStaticDataBase.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// The tip boxes beside the counters: from which store level they appear and how much each holds.
class QVStaticDataTipBoxInfo : public QVStaticDataBase {
public:
    using QVType = QVInteractableType::QVType;

    struct QVStaticDataTipBoxInfoData {
        QVType CashierDeskType = QVType::Counter_FrontDesk1;
        float MaxAmount = 100.0f;
    };

    std::string TipBoxIcon; // sprite resource name; empty for none
    std::int32_t TipBoxUnlockStoreLevel = 3;
    float _globalMaxTipBoxAmount = 100.0f;
    std::vector<QVStaticDataTipBoxInfoData> _tipBoxData;

    void InitializeData() override;
    float MaxTipBoxAmountOf(QVType cashierDeskType) const;

private:
    std::unordered_map<QVType, const QVStaticDataTipBoxInfoData*> _tipBoxDataCache;
};

} // namespace game
