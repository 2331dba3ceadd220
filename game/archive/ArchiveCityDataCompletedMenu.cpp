/*
 * Stores finished menus as rack ID, then slot index, then a list of menus, and keeps beside it a
 * running total per menu over all racks. Adding and consuming change the list first and then the
 * total by the same amount, so _HasMenu, _HasAllMenus and GetRetainedMenuCount can answer without
 * walking the racks. _OnLoad adds the totals up again and so expects to start from cleared tables.
 */
#include "game/archive/ArchiveCityDataCompletedMenu.h"

#include "game/archive/ArchiveFields.h"

#include <algorithm>

namespace game {

namespace {

// A slot with no menus takes 28 bytes: index, menu count and five reserved words of 4 bytes each.
constexpr std::size_t kSlotBytes = 4 + 4 + 20;

} // namespace

bool ArchiveCityDataCompletedMenu::QVCompletedMenuData::ConsumeMenu(QVMenuType menu) {
    auto last = std::find(MenuTypes.rbegin(), MenuTypes.rend(), menu);
    if (last == MenuTypes.rend()) return false;
    // last.base() points one past the match, so the reverse iterator is stepped once before
    // converting. With menus A, B, A, C and A wanted, the match is index 2, and A, B, C remains.
    MenuTypes.erase(std::next(last).base());
    return true;
}

// Rack ID 0 and menu None are refused before operator[] creates anything, so a rejected call
// leaves no entry behind.
bool ArchiveCityDataCompletedMenu::AddCompletedMenu(std::uint64_t storageContainerID, int storageIndex,
                                                    QVMenuType menuType, bool updateArchive) {
    if (storageContainerID == 0 || menuType == QVMenuType::None) return false;
    _completeMenus[storageContainerID][storageIndex].AddCompletedMenu(menuType);
    _RetainCountCache_Add(menuType, 1);
    if (updateArchive) Save();
    return true;
}

// Takes out a single menu per call. The total drops only after ConsumeMenu has found the menu,
// otherwise list and total would drift apart.
bool ArchiveCityDataCompletedMenu::ConsumeCompletedMenuAmount(std::uint64_t storageContainerID,
                                                              int storageIndex, QVMenuType menuType,
                                                              bool updateArchive) {
    if (_completeMenus.empty() || storageContainerID == 0) return false;
    SlotTable* slots = _completeMenus.find(storageContainerID);
    if (!slots) return false;
    QVCompletedMenuData* slot = slots->find(storageIndex);
    if (!slot || !slot->ConsumeMenu(menuType)) return false;
    _RetainCountCache_Remove(menuType, 1);
    if (updateArchive) Save();
    return true;
}

// A count of 0 or less gives false here instead of being met by default.
bool ArchiveCityDataCompletedMenu::_HasMenu(QVMenuType menu, int count) const {
    if (menu == QVMenuType::None || count <= 0) return false;
    const std::int32_t* stored = _retainedMenuCountCache.find(menu);
    return stored && *stored >= count;
}

// With totals A 2 and B 1, wanting A 2 and B 2 fails at B. A wanted count of 0 also fails when the
// menu has no total entry.
bool ArchiveCityDataCompletedMenu::_HasAllMenus(const CountTable* menus) const {
    if (!menus || menus->empty()) return true;
    for (const auto& [menu, wanted] : *menus) {
        const std::int32_t* stored = _retainedMenuCountCache.find(menu);
        if (!stored || *stored < wanted) return false;
    }
    return true;
}

int ArchiveCityDataCompletedMenu::GetRetainedMenuCount(QVMenuType menu) const {
    if (menu == QVMenuType::None) return 0;
    return ArchiveFields::CountOf(_retainedMenuCountCache, menu);
}

void ArchiveCityDataCompletedMenu::_RetainCountCache_Add(QVMenuType menu, int count) {
    _retainedMenuCountCache[menu] += count;
}

// Stops at 0 and leaves the entry in place: 1 minus 3 is stored as 0.
void ArchiveCityDataCompletedMenu::_RetainCountCache_Remove(QVMenuType menu, int count) {
    std::int32_t* stored = _retainedMenuCountCache.find(menu);
    if (stored) *stored = std::max(0, *stored - count);
}

void ArchiveCityDataCompletedMenu::_OnClear() {
    _completeMenus.clear();
    // Cleared with the racks, so a failed load never leaves counts for menus that are not stored.
    _retainedMenuCountCache.clear();
}

bool ArchiveCityDataCompletedMenu::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    const int rackCount = r.readCount(12);
    for (int c = 0; c < rackCount && r.ok(); ++c) {
        const std::uint64_t rackID = r.readUInt64();
        SlotTable slots;
        const int slotCount = r.readCount(kSlotBytes);
        // An entry whose key was read keeps the inner entries read whole.
        if (!r.ok()) break;
        for (int s = 0; s < slotCount && r.ok(); ++s) {
            const std::int32_t slotIndex = r.readInt32();
            QVCompletedMenuData data;
            const int menuCount = r.readCount(4);
            for (int m = 0; m < menuCount && r.ok(); ++m)
                if (auto value = r.readEnum<QVMenuType>(); r.ok()) data.MenuTypes.push_back(value);
            r.store(data._reserved1, r.readInt32());
            r.store(data._reserved2, r.readInt32());
            r.store(data._reserved3, r.readInt32());
            r.store(data._reserved4, r.readInt32());
            r.store(data._reserved5, r.readInt32());
            if (!r.ok()) break;
            // Counted only once the slot was read whole, so a slot cut off by the end of the data
            // adds nothing to the totals.
            for (QVMenuType menu : data.MenuTypes)
                _RetainCountCache_Add(menu, 1);
            slots.set(slotIndex, std::move(data));
        }
        _completeMenus.set(rackID, std::move(slots));
    }
    return true;
}

bool ArchiveCityDataCompletedMenu::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeCount(_completeMenus.size());
    for (const auto& [rackID, slots] : _completeMenus) {
        w.writeUInt64(rackID);
        w.writeCount(slots.size());
        for (const auto& [slotIndex, data] : slots) {
            w.writeInt32(slotIndex);
            w.writeCount(data.MenuTypes.size());
            for (QVMenuType menu : data.MenuTypes)
                w.writeEnum(menu);
            for (std::int32_t word :
                 {data._reserved1, data._reserved2, data._reserved3, data._reserved4, data._reserved5})
                w.writeInt32(word);
        }
    }
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
