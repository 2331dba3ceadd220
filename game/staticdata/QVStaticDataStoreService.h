/*
 * Holds the service rows and the getters that look them up by type. Fill _storeServices first,
 * then query: the first getter call builds the cache, which is why the getters are not const.
 */
#pragma once

#include "game/datatype/DescriptorElement.h"
#include "game/staticdata/QVStaticDataBase.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// What opening the drive-thru and the delivery service costs and needs.
class QVStaticDataStoreService : public QVStaticDataBase {
public:
    using QVStoreServiceType = DescriptorElement::QVStoreServiceType;

    struct _QVStoreServiceInfo {
        QVStoreServiceType StoreServiceType = QVStoreServiceType::DriveThru;
        float OpeningCost = 2000.0f;
        std::int32_t UnlockStoreLevel = 1;
        std::int32_t UnlockStoreSection = 0;
        std::string StoreServiceIcon; // sprite resource name; empty for none
    };

    std::vector<_QVStoreServiceInfo> _storeServices;

    float GetOpeningCost(QVStoreServiceType serviceType);
    std::int32_t GetUnlockLevelOf(QVStoreServiceType serviceType);
    std::int32_t GetUnlockStoreSectionOf(QVStoreServiceType serviceType);
    std::string GetServiceIcon(QVStoreServiceType serviceType);

private:
    const _QVStoreServiceInfo* rowOf(QVStoreServiceType serviceType);

    // Unset means not built yet. The pointers lead into _storeServices, so adding or removing rows
    // after the first lookup can leave them dangling.
    std::optional<std::unordered_map<QVStoreServiceType, const _QVStoreServiceInfo*>> _storeServiceInfoCache;
};

} // namespace game
