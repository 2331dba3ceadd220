/*
 * Reads the cost, requirements and icon of a store service from a map that the first lookup builds
 * over _storeServices. A type without a row gives zeros or an empty icon name, so a cost of 0 does
 * not show that the service exists.
 */
#include "game/staticdata/QVStaticDataStoreService.h"

namespace game {

const QVStaticDataStoreService::_QVStoreServiceInfo*
QVStaticDataStoreService::rowOf(QVStoreServiceType serviceType) {
    // Built once, even from an empty list, so the rows must be loaded before the first lookup. Of
    // two rows with one type, the later is used.
    if (!_storeServiceInfoCache) {
        _storeServiceInfoCache.emplace();
        for (const _QVStoreServiceInfo& row : _storeServices)
            (*_storeServiceInfoCache)[row.StoreServiceType] = &row;
    }
    const auto it = _storeServiceInfoCache->find(serviceType);
    return it == _storeServiceInfoCache->end() ? nullptr : it->second;
}

float QVStaticDataStoreService::GetOpeningCost(QVStoreServiceType serviceType) {
    const _QVStoreServiceInfo* row = rowOf(serviceType);
    return row ? row->OpeningCost : 0.0f;
}

std::int32_t QVStaticDataStoreService::GetUnlockLevelOf(QVStoreServiceType serviceType) {
    const _QVStoreServiceInfo* row = rowOf(serviceType);
    return row ? row->UnlockStoreLevel : 0;
}

std::int32_t QVStaticDataStoreService::GetUnlockStoreSectionOf(QVStoreServiceType serviceType) {
    const _QVStoreServiceInfo* row = rowOf(serviceType);
    return row ? row->UnlockStoreSection : 0;
}

std::string QVStaticDataStoreService::GetServiceIcon(QVStoreServiceType serviceType) {
    const _QVStoreServiceInfo* row = rowOf(serviceType);
    return row ? row->StoreServiceIcon : std::string();
}

} // namespace game
