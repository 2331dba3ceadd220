#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/archivebase/FileArchiveBase.h"
#include "game/staticdata/QVStaticDataLinks.h"

#include <vector>

namespace game {

// The recipes licensed in this city and, per recipe, the selling price set, the highest price set so far
// and the energy already spent on pricing it. Nothing removes a licence.
class ArchiveCityDataMenuPrice : public FileArchiveBase, public IQVCityMenuLicences {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    static constexpr std::int32_t Signature = 0x0010C127;

    struct QVMenuPriceInfo {
        float CurrentPrice = 0.0f;
        float PreviousMaxPrice = 0.0f;
        std::int32_t PreviousMaxPaidEnergy = 0;
    };
    using PriceTable = engine::OrderedDictionary<QVMenuType, QVMenuPriceInfo>;

    bool IsMenuAcquired(QVMenuType menu) const override { return _menuAcquired.contains(menu); }
    void AcquireMenu(QVMenuType menu, bool updateArchive);
    // Licenses every default recipe not yet licensed; saves once when something changed.
    void UtilTryUnlockAllDefaultMenu(bool updateArchive);
    // The licensed recipes in the order they were licensed; the list itself.
    const std::vector<QVMenuType>& GetAllAcquiredMenus() const { return _menuAcquiredCache; }

    float GetDefaultPriceOf(QVMenuType menu) const;
    float GetPriceOf(QVMenuType menu) const;
    bool IsPriceSet(QVMenuType menu) const { return _menuPrices.contains(menu); }
    int GetPreviousMaxPaidEnergy(QVMenuType menu) const;
    void SetPriceOf(QVMenuType menu, float price, bool updateArchive);
    void AddPaidEnergyOf(QVMenuType menu, int paidEnergy, bool updateArchive);
    PriceTable& GetAllMenuPrices() { return _menuPrices; }

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    void _RecalculateMenuAcquiredList();

    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    engine::OrderedDictionary<QVMenuType, std::int32_t> _menuAcquired;
    PriceTable _menuPrices;
    // Read back from the file and written again, unlike most parts.
    std::int32_t _reserved1 = 0;
    std::int32_t _reserved2 = 0;
    std::int32_t _reserved3 = 0;
    std::int32_t _reserved4 = 0;
    std::int32_t _reserved5 = 0;
    // Not saved: the keys of `_menuAcquired` in enumeration order.
    std::vector<QVMenuType> _menuAcquiredCache;
};

} // namespace game
