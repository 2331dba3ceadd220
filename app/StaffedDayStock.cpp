/*
 * Works out what the acquired recipes need and what the store holds, then turns the shortfalls
 * into a list of boxes the money covers. kindsInStore() does all the reading of save and tables;
 * boxesToOrder() works only on the kinds and money passed to it, so it can be run on any made-up
 * list.
 */
#include "app/StaffedDayStock.h"

#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/datatype/QVArchiveTypeMachineData.h"
#include "game/managers/ServiceAccess.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/staticdata/QVStaticDataMenuInfo.h"

#include <algorithm>
#include <map>

namespace pizzeria {

namespace {

using QVType = game::QVInteractableType::QVType;
using QVCookingStatus = game::QVInteractableType::QVCookingStatus;

// Each ingredient the acquired recipes use, with the most units one of them takes.
std::map<QVType, int> mostUnitsPerMenu(game::ArchiveCityDataWrapper& city,
                                       const game::QVStaticDataMenuInfo& recipes) {
    // The largest count is kept, not the sum: recipes taking 1 and 2 units of the same stock give
    // 2.
    std::map<QVType, int> most;
    for (const auto menu : city.MenuPrice().GetAllAcquiredMenus()) {
        const std::vector<game::QVInteractableType::QVMenuType> one{menu};
        const auto units = recipes.AllIngridientTypesFor(&one);
        if (!units) continue;
        for (const auto& [stock, count] : *units)
            if (stock != QVType::None) most[stock] = std::max(most[stock], count);
    }
    return most;
}

// Units of each kind in the store's boxes and in its machines, raw or cooked.
std::map<QVType, int> unitsHeld(game::ArchiveCityDataWrapper& city) {
    std::map<QVType, int> held;
    for (const auto& [id, box] : city.StockContainerBox().GetAllBoxes())
        if (box) held[box->StockType] += box->GetStockCount();
    for (const auto& [id, machine] : city.StockMachine().GetAllMachines(false)) {
        if (!machine) continue;
        for (QVCookingStatus status : {QVCookingStatus::Raw, QVCookingStatus::Cooked})
            if (const auto* units = machine->GetAllIngredients(status))
                for (const auto& [stock, count] : *units)
                    held[stock] += count;
    }
    return held;
}

// How far below its day's use a kind is, as a share of that use: the kinds furthest short come first.
float shortShare(const StaffedDayStock::Kind& kind) {
    // Holding 9 of 36 gives 0.25 and sorts before 18 of 36 at 0.5. The fixed 1.0 avoids a division
    // by zero.
    return kind.dayUse > 0 ? static_cast<float>(kind.held) / static_cast<float>(kind.dayUse) : 1.0f;
}

} // namespace

std::vector<StaffedDayStock::Kind> StaffedDayStock::kindsInStore() {
    game::ArchiveCityDataWrapper* city = game::services::CityData();
    game::QVStaticData* tables = game::QVStaticData::Instance();
    const game::QVStaticDataInventoryItemInfoWrapper* items = tables ? tables->InventoryItemInfo() : nullptr;
    // An empty result therefore stands for missing data as well as for a store with no acquired
    // recipes.
    if (!city || !tables || !tables->MenuInfo || !items) return {};
    const std::map<QVType, int> held = unitsHeld(*city);
    std::vector<Kind> kinds;
    for (const auto& [stock, units] : mostUnitsPerMenu(*city, *tables->MenuInfo)) {
        const auto* row = items->InventoryInfoItemOf(stock);
        if (!row) continue;
        Kind kind;
        kind.stock = stock;
        const auto found = held.find(stock);
        kind.held = found == held.end() ? 0 : found->second;
        kind.dayUse = units * kMenusPerDay;
        kind.unitsPerBox = game::QVInteractableType::ContainableCountOf(row->SpaceType);
        kind.boxPrice = row->BoxPrice();
        kind.onItsWay = city->Order().HasPendingOrder(stock);
        kinds.push_back(kind);
    }
    return kinds;
}

std::vector<StaffedDayStock::Boxes> StaffedDayStock::boxesToOrder(const std::vector<Kind>& kinds, float money) {
    struct Need {
        const Kind* kind;
        int boxes;
    };
    // Each need points into `kinds`, so sorting moves only the needs and the caller's list stays
    // as it is.
    std::vector<Need> needs;
    for (const Kind& kind : kinds) {
        // A box size of zero must not get past here, since the rounding below divides by it.
        if (kind.onItsWay || kind.unitsPerBox <= 0 || kind.boxPrice <= 0.0f || kind.held >= kind.dayUse)
            continue;
        const int shortfall = kind.dayUse - std::max(kind.held, 0);
        // Rounds up to whole boxes: 10 held of 36 leaves 26 short, and with 9 to a box (26 + 8) /
        // 9 gives 3.
        needs.push_back({&kind, (shortfall + kind.unitsPerBox - 1) / kind.unitsPerBox});
    }
    // Sorted before `order` is built, because the buying loop pairs order[i] with needs[i]. Equal
    // shares keep their incoming order.
    std::stable_sort(needs.begin(), needs.end(),
                     [](const Need& a, const Need& b) { return shortShare(*a.kind) < shortShare(*b.kind); });
    // A box of each short kind in turn, so that money too little for all of them still buys some of each.
    std::vector<Boxes> order;
    for (const Need& need : needs)
        order.push_back({need.kind->stock, 0});
    float left = money;
    // Each pass buys at most one box per kind, and the first pass that buys nothing ends the loop.
    // With 100 to spend, A needing 2 at 40 and B needing 1 at 30, the first pass takes one of each
    // and leaves 30, too little for the second A.
    for (bool bought = true; bought;) {
        bought = false;
        for (std::size_t i = 0; i < needs.size(); ++i) {
            if (order[i].count >= needs[i].boxes || needs[i].kind->boxPrice > left) continue;
            left -= needs[i].kind->boxPrice;
            ++order[i].count;
            bought = true;
        }
    }
    // Kinds the money never reached are dropped only now, as erasing earlier would break the index
    // pairing.
    std::erase_if(order, [](const Boxes& boxes) { return boxes.count == 0; });
    return order;
}

} // namespace pizzeria
