#include "game/staticdata/QVStaticDataStoreOption.h"

#include <cmath>

namespace game {

bool QVStaticDataStoreOption::IsTimeInStoreOpeningTime(double currentTimeSeconds) const {
    if (OpeningHour >= ClosingHour) return false;
    // The hours component of a time span: whole hours, wrapped to the day, keeping the sign.
    const auto wholeHours = static_cast<long long>(std::trunc(currentTimeSeconds / 3600.0));
    const auto hours = static_cast<int>(wholeHours % 24);
    return hours >= OpeningHour && hours <= ClosingHour;
}

float QVStaticDataStoreOption::PouringTimeOf(QVType type) const {
    if (type == QVType::Ingredient_LemonLime) return PouringTimeLemonLimeSoda;
    if (type == QVType::Ingredient_Cola) return PouringTimeCola;
    return 1.0f;
}

float QVStaticDataStoreOption::DripTimeOf(QVType type) const {
    if (type == QVType::Ingredient_LemonLime) return DripTimeLemonLimeSoda;
    if (type == QVType::Ingredient_Cola) return DripTimeCola;
    return 1.0f;
}

} // namespace game
