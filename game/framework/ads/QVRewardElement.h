#pragma once

#include <cstdint>
#include <string>

namespace game {

// The purposes of rewarded videos and the reward windows.
class QVRewardElement {
public:
    // What a rewarded video is watched for; its member name is the video's placement name.
    enum class QVRewardADType : std::int32_t {
        None = -1,
        MoneyPackInRV = 1,
        EnergyPackInRV = 2,
        SpeedUpDelivery = 3,
        FreeMoneyInBank = 4,
        FreeEnergyInBank = 5,
        HireStaff = 6,
        CollectTipBox = 7,
        FreeContainerBox = 8,
        HirePRStaff = 9,
        GetInvestment = 10,
        FillTrayInCookingMachine = 11,
        IncomeMultiplyFromSpecialLevel = 11001,
        IncomeMultiplyFromLevelClear = 11002,
        IncomeMultiplyFromSell = 11003,
    };

    enum class QVRewardWindowType : std::int32_t {
        None = 0,
        PopupSmallWindow = 1,
        PopupBigWindow = 2,
        SellWeightWindow = 3,
    };

    // The member's name ("HireStaff"); the number's digits for a value without a member.
    static std::string PlacementNameOf(QVRewardADType type);
    // No reward type has a display name.
    static std::string NameOfRewardType(QVRewardADType) { return {}; }
};

} // namespace game
