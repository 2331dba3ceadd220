/*
 * Looks up a service's icon, energy, money and unlock level through one pointer index over
 * _serviceInfo. The getters are const and do not build it, so InitializeData has to run first;
 * until then they answer as for an unknown service.
 */
#include "game/staticdata/QVStaticDataOrderAppService.h"

namespace game {

void QVStaticDataOrderAppService::_VerifyCache() {
    if (_serviceInfoCache) return;
    _serviceInfoCache.emplace();
    // The first row is kept when a service is listed twice. The stored pointers require that
    // _serviceInfo is not resized afterwards.
    for (const QVStaticOrderServiceInfoData& row : _serviceInfo)
        _serviceInfoCache->try_emplace(row.ServiceType, &row);
}

const QVStaticDataOrderAppService::QVStaticOrderServiceInfoData*
QVStaticDataOrderAppService::rowOf(QVOrderAppServiceType type) const {
    if (!_serviceInfoCache) return nullptr;
    const auto it = _serviceInfoCache->find(type);
    return it == _serviceInfoCache->end() ? nullptr : it->second;
}

std::string QVStaticDataOrderAppService::IconOfService(QVOrderAppServiceType type) const {
    const QVStaticOrderServiceInfoData* row = rowOf(type);
    return row ? row->SpriteServiceIcon : std::string();
}

std::int32_t QVStaticDataOrderAppService::UsageEnergyOf(QVOrderAppServiceType type) const {
    const QVStaticOrderServiceInfoData* row = rowOf(type);
    return row ? row->EnergyPerOne : 0;
}

float QVStaticDataOrderAppService::UsageMoneyOf(QVOrderAppServiceType type) const {
    const QVStaticOrderServiceInfoData* row = rowOf(type);
    return row ? row->MoneyPerOne : 0.0f;
}

std::int32_t QVStaticDataOrderAppService::UnlockStoreLevelOf(QVOrderAppServiceType type) const {
    const QVStaticOrderServiceInfoData* row = rowOf(type);
    return row ? row->UnlockStoreLevel : 0;
}

} // namespace game
