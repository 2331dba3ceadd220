#pragma once

#include "game/datatype/QVInteractableType.h"
#include "game/staticdata/QVStaticDataBase.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// What each expansion step of the store costs, needs and adds.
class QVStaticDataStoreSection : public QVStaticDataBase {
public:
    using QVType = QVInteractableType::QVType;
    static constexpr float kMissingSectionPrice = 99999.0f;

    struct _QVStoreSectionInfo {
        std::int32_t SectionLevel = 1;
        std::string SectionIcon; // sprite resource name; empty for none
        QVType UnlockCashierDesk = QVType::None;
        std::int32_t NewIndoorTrashCanCount = 0;
        std::int32_t UnlockStoreLevel = 1;
        float PurchasePrice = 1.0f;
    };

    std::vector<_QVStoreSectionInfo> _storeSections;

    std::int32_t GetUnlockStoreLevelFor(int sectionLevel);
    float GetUnlockPrice(int sectionLevel);
    std::string GetSectionIcon(int sectionLevel);
    QVType GetUnlockCashierDeskOf(int sectionLevel);
    std::int32_t GetNewIndoorTrashCount(int sectionLevel);
    bool IsSectionExist(int sectionLevel);
    int GetCount();
    // Every row's level, ascending; a level authored twice is listed twice.
    const std::vector<int>& GetAllStoreSections();
    int GetLastStoreSection();

    // The counters a section may open.
    static const std::vector<QVType>& _GetCounterTypes() {
        return QVInteractableType::GetAllCounterTypesForStaff();
    }

private:
    void verifyCaches();
    const _QVStoreSectionInfo* rowOf(int sectionLevel);

    std::optional<std::unordered_map<int, const _QVStoreSectionInfo*>> _storeSectionsMapCache;
    std::vector<int> _storeSectionsListCache;
};

} // namespace game
