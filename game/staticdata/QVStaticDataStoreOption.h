#pragma once

#include "game/datatype/QVInteractableType.h"
#include "game/staticdata/QVStaticDataBase.h"

#include <cstdint>

namespace game {

// A range of seconds from which a spawn interval is drawn.
struct QVFloatRange {
    float Min = 0.0f;
    float Max = 0.0f;
};

// Single values that set how the store runs: hours, clock speed, spawning, eating and pouring times,
// level-up rewards and the promoter's effect. The managers that read them combine them.
class QVStaticDataStoreOption : public QVStaticDataBase {
public:
    using QVType = QVInteractableType::QVType;

    float TimeSpeedForStore = 60.0f;
    std::int32_t OpeningHour = 8;
    std::int32_t ClosingHour = 21;
    float CustomerMaxStrollTime = 30.0f;
    float CustomerMoveSpeed = 3.5f;
    float CustomerCarMoveSpeed = 5.0f;
    float CustomerMaxWaitTimeInCheckoutLine = 20.0f;
    std::int32_t CustomerMaxPurchasableRecipeAtOnce = 3;
    float CustomerDurationPickupStock = 1.5f;
    std::int32_t MaximumCustomerToVisitStore = 20;
    float CustomerSpawnInitialDelay = 1.0f;
    std::int32_t ExtraCustomerCountPerSectionLevel = 2;
    float CustomerFasterSpawnPeriodPerLevel = 0.1f;
    std::int32_t CustomerFasterSpawnMaxLevel = 50;
    float CustomerMinimumSpawningPeriod = 3.0f;
    QVFloatRange CustomerSpawningPeriodRange{10.0f, 10.0f};
    std::int32_t CustomerMaxCountToWaitMenu = 5;
    std::int32_t ExtraCustomerCountToWaitMenuPerSectionLevel = 2;
    std::int32_t MaximumCitizenInCity = 30;
    float CitizenSpawnInitialDelay = 1.0f;
    QVFloatRange CitizenSpawningPeriodRange{10.0f, 20.0f};
    std::int32_t MaximumCustomerCarInCity = 10;
    float CustomerCarSpawnInitialDelay = 1.0f;
    QVFloatRange CustomerCarSpawningPeriodRange{3.0f, 5.0f};
    float EatingDurationAtTableMin = 15.0f;
    float EatingDurationAtTableMax = 15.0f;
    float PouringTimeCola = 1.0f;
    float PouringTimeLemonLimeSoda = 1.0f;
    float DripTimeCola = 1.0f;
    float DripTimeLemonLimeSoda = 1.0f;
    std::int32_t RewardEnergyBase = 1;
    float RewardEnergyIncreaseStep = 0.2f;
    float RewardMoneyBase = 10.0f;
    float RewardMoneyIncreaseStep = 5.0f;
    float PRStaff_WorkingDuration = 21600.0f;
    float PRStaff_CustomerSpawnRatio = 0.5f;

    // Whether a time of day (seconds since midnight) lies in the opening hours; the whole closing hour
    // counts as open.
    bool IsTimeInStoreOpeningTime(double currentTimeSeconds) const;
    float PouringTimeOf(QVType type) const;
    float DripTimeOf(QVType type) const;
};

} // namespace game
