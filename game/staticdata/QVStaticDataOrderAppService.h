/*
 * Holds the authored service rows together with a private index that InitializeData builds once.
 * The public getters are const readers of that index, so the rows have to be in place before
 * InitializeData runs, and later additions are not picked up.
 */
#pragma once

#include "game/datatype/DescriptorElement.h"
#include "game/staticdata/QVStaticDataBase.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// What each order-app service costs per use and from which store level it is offered.
class QVStaticDataOrderAppService : public QVStaticDataBase {
public:
    using QVOrderAppServiceType = DescriptorElement::QVOrderAppServiceType;

    // These defaults apply to a row whose fields are left unset; a service without any row yields
    // 0 or an empty icon instead.
    struct QVStaticOrderServiceInfoData {
        QVOrderAppServiceType ServiceType = QVOrderAppServiceType::None;
        std::string SpriteServiceIcon; // sprite resource name; empty for none
        std::int32_t EnergyPerOne = 200;
        float MoneyPerOne = 1000.0f;
        std::int32_t UnlockStoreLevel = 1;
    };

    std::vector<QVStaticOrderServiceInfoData> _serviceInfo;

    void InitializeData() override { _VerifyCache(); }

    std::string IconOfService(QVOrderAppServiceType type) const;
    std::int32_t UsageEnergyOf(QVOrderAppServiceType type) const;
    float UsageMoneyOf(QVOrderAppServiceType type) const;
    std::int32_t UnlockStoreLevelOf(QVOrderAppServiceType type) const;

private:
    void _VerifyCache();
    const QVStaticOrderServiceInfoData* rowOf(QVOrderAppServiceType type) const;

    std::optional<std::unordered_map<QVOrderAppServiceType, const QVStaticOrderServiceInfoData*>>
        _serviceInfoCache;
};

} // namespace game
