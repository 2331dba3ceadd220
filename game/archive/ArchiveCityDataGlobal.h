#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <array>

namespace game {

// What belongs to the store as a whole: its level and experience, the open sign, the owned section level,
// the opened services, counters and serve tables, the free starting stock already given, the carried box
// and the promoter's working time.
class ArchiveCityDataGlobal : public FileArchiveBase {
public:
    using QVType = QVInteractableType::QVType;
    using QVStoreServiceType = DescriptorElement::QVStoreServiceType;

    static constexpr std::int32_t Signature = 0x00127731;
    // The highest level experience can raise the store to: the threshold of the level after it still fits
    // the balancing's int arithmetic, and a huge experience read from a file stops here.
    static constexpr std::int32_t MaxStoreLevel = 20'000'000;

    ArchiveCityDataGlobal() { _OnClear(); }

    std::uint64_t GetHoldingContainerBox() const { return _holdingContainerBox; }
    void SetHoldingContainerBox(std::uint64_t id, bool updateArchive);
    void ClearHoldingContainerBox(bool updateArchive) { SetHoldingContainerBox(0, updateArchive); }

    bool IsStoreOpened() const { return _isStoreOpened; }
    void SetStoreOpened(bool isOpened, bool updateArchive);

    bool StoreService_IsOpened(QVStoreServiceType serviceType) const {
        return _openedStoreService.contains(serviceType);
    }
    engine::OrderedDictionary<QVStoreServiceType, std::int32_t>& StoreService_GetAllOpenedService() {
        return _openedStoreService;
    }
    // Saves also when the service was open already.
    bool StoreService_SetOpened(QVStoreServiceType serviceType, bool updateArchive);

    // Customers allowed in the store at once, and the cap on orders waiting for their food.
    int GetMaximumCustomerToVisitStore() const;
    int GetMaximumCustomerCountToWaitMenu() const;

    int GetCurrentStoreSectionLevel() const { return _storeSectionLevel; }
    bool IsSectionOwned(int sectionLevel) const { return _storeSectionLevel >= sectionLevel; }
    // The level never goes down: false, and nothing saved, unless `newLevel` is higher.
    bool SetCurrentStoreSectionLevel(int newLevel, bool updateArchive);

    int GetProvidedDefaultStockCount(QVType type) const;
    void AddProvidedDefaultStockCount(QVType type, int count, bool updateArchive);

    int StoreLevel_GetCurrentLevel() const { return _currentStoreLevel; }
    float StoreLevel_GetCurrentExp() const { return _currentExp; }
    void StoreLevel_SetCurrentLevel(int level, bool upgradeArchive);
    void StoreLevel_SetCurrentExp(float exp, bool upgradeArchive);
    // Adds experience and gains as many levels as it reaches; true when at least one was gained. Saves when
    // asked also when no level was gained.
    bool StoreLevel_AddAndTryToUpgrade(float exp, bool upgradeArchive, int& storeLevel);

    bool Counter_IsOpened(QVType type) const;
    int Counter_GetOpenedCount() const { return static_cast<int>(_openedCounter.size()); }
    // Counters only; saves also when it was open already.
    void Counter_SetOpened(QVType type, bool updateArchive);
    void Counter_SetNotOpened(QVType type, bool updateArchive);

    bool MenuServeTable_IsOpened(QVType type) const;
    int MenuServeTable_GetOpenedCount() const { return static_cast<int>(_openedMenuServeTable.size()); }
    void MenuServeTable_SetOpened(QVType type, bool updateArchive);
    void MenuServeTable_SetNotOpened(QVType type, bool updateArchive);

    int PRStaff_GetHiredStartDay() const { return _PRStaff_HiredDay; }
    float PRStaff_GetHiredStartSeconds() const { return _PRStaff_HiredStartSecond; }
    // True while the promoter's working-hour time since its start is below the duration; needs the store.
    bool PRStaff_IsWorking(float workingDuration) const;
    void PRStaff_SetWorkingDayAndTime(int startDay, float startSeconds, bool updateArchive);

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    void _SaveIf(bool updateArchive) {
        if (updateArchive) Save();
    }

    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    std::array<bool, 7> _reservedFlags{};
    std::int32_t _currentStoreLevel = 1;
    float _currentExp = 0.0f;
    std::uint64_t _holdingContainerBox = 0;
    bool _isStoreOpened = false;
    std::int32_t _storeSectionLevel = 0;
    engine::OrderedDictionary<QVStoreServiceType, std::int32_t> _openedStoreService;
    engine::OrderedDictionary<QVType, std::int32_t> _defaultStocks;
    engine::OrderedDictionary<QVType, std::int32_t> _openedCounter;
    engine::OrderedDictionary<QVType, std::int32_t> _openedMenuServeTable;
    std::int32_t _PRStaff_HiredDay = -1;
    float _PRStaff_HiredStartSecond = 0.0f;
};

} // namespace game
