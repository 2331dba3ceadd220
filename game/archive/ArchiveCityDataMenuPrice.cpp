/*
 * Manages two independent tables keyed by recipe: the licences, and the price records with their
 * highest price and spent energy. Price queries fall back to the static default when a recipe has
 * no record. The list of licensed recipes handed to callers is derived from the licence table, so
 * it has to be rebuilt after that table changes or is loaded.
 */
#include "game/archive/ArchiveCityDataMenuPrice.h"

#include "game/archive/ArchiveFields.h"
#include "game/archive/ArchiveStaticLookup.h"

namespace game {

void ArchiveCityDataMenuPrice::AcquireMenu(QVMenuType menu, bool updateArchive) {
    if (menu == QVMenuType::None) return;
    // A value read from a file stays as it was.
    if (!_menuAcquired.contains(menu)) _menuAcquired.set(menu, 0);
    // Callers read the cached list, which would miss the new recipe without this rebuild.
    _RecalculateMenuAcquiredList();
    if (updateArchive) Save();
}

// Does nothing until both the static data and the menu types are available, so it can be called
// again later; recipes already licensed are skipped.
void ArchiveCityDataMenuPrice::UtilTryUnlockAllDefaultMenu(bool updateArchive) {
    if (!ArchiveStaticLookup::HasStaticData()) return;
    if (QVInteractableType::GetAllMenuTypes().empty()) return;
    const auto& defaults = QVInteractableType::GetAllDefaultAcquiredMenus();
    bool changed = false;
    for (QVMenuType menu : defaults) {
        if (IsMenuAcquired(menu)) continue;
        // Passing false holds back the save for each recipe, leaving one save after the loop.
        AcquireMenu(menu, false);
        changed = true;
    }
    if (changed && updateArchive) Save();
}

float ArchiveCityDataMenuPrice::GetDefaultPriceOf(QVMenuType menu) const {
    if (menu == QVMenuType::None) return 0.0f;
    return ArchiveStaticLookup::DefaultMenuPriceOf(menu);
}

// A stored record wins over the default, whatever price it holds.
float ArchiveCityDataMenuPrice::GetPriceOf(QVMenuType menu) const {
    const QVMenuPriceInfo* info = _menuPrices.find(menu);
    return info ? info->CurrentPrice : GetDefaultPriceOf(menu);
}

int ArchiveCityDataMenuPrice::GetPreviousMaxPaidEnergy(QVMenuType menu) const {
    const QVMenuPriceInfo* info = _menuPrices.find(menu);
    return info ? info->PreviousMaxPaidEnergy : 0;
}

void ArchiveCityDataMenuPrice::SetPriceOf(QVMenuType menu, float price, bool updateArchive) {
    QVMenuPriceInfo& info = _menuPrices[menu];
    info.CurrentPrice = price;
    // The highest price only rises: setting 5 and then 3 leaves a current price of 3 and a highest
    // price of 5.
    if (price > info.PreviousMaxPrice) info.PreviousMaxPrice = price;
    if (updateArchive) Save();
}

// Energy is summed, not compared: paying 10 and then 15 stores 25.
void ArchiveCityDataMenuPrice::AddPaidEnergyOf(QVMenuType menu, int paidEnergy, bool updateArchive) {
    _menuPrices[menu].PreviousMaxPaidEnergy += paidEnergy;
    if (updateArchive) Save();
}

void ArchiveCityDataMenuPrice::_RecalculateMenuAcquiredList() {
    _menuAcquiredCache.clear();
    for (const auto& [menu, value] : _menuAcquired)
        _menuAcquiredCache.push_back(menu);
}

void ArchiveCityDataMenuPrice::_OnClear() {
    _menuAcquired.clear();
    _menuPrices.clear();
    _menuAcquiredCache.clear();
    // A failed load must not keep half of a trailer it read.
    _reserved1 = _reserved2 = _reserved3 = _reserved4 = _reserved5 = 0;
}

bool ArchiveCityDataMenuPrice::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    ArchiveFields::ReadIntTable(r, _menuAcquired);
    // A record takes 16 bytes: 4 each for the recipe, the two prices and the energy.
    const int count = r.readCount(16);
    for (int i = 0; i < count && r.ok(); ++i) {
        const auto menu = r.readEnum<QVMenuType>();
        QVMenuPriceInfo info;
        r.store(info.CurrentPrice, r.readFloat());
        r.store(info.PreviousMaxPrice, r.readFloat());
        r.store(info.PreviousMaxPaidEnergy, r.readInt32());
        // Leaves before the table is changed, so a record that was only partly read is not kept.
        if (!r.ok()) break;
        _menuPrices.set(menu, info);
    }
    r.store(_reserved1, r.readInt32());
    r.store(_reserved2, r.readInt32());
    r.store(_reserved3, r.readInt32());
    r.store(_reserved4, r.readInt32());
    r.store(_reserved5, r.readInt32());
    // The list is not part of the file and must be derived from the table just read.
    _RecalculateMenuAcquiredList();
    return true;
}

bool ArchiveCityDataMenuPrice::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    ArchiveFields::WriteIntTable(w, _menuAcquired);
    w.writeCount(_menuPrices.size());
    for (const auto& [menu, info] : _menuPrices) {
        w.writeEnum(menu);
        w.writeFloat(info.CurrentPrice);
        w.writeFloat(info.PreviousMaxPrice);
        w.writeInt32(info.PreviousMaxPaidEnergy);
    }
    for (std::int32_t word : {_reserved1, _reserved2, _reserved3, _reserved4, _reserved5})
        w.writeInt32(word);
    return true;
}

} // namespace game
