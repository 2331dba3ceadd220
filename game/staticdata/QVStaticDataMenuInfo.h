#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/QVDataTypeIngredientType.h"
#include "game/staticdata/QVStaticDataBase.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

class QVStaticDataInventoryItemInfoWrapper;

// The recipes: what each menu is made of, how long it cooks and what its licence costs, plus the lookups
// that tell which menus a stock of ingredients allows.
class QVStaticDataMenuInfo : public QVStaticDataBase {
public:
    using QVType = QVInteractableType::QVType;
    using QVMenuType = QVInteractableType::QVMenuType;
    using RecipeTable = engine::OrderedDictionary<QVMenuType, bool>;
    // Units of each ingredient type, in the order the types were first met.
    using StockTable = engine::OrderedDictionary<QVType, int>;

    struct QVStaticMenuInfoData {
        QVMenuType MenuType = QVMenuType::None;
        std::int32_t UnlockStoreLevel = 1;
        std::string _menuIconMain;   // sprite resource name; empty for none
        std::string _menuIconSecond; // sprite resource name; empty for none
        float _cookingDuration = 0.0f;
        std::vector<QVDataTypeIngredientType> Ingredients;
        float MenuAdditionalIngredientPrice = 0.0f;
        float MenuAcquiringPrice = 1.0f;

        const std::string& MenuIconMain() const { return _menuIconMain; }
        const std::string& MenuIconSecond() const {
            return _menuIconSecond.empty() ? _menuIconMain : _menuIconSecond;
        }
        float CookingDuration() const { return _cookingDuration; }
    };

    std::vector<QVStaticMenuInfoData> _menus;

    void InitializeData() override { _VerifyCache(); }

    const QVStaticMenuInfoData* MenuInfoOf(QVMenuType menuType);
    float CookingDurationOf(QVMenuType menuType) const;
    std::optional<std::vector<QVDataTypeIngredientType>> GetIngredientsFor(QVMenuType menu) const;
    std::optional<StockTable> AllIngridientTypesFor(const std::vector<QVMenuType>* menus) const;
    // The cost of one menu at the item table's unit prices (that of the running holder).
    float AllIngredientPriceFor(QVMenuType menu);
    float AllIngredientPriceFor(QVMenuType menu, const QVStaticDataInventoryItemInfoWrapper* items);
    QVMenuType MenuFromIngredient(QVType type);
    const RecipeTable* GetAllRecipesUsingIngredient(QVType ingredient) const;
    bool HasRecipeUsingIngredient(QVType ingredient) const;
    std::optional<std::vector<QVMenuType>> GetAvailableRecipeWithIngredient(QVType ingredient) const;
    bool HasAllStockForMenu(QVMenuType menu, const StockTable* retainingStocks);
    std::optional<std::vector<QVMenuType>> GetAvailableMenus(const StockTable* stocks);
    static std::string UtilRecipeListToString(const RecipeTable* lst);

    static const std::vector<QVMenuType>& _GetAllMenuType() { return QVInteractableType::GetAllMenuTypes(); }

private:
    void _VerifyCache();
    const QVStaticMenuInfoData* cachedRow(QVMenuType menuType) const;

    std::optional<std::unordered_map<QVMenuType, const QVStaticMenuInfoData*>> _menuInfoCache;
    std::unordered_map<QVType, QVMenuType> _menuWithOneItemCache;
    std::unordered_map<QVType, RecipeTable> _ingredientRecipeCache;
};

} // namespace game
