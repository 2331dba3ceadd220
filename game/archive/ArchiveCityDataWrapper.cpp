/*
 * Ties the parts of a city together: it loads and saves them as a group, and answers stock
 * questions that no single part can. Loading pairs the part list with the suffix list by position.
 * The menu queries add up two sources, finished menus in the machines and those retained in the
 * completed-menu part, while drinks are worked out from machine ingredients each time. Nothing is
 * cached, so an answer reflects the parts at the moment of the call, and the queries take nothing
 * out of stock.
 */
#include "game/archive/ArchiveCityDataWrapper.h"

#include "game/archive/ArchiveStaticLookup.h"

#include <algorithm>
#include <climits>

namespace game {

ArchiveCityDataWrapper::ArchiveCityDataWrapper() {
    // The staff part receives the addresses of two sibling members, which stay valid only while
    // this object stays in place; this is one reason it must not be copied.
    _staff._SetCityParts(&_globalData, &_stockMachines);
}

const std::vector<const char*>& ArchiveCityDataWrapper::PartSuffixes() {
    // The order must match _Parts() entry for entry, since Load joins the two by index. A suffix
    // out of place would make a part read and overwrite another part's file.
    static const std::vector<const char*> suffixes = {
        _suffix_id,
        _suffix_globalData,
        _suffix_order,
        _suffix_stockGroupObjects,
        _suffix_stockContainerBox,
        _suffix_stockMachines,
        _suffix_stockEtc,
        _suffix_boxShelf,
        _suffix_completedMenu,
        _suffix_cookingIngredient,
        _suffix_menuPrice,
        _suffix_trashInTable,
        _suffix_customerWaitingMenu,
        _suffix_task,
        _suffix_dayAndNight,
        _suffix_dailyReport,
        _suffix_staff,
        _suffix_expansionPack,
        _suffix_tipBox,
        _suffix_deliveryItems,
    };
    return suffixes;
}

std::vector<FileArchiveBase*> ArchiveCityDataWrapper::_Parts() {
    // A new part needs an entry here and a suffix at the same position in PartSuffixes().
    return {&_id,
            &_globalData,
            &_order,
            &_stockGroupObjects,
            &_stockContainerBox,
            &_stockMachines,
            &_stockEtc,
            &_boxShelf,
            &_completedMenu,
            &_cookingIngredient,
            &_menuPrice,
            &_trashInTable,
            &_customerWaitingMenu,
            &_task,
            &_dayAndNight,
            &_dailyReport,
            &_staff,
            &_expansionPack,
            &_tipBox,
            &_deliveryItems};
}

bool ArchiveCityDataWrapper::Load(const std::string& strPath) {
    const auto parts = _Parts();
    const auto& suffixes = PartSuffixes();
    bool all = true;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i]->Load(strPath + suffixes[i])) continue;
        // A failed load left the part cleared; writing it now replaces the damaged or missing file.
        parts[i]->Save();
        all = false;
    }
    return all;
}

bool ArchiveCityDataWrapper::Save() {
    bool all = true;
    // Save() stands before the && so that it still runs after an earlier failure; the other way
    // round, one failed part would keep the later ones from being written.
    for (FileArchiveBase* part : _Parts())
        all = part->Save() && all;
    return all;
}

// Works out whole servings per machine and adds them up, without pooling ingredients between
// machines. If a drink needs 2 of one ingredient and 1 of another, a machine holding 7 and 2 gives
// min(7 / 2, 2) = 2, and one holding 5 and 0 adds nothing.
int ArchiveCityDataWrapper::CompleteMenu_GetDrinkCount(QVMenuType drinkType) {
    if (drinkType == QVMenuType::None || !ArchiveStaticLookup::HasStaticData()) return 0;
    if (!QVInteractableType::IsMenuTypeDrink(drinkType)) return 0;
    const auto ingredients = ArchiveStaticLookup::MenuIngredientsOf(drinkType);
    if (!ingredients || ingredients->empty()) return 0;
    auto& machines = _stockMachines.GetAllMachines(false);
    if (machines.empty()) return 0;

    int total = 0;
    for (const auto& [id, machine] : machines) {
        if (!machine || !QVInteractableType::IsInteractableKindDrinkMachine(machine->SelfType)) continue;
        int pourable = INT_MAX;
        for (const QVDataTypeIngredientType& ingredient : *ingredients) {
            int units = machine->GetIngredientCount(QVInteractableType::QVCookingStatus::Raw,
                                                    ingredient.IngredientType);
            // The division rounds down to whole servings. A required count below 1 skips it, which
            // avoids dividing by zero and lets the raw stock itself be the limit.
            if (ingredient.IngredientCount >= 1) units /= ingredient.IngredientCount;
            pourable = std::min(pourable, units);
        }
        if (pourable > 0) total += pourable;
    }
    return total;
}

bool ArchiveCityDataWrapper::CompleteMenu_HasDrink(QVMenuType drinkType, int count) {
    // No drink or a count of zero or less gives false here, whereas CompletedMenu_Has answers true
    // to the same input.
    return drinkType != QVMenuType::None && count > 0 && CompleteMenu_GetDrinkCount(drinkType) >= count;
}

int ArchiveCityDataWrapper::CompletedMenu_GetCount(QVMenuType menu) {
    if (menu == QVMenuType::None) return 0;
    if (QVInteractableType::IsMenuTypeDrink(menu)) return CompleteMenu_GetDrinkCount(menu);
    int count = 0;
    for (const auto& [id, machine] : _stockMachines.GetAllMachines(false))
        count += _stockMachines.CompletedMenu_GetMenuCount(id, menu);
    return count + _completedMenu.GetRetainedMenuCount(menu);
}

bool ArchiveCityDataWrapper::CompletedMenu_Has(QVMenuType menu, int count) {
    if (menu == QVMenuType::None || count <= 0) return true;
    if (QVInteractableType::IsMenuTypeDrink(menu)) return CompleteMenu_GetDrinkCount(menu) >= count;
    // Machines are used up first and the search stops once the need is met. For 5 wanted with 2
    // and 1 in the machines, the retained menus are asked for the remaining 2.
    int rest = count;
    for (const auto& [id, machine] : _stockMachines.GetAllMachines(false)) {
        rest -= _stockMachines.CompletedMenu_GetMenuCount(id, menu);
        if (rest <= 0) return true;
    }
    return _completedMenu._HasMenu(menu, rest);
}

bool ArchiveCityDataWrapper::CompletedMenu_HasAll(const MenuCountTable* menus) {
    if (!menus || menus->empty()) return true;
    // Working on a copy leaves the caller's order untouched and lets covered menus be removed
    // while the loop below walks the original.
    MenuCountTable needs = *menus;
    // Lowers the open need of a menu and drops it at zero or below. True means that the whole
    // order is now covered, not just this menu, so callers can return at once.
    auto take = [&needs](QVMenuType menu, int count) {
        std::int32_t* need = needs.find(menu);
        if (!need) return false;
        *need -= count;
        if (*need <= 0) needs.remove(menu);
        return needs.empty();
    };
    for (const auto& [menu, count] : *menus) {
        // A drink is covered in full or not at all; a partial drink count is not subtracted from
        // the need.
        if (menu != QVMenuType::None && QVInteractableType::IsMenuTypeDrink(menu) && count > 0 &&
            CompleteMenu_GetDrinkCount(menu) >= count && take(menu, count))
            return true;
        for (const auto& [id, machine] : _stockMachines.GetAllMachines(false)) {
            const int ready = _stockMachines.CompletedMenu_GetMenuCount(id, menu);
            if (needs.contains(menu) && take(menu, ready)) return true;
        }
    }
    // Only what the machines could not cover is still in the table, with the counts already
    // reduced.
    return _completedMenu._HasAllMenus(&needs);
}

std::optional<ArchiveCityDataWrapper::MenuCountTable> ArchiveCityDataWrapper::CompletedMenu_GetCountAll() {
    const auto& acquired = _menuPrice.GetAllAcquiredMenus();
    if (acquired.empty()) return std::nullopt;
    MenuCountTable counts;
    // Indexing adds an entry even when the count is 0, so an acquired drink that cannot be poured
    // is listed with 0 rather than left out.
    for (QVMenuType menu : acquired)
        if (QVInteractableType::IsMenuTypeDrink(menu)) counts[menu] += CompleteMenu_GetDrinkCount(menu);
    for (const auto& [id, machine] : _stockMachines.GetAllMachines(false)) {
        const auto* machineCounts = _stockMachines.CompletedMenu_GetCountAll(id);
        if (!machineCounts) continue;
        for (const auto& [menu, count] : *machineCounts)
            if (menu != QVMenuType::None) counts[menu] += count;
    }
    for (const auto& [menu, count] : _completedMenu.GetRetainedMenuCountAll())
        if (menu != QVMenuType::None) counts[menu] += count;
    if (counts.empty()) return std::nullopt;
    return counts;
}

std::optional<std::vector<QVInteractableType::QVMenuType>>
ArchiveCityDataWrapper::Util_GetAllAcquiredMenus(QVInteractableType::QVMenuKind menuKind) const {
    if (menuKind == QVInteractableType::QVMenuKind::None) return std::nullopt;
    std::vector<QVMenuType> menus;
    for (QVMenuType menu : _menuPrice.GetAllAcquiredMenus())
        if (QVInteractableType::MenuKindOf(menu) == menuKind) menus.push_back(menu);
    // Finding no menu gives nullopt, so a returned list has at least one entry.
    if (menus.empty()) return std::nullopt;
    return menus;
}

std::optional<ArchiveCityDataWrapper::MenuFlagTable>
ArchiveCityDataWrapper::Util_GetNotEnoughMenus(QVType machineType) {
    const auto waiting = _customerWaitingMenu.GetAllCustomerWaitingMenus(true);
    if (!waiting) return std::nullopt;
    auto considered = [machineType](QVMenuType menu) {
        if (QVInteractableType::IsInteractableKindPizzaMachine(machineType))
            return QVInteractableType::IsMenuTypePizza(menu);
        if (QVInteractableType::IsInteractableKindFryerMachine(machineType))
            return QVInteractableType::IsMenuTypeSide(menu);
        if (QVInteractableType::IsInteractableKindDrinkMachine(machineType))
            return QVInteractableType::IsMenuTypeDrink(menu);
        // A machine type of none of these three kinds does not narrow the search, so every waiting
        // menu is checked.
        return true;
    };
    MenuFlagTable result;
    for (const auto& [menu, count] : *waiting) {
        if (result.contains(menu) || !considered(menu)) continue;
        // Each menu is judged by itself against its full waiting count: with 3 waiting, 2 ready
        // flags it and 3 ready does not.
        if (!CompletedMenu_Has(menu, count)) result.set(menu, true);
    }
    if (result.empty()) return std::nullopt;
    return result;
}

} // namespace game
