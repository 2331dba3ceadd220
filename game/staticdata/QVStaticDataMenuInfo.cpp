/*
 * Indexes the recipe rows by menu, by sole ingredient and by each ingredient used, then answers
 * cost, stock and licence questions from those indexes. _VerifyCache builds all three in one pass.
 * The non-const lookups trigger it themselves, while the const ones only read, so InitializeData
 * or a non-const lookup has to come first or they find nothing. The menu index points into _menus,
 * which therefore must not be resized after the build. Licence queries also ask the current city
 * through QVStaticDataLinks.
 */
#include "game/staticdata/QVStaticDataMenuInfo.h"

#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/staticdata/QVStaticDataLinks.h"

namespace game {

namespace {

using QVType = QVInteractableType::QVType;
using QVMenuType = QVInteractableType::QVMenuType;

// Units per ingredient type over the valid entries of one recipe, in entry order.
QVStaticDataMenuInfo::StockTable unitsOf(const QVStaticDataMenuInfo::QVStaticMenuInfoData& row) {
    QVStaticDataMenuInfo::StockTable units;
    // Entries of one type are summed whatever their CookingStatus, so entries of 2 and 1 units
    // give 3.
    for (const QVDataTypeIngredientType& entry : row.Ingredients)
        if (entry.IsValid()) units[entry.IngredientType] += entry.IngredientCount;
    return units;
}

} // namespace

void QVStaticDataMenuInfo::_VerifyCache() {
    // The optional tells built from empty, so a table without usable rows is not scanned again on
    // each call.
    if (_menuInfoCache) return;
    _menuInfoCache.emplace();
    for (const QVStaticMenuInfoData& row : _menus) {
        // Rows skipped here enter no index, so MenuInfoOf returns null for a menu whose rows list
        // no ingredients.
        if (row.MenuType == QVMenuType::None || row.Ingredients.empty()) continue;
        for (const QVDataTypeIngredientType& entry : row.Ingredients)
            if (entry.IsValid()) _ingredientRecipeCache[entry.IngredientType].set(row.MenuType, true);
        (*_menuInfoCache)[row.MenuType] = &row;
        // This counts entries, not units: one entry of 3 units still qualifies. If two menus
        // consist of the same single ingredient, the later row wins.
        if (row.Ingredients.size() == 1 && row.Ingredients.front().IsValid())
            _menuWithOneItemCache[row.Ingredients.front().IngredientType] = row.MenuType;
    }
}

const QVStaticDataMenuInfo::QVStaticMenuInfoData* QVStaticDataMenuInfo::cachedRow(QVMenuType menuType) const {
    // Const callers cannot build the index, so before the build each menu reads as missing.
    if (!_menuInfoCache) return nullptr;
    const auto it = _menuInfoCache->find(menuType);
    return it == _menuInfoCache->end() ? nullptr : it->second;
}

const QVStaticDataMenuInfo::QVStaticMenuInfoData* QVStaticDataMenuInfo::MenuInfoOf(QVMenuType menuType) {
    _VerifyCache();
    return cachedRow(menuType);
}

float QVStaticDataMenuInfo::CookingDurationOf(QVMenuType menuType) const {
    const QVStaticMenuInfoData* row = cachedRow(menuType);
    return row ? row->CookingDuration() : 0.0f;
}

std::optional<std::vector<QVDataTypeIngredientType>>
QVStaticDataMenuInfo::GetIngredientsFor(QVMenuType menu) const {
    const QVStaticMenuInfoData* row = cachedRow(menu);
    if (!row || row->Ingredients.empty()) return std::nullopt;
    std::vector<QVDataTypeIngredientType> units;
    for (const QVDataTypeIngredientType& entry : row->Ingredients) {
        if (!entry.IsValid()) continue;
        // Counts are expanded into single units: an entry with IngredientCount 3 yields three
        // elements of count 1, each with the entry's CookingStatus.
        for (int i = 0; i < entry.IngredientCount; ++i) {
            QVDataTypeIngredientType unit;
            unit.IngredientType = entry.IngredientType;
            unit.CookingStatus = entry.CookingStatus;
            unit.IngredientCount = 1;
            units.push_back(unit);
        }
    }
    // The vector can be empty when no entry is valid; nullopt stands for a menu without a cached
    // row.
    return units;
}

std::optional<QVStaticDataMenuInfo::StockTable>
QVStaticDataMenuInfo::AllIngridientTypesFor(const std::vector<QVMenuType>* menus) const {
    if (!menus || menus->empty()) return std::nullopt;
    StockTable total;
    for (QVMenuType menu : *menus) {
        const QVStaticMenuInfoData* row = cachedRow(menu);
        if (!row) continue;
        // Menus add up, and a menu listed twice counts twice: two menus needing 2 and 1 of a type
        // give 3.
        for (const auto& [type, count] : unitsOf(*row))
            total[type] += count;
    }
    if (total.empty()) return std::nullopt;
    return total;
}

float QVStaticDataMenuInfo::AllIngredientPriceFor(QVMenuType menu) {
    QVStaticData* holder = QVStaticData::Instance();
    // Without a running holder the item table is null, and the overload then returns 0.
    return AllIngredientPriceFor(menu, holder ? holder->InventoryItemInfo() : nullptr);
}

float QVStaticDataMenuInfo::AllIngredientPriceFor(QVMenuType menu,
                                                  const QVStaticDataInventoryItemInfoWrapper* items) {
    _VerifyCache();
    const QVStaticMenuInfoData* row = cachedRow(menu);
    if (!row || !items) return 0.0f;
    const StockTable units = unitsOf(*row);
    if (units.empty()) return 0.0f;
    float total = 0.0f;
    for (const auto& [type, count] : units) {
        // Free ingredients are skipped before the item lookup, so they need no row and cannot
        // force the 0 result below.
        if (QVInteractableType::IsFreeIngredient(type)) continue;
        const auto* item = items->InventoryInfoItemOf(type);
        if (!item) return 0.0f; // a partial sum would underprice the menu
        total += item->UnitPrice * static_cast<float>(count);
    }
    // The surcharge is added once per menu, not per unit: 2 units at 1.5 plus a surcharge of 1
    // give 4.
    return total + row->MenuAdditionalIngredientPrice;
}

QVInteractableType::QVMenuType QVStaticDataMenuInfo::MenuFromIngredient(QVType type) {
    _VerifyCache();
    const auto it = _menuWithOneItemCache.find(type);
    return it == _menuWithOneItemCache.end() ? QVMenuType::None : it->second;
}

const QVStaticDataMenuInfo::RecipeTable*
QVStaticDataMenuInfo::GetAllRecipesUsingIngredient(QVType ingredient) const {
    const auto it = _ingredientRecipeCache.find(ingredient);
    return it == _ingredientRecipeCache.end() ? nullptr : &it->second;
}

bool QVStaticDataMenuInfo::HasRecipeUsingIngredient(QVType ingredient) const {
    const IQVCityMenuLicences* city = QVStaticDataLinks::Current().cityMenuLicences();
    const RecipeTable* recipes = GetAllRecipesUsingIngredient(ingredient);
    if (!city || !recipes) return false;
    for (const auto& [recipe, used] : *recipes)
        if (used && city->IsMenuAcquired(recipe)) return true;
    return false;
}

std::optional<std::vector<QVInteractableType::QVMenuType>>
QVStaticDataMenuInfo::GetAvailableRecipeWithIngredient(QVType ingredient) const {
    const IQVCityMenuLicences* city = QVStaticDataLinks::Current().cityMenuLicences();
    const RecipeTable* recipes = GetAllRecipesUsingIngredient(ingredient);
    if (!city || !recipes) return std::nullopt;
    std::vector<QVMenuType> licensed;
    for (const auto& [recipe, used] : *recipes)
        if (used && city->IsMenuAcquired(recipe)) licensed.push_back(recipe);
    if (licensed.empty()) return std::nullopt;
    return licensed;
}

bool QVStaticDataMenuInfo::HasAllStockForMenu(QVMenuType menu, const StockTable* retainingStocks) {
    _VerifyCache();
    // _VerifyCache has just filled the optional, which makes this dereference valid.
    if (_menuInfoCache->empty() || menu == QVMenuType::None) return false;
    if (!retainingStocks || retainingStocks->empty()) return false;
    const QVStaticMenuInfoData* row = cachedRow(menu);
    if (!row) return false;
    const StockTable needed = unitsOf(*row);
    if (needed.empty()) return false;
    for (const auto& [type, count] : needed) {
        if (QVInteractableType::IsFreeIngredient(type)) continue;
        const int* held = retainingStocks->find(type);
        // A type absent from the stock counts like too few units; needing 3 while holding 2 fails
        // the whole menu.
        if (!held || *held < count) return false;
    }
    return true;
}

std::optional<std::vector<QVInteractableType::QVMenuType>>
QVStaticDataMenuInfo::GetAvailableMenus(const StockTable* stocks) {
    if (_menus.empty() || !stocks || stocks->empty()) return std::nullopt;
    std::vector<QVMenuType> available;
    // Each menu is tested against the full stock and nothing is reserved, so two menus that share
    // one last unit are both listed.
    for (const QVStaticMenuInfoData& row : _menus)
        if (HasAllStockForMenu(row.MenuType, stocks)) available.push_back(row.MenuType);
    if (available.empty()) return std::nullopt;
    return available;
}

std::string QVStaticDataMenuInfo::UtilRecipeListToString(const RecipeTable* lst) {
    if (!lst || lst->empty()) return {};
    const auto& locale = QVStaticDataLinks::Current().Locale;
    std::string text;
    bool first = true;
    // The flag is ignored, so a recipe is listed whether it is marked used or not.
    for (const auto& [recipe, used] : *lst) {
        (void)used;
        if (!first) text += ", ";
        first = false;
        if (locale) text += locale->NameOf(recipe);
    }
    return text;
}

} // namespace game
