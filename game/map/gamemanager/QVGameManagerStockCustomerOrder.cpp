/*
 * Builds an order in two stages: the cached menu lists are first narrowed by live machines and the
 * saved city data, then pizza, drink and side are rolled separately. An order therefore holds at
 * most one of each, in that sequence.
 */
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/staticdata/QVStaticData.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kPizzaProbability = 1.0f;
constexpr float kDrinkProbability = 0.9f;
constexpr float kSideProbability = 0.6f;

// A destroyed machine can leave its entry behind with a dead handle, so a non-empty map is not
// enough and the handles themselves are tested.
template <class Map> bool HasLiveMachine(const Map& machines) {
    return std::ranges::any_of(machines, [](const auto& entry) { return static_cast<bool>(entry.second); });
}

} // namespace

std::optional<std::vector<QVGameManagerStock::QVMenuType>>
QVGameManagerStock::GetNextCustomerMenuToOrder() const {
    ArchiveCityDataWrapper* city = services::CityData();
    if (!city) return std::nullopt;

    const bool sidePossible = HasLiveMachine(_machineFryerCache) && !_availableMenuSideCache.empty();
    // Only the drinks the saved drink machines hold the syrup of at least one serving for.
    std::vector<QVMenuType> drinks;
    if (QVStaticData::Instance() && !_availableMenuDrinkCache.empty() && HasLiveMachine(_machineDrinkCache)) {
        // Filtering before the draw keeps the roll from landing on a drink that cannot be poured;
        // if none passes, the drink step is skipped.
        for (QVMenuType drink : _availableMenuDrinkCache)
            if (city->CompleteMenu_HasDrink(drink, 1)) drinks.push_back(drink);
    }

    std::vector<QVMenuType> menus;
    // Pizza depends only on its list being non-empty; no oven or stock is checked here.
    if (!_availableMenuPizzaCache.empty() && AfxGlobal::CheckProbability(kPizzaProbability))
        menus.push_back(_ChooseRandomRecipe(&_availableMenuPizzaCache));
    if (!drinks.empty() && AfxGlobal::CheckProbability(kDrinkProbability))
        menus.push_back(_ChooseRandomRecipe(&drinks));
    if (sidePossible && AfxGlobal::CheckProbability(kSideProbability))
        menus.push_back(_ChooseRandomRecipe(&_availableMenuSideCache));
    // Reachable even with goods on offer: without pizzas, independent drink and side rolls both
    // fail in 0.1 x 0.4 = 4% of calls.
    if (menus.empty()) return std::nullopt;
    return menus;
}

} // namespace game
