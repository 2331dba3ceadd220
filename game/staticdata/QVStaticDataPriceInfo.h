/*
 * Keeps the authored exchange rates for energy next to a lazily built index of the per-menu ones.
 * The methods that take a menu are non-const because they may build that index; the others work
 * without it.
 */
#pragma once

#include "game/datatype/QVInteractableType.h"
#include "game/staticdata/QVStaticDataBase.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace game {

// What energy is worth: seconds of waiting it skips and money it stands for, overall and per menu.
class QVStaticDataPriceInfo : public QVStaticDataBase {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    struct _QVEnergyPriceInfo {
        QVMenuType MenuType = QVMenuType::None;
        float ProfitPerOneEnergy = 1.0f;
    };

    // At 0 or below, EnergyPriceForSpeedUp returns 0 instead of dividing.
    double _speedUpSecondPerEnergy = 10.0;
    float _globalProfitPerOneEnergy = 1.0f;
    std::vector<_QVEnergyPriceInfo> _energyPriceForMenu;

    int EnergyPriceForSpeedUp(double totalSeconds) const;
    int EnergyForMoney(QVMenuType menuType, float money);
    // Uses the global rate alone, so 3 energy at a rate of 1.5 stand for 4.5 whatever the menu
    // rows hold.
    float MoneyForEnergy(int energy) const { return _MoneyForEnergy(_globalProfitPerOneEnergy, energy); }
    float MoneyForEnergy(QVMenuType menuType, int energy);
    static float _MoneyForEnergy(float profitPerOneEnergy, int energy) {
        return static_cast<float>(energy) * profitPerOneEnergy;
    }

private:
    void _VerifyEnergyPrices();
    float profitOf(QVMenuType menuType);

    std::optional<std::unordered_map<QVMenuType, float>> _energyPricesCache;
};

} // namespace game
