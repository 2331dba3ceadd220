#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <vector>

namespace game {

// The finished menus lying on the finished-menu racks, per rack and slot, with a count per menu of
// everything so stored. Entries once created stay; a slot whose menus were all consumed keeps an empty list.
class ArchiveCityDataCompletedMenu : public FileArchiveBase {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    static constexpr std::int32_t Signature = 0x021100A3;

    struct QVCompletedMenuData {
        void AddCompletedMenu(QVMenuType menu) { MenuTypes.push_back(menu); }
        // Removes the last equal entry; false when there is none.
        bool ConsumeMenu(QVMenuType menu);

        std::vector<QVMenuType> MenuTypes;
        std::int32_t _reserved1 = 0;
        std::int32_t _reserved2 = 0;
        std::int32_t _reserved3 = 0;
        std::int32_t _reserved4 = 0;
        std::int32_t _reserved5 = 0;
    };
    using SlotTable = engine::OrderedDictionary<std::int32_t, QVCompletedMenuData>;
    using CountTable = engine::OrderedDictionary<QVMenuType, std::int32_t>;

    bool AddCompletedMenu(std::uint64_t storageContainerID, int storageIndex, QVMenuType menuType,
                          bool updateArchive);
    bool ConsumeCompletedMenuAmount(std::uint64_t storageContainerID, int storageIndex, QVMenuType menuType,
                                    bool updateArchive);
    // The stored slot table of a rack; null when it has none.
    SlotTable* GetAllCompletedMenuFor(std::uint64_t storageContainerID) {
        return _completeMenus.find(storageContainerID);
    }

    bool _HasMenu(QVMenuType menu, int count) const;
    // Every wanted menu needs a count entry of at least its wanted count; null or empty is covered.
    bool _HasAllMenus(const CountTable* menus) const;
    int GetRetainedMenuCount(QVMenuType menu) const;
    CountTable& GetRetainedMenuCountAll() { return _retainedMenuCountCache; }

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    void _RetainCountCache_Add(QVMenuType menu, int count);
    void _RetainCountCache_Remove(QVMenuType menu, int count);

    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    engine::OrderedDictionary<std::uint64_t, SlotTable> _completeMenus;
    // Not saved: built while loading and kept in step by the mutators.
    CountTable _retainedMenuCountCache;
};

} // namespace game
