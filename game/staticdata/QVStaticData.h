#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/staticdata/QVStaticDataColorOption.h"
#include "game/staticdata/QVStaticDataCustomerTalk.h"
#include "game/staticdata/QVStaticDataInventoryItemInfo.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/staticdata/QVStaticDataMenuInfo.h"
#include "game/staticdata/QVStaticDataMenuPriceOption.h"
#include "game/staticdata/QVStaticDataOrderAppService.h"
#include "game/staticdata/QVStaticDataPriceInfo.h"
#include "game/staticdata/QVStaticDataRaycastPriority.h"
#include "game/staticdata/QVStaticDataStaffInfo.h"
#include "game/staticdata/QVStaticDataStoreOption.h"
#include "game/staticdata/QVStaticDataStoreRating.h"
#include "game/staticdata/QVStaticDataStoreSection.h"
#include "game/staticdata/QVStaticDataStoreService.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"
#include "game/staticdata/QVStaticDataTipBoxInfo.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The holder of the balance tables, reached through its singleton. The first one to wake becomes the
// singleton, loads every table from "<dataPath>/tables/<Name>.json", builds the caches once and survives
// scene loads; a later copy removes its own object.
class QVStaticData : public engine::Component {
public:
    // Null when there is no holder or it was destroyed.
    static QVStaticData* Instance();
    static bool HasInstance() { return Instance() != nullptr; }

    std::shared_ptr<QVStaticDataStoreOption> StoreOption;
    std::shared_ptr<QVStaticDataColorOption> ColorOption;
    std::shared_ptr<QVStaticDataMenuInfo> MenuInfo;
    std::shared_ptr<QVStaticDataMenuPriceOption> MenuPriceOption;
    std::shared_ptr<QVStaticDataPriceInfo> EnergyPriceInfo;
    std::shared_ptr<QVStaticDataTaskInfo> TaskInfo;
    std::shared_ptr<QVStaticDataRaycastPriority> RaycastPriority;
    std::shared_ptr<QVStaticDataInventoryItemInfo> _inventoryFood;
    std::shared_ptr<QVStaticDataInventoryItemInfo> _inventoryFuniture;
    std::shared_ptr<QVStaticDataInventoryItemInfo> _inventoryDecorator;
    std::shared_ptr<QVStaticDataStaffInfo> StaffInfo;
    std::shared_ptr<QVStaticDataStoreRating> StoreRating;
    std::shared_ptr<QVStaticDataOrderAppService> OrderAppService;
    std::shared_ptr<QVStaticDataTipBoxInfo> TipBox;
    std::shared_ptr<QVStaticDataStoreService> StoreService;
    std::shared_ptr<QVStaticDataStoreSection> StoreSection;
    std::shared_ptr<QVStaticDataCustomerTalk> CustomerTalk;

    // The merged item lookup; null when the holder's object has no wrapper.
    QVStaticDataInventoryItemInfoWrapper* InventoryItemInfo() const { return _inventoryItemInfo.get(); }

    // Replaces the tables with those of "<dataFolder>/tables". A missing file leaves its table missing (the
    // lookups then give their neutral answers) and is listed in `missingTables` when given; a malformed
    // table fails the whole load, names the table and the row in `error`, and leaves the tables as they were.
    bool LoadFromDataFolder(const std::filesystem::path& dataFolder, std::string& error,
                            std::vector<std::string>* missingTables = nullptr);

    // Merges the item tables into the wrapper and builds the start-up caches of every table that is set.
    void _Initialize();

    void awake() override;

    // The file name of each table under "tables/", without ".json".
    static const std::vector<std::string>& TableNames();

private:
    void attachOutlineMaterials(QVStaticDataColorOption& loaded, const QVStaticDataColorOption* current);
    engine::Ref<QVStaticDataInventoryItemInfoWrapper> _inventoryItemInfo;
};

} // namespace game
