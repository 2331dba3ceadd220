/*
 * Declares the saved record of a machine as nested ordered tables, keyed by storage, position or
 * grill index, with methods that add, take and look up entries. The menu tables are paired with
 * count tables, so pushes and removals should go through the methods that update both. Several
 * getters hand out references or pointers to the live tables, and edits made through them change
 * what is saved next.
 */
#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/QVArchiveTypeGrillWorkingStatus.h"
#include "game/datatype/QVArchiveTypeObjectDataBase.h"
#include "game/datatype/QVDataTypeIngredientType.h"

#include <optional>
#include <vector>

namespace game {

// Everything one kitchen machine holds when the game stops: finished menus on its storages, pizzas waiting
// to be baked, the pizza on the slice desk, loaded ingredient units, what cooks on each grill point and each
// grill's working state. Every machine kind uses the same record.
class QVArchiveTypeMachineData : public QVArchiveTypeObjectDataBase {
public:
    using QVMenuType = QVInteractableType::QVMenuType;
    using QVCookingStatus = QVInteractableType::QVCookingStatus;
    using QVGrillWorkingStatus = QVInteractableType::QVGrillWorkingStatus;

    using CompletedMenuTable = engine::OrderedDictionary<std::int32_t, std::vector<QVMenuType>>;
    using PositionTable = engine::OrderedDictionary<std::int32_t, QVMenuType>;
    using ReadyToCookTable = engine::OrderedDictionary<std::int32_t, PositionTable>;
    using MenuCountTable = engine::OrderedDictionary<QVMenuType, std::int32_t>;
    using IngredientCountTable = engine::OrderedDictionary<QVInteractableType::QVType, std::int32_t>;
    using GrillPointTable = engine::OrderedDictionary<std::int32_t, QVDataTypeIngredientType>;
    using GrillTable = engine::OrderedDictionary<std::int32_t, GrillPointTable>;
    using GrillStatusTable = engine::OrderedDictionary<std::int32_t, QVArchiveTypeGrillWorkingStatus>;

    bool OnLoad(BinaryReader& r) override;
    bool OnSave(BinaryWriter& w) override;

    // Finished menus.
    bool PushCompletedMenu(int storageIndex, QVMenuType menu);
    // False when the storage is unknown or does not hold the menu.
    bool RemoveCompletedMenu(int storageIndex, QVMenuType menu);
    int GetCompletedMenuCount(QVMenuType menu) const;
    bool HasCompletedMenu() const { return true; }
    // The live table. Adding or removing menus through it does not change the cached counts, so
    // the caller must keep those in step.
    CompletedMenuTable& GetAllCompletedMenus() { return _completedMenus; }
    // Counts by menu over all storages; menus that have been used up may still be listed with 0.
    MenuCountTable& GetAllCompletedMenuCount() { return _completedMenuCountCache; }

    // Pizzas waiting to be baked.
    bool PushReadyToCookMenu(int storageIndex, int pushIndex, QVMenuType menu);
    bool RemoveReadyToCookMenu(int storageIndex, int pushIndex, QVMenuType menu);
    int GetReadyToCookMenuCount(QVMenuType menu) const;
    bool HasReadyToCookMenu() const { return true; }
    // The live table, under the same rule as the finished menus: edits made here bypass the cached
    // counts.
    ReadyToCookTable& GetAllReadyToCoookMenus() { return _readyToCookMenu; }
    MenuCountTable& GetAllReadyToCookMenuCount() { return _readyToCookMenuCountCache; }

    // The slice desk holds at most one menu.
    void WaitingToSliceMenu_Push(QVMenuType menu);
    // Looks without taking; None means that the desk is empty.
    QVMenuType WaitingToSliceMenu_Peek() const;
    QVMenuType WaitingToSliceMenu_Pop();
    int WaitingToSliceMenu_GetCount() const { return static_cast<int>(_waitingSlicePizzaMenus.size()); }

    // Loaded ingredient units; Raw selects the raw table and Cooked the cooked one.
    IngredientCountTable* GetAllIngredients(QVCookingStatus cookedStatus);
    // Gives 0 both for a type that is not loaded and for a status that has no table.
    int GetIngredientCount(QVCookingStatus cookedStatus, QVInteractableType::QVType ingredientType) const;
    bool PushIngredient(QVCookingStatus cookedStatus, QVInteractableType::QVType ingredientType, int count);
    // Takes one unit and returns false if none is left.
    bool PopupIngredient(QVCookingStatus cookedStatus, QVInteractableType::QVType ingredientType);

    // Grills.
    bool PushIngredientInGrill(int grillIndex, int grillingPointIndex,
                               const QVDataTypeIngredientType& ingredient);
    bool SetIngredientInGrillCookingStatus(int grillIndex, int grillingPointIndex,
                                           QVCookingStatus cookingStatus);
    bool SetIngredientInGrillCookingStartTime(int grillIndex, int grillingPointIndex,
                                              const engine::DateTime& cookingStartTime);
    // Fills the last argument only when the result is true.
    bool GetIngredientInGrill(int grillIndex, int grillPointIndex,
                              QVDataTypeIngredientType& ingredient) const;
    bool RemoveIngredientFromGrill(int grillIndex, int grillPointIndex);
    bool RemoveAllIngredientsInGrill(int grillIndex);
    // Null for a grill that has no table. A table that is returned may still be empty.
    GrillPointTable* GetAllIngredientsInGrill(int grillIndex);
    // The grills holding at least one entry, in table order; empty optional when none does.
    std::optional<std::vector<int>> GetAllGrillIndicesHasIngredient() const;
    // Returns -1 when the points from 0 to maxCount - 1 are all taken.
    int GetEmptyPointIndexInGrill(int grillIndex, int maxCount) const;
    // None for a grill whose state was never set.
    QVGrillWorkingStatus GetGrillWorkingStatus(int grillIndex) const;
    void SetGrillWorkingStatus(int grillIndex, QVGrillWorkingStatus workingStatus);
    engine::DateTime GetGrillWorkingStartTime(int grillIndex) const;
    void SetGrillWorkingStartTime(int grillIndex, const engine::DateTime& t);
    GrillStatusTable& GetAllGrillWorkingStatus() { return _grillWorkingStatus; }

    // These hide the base class members of the same names. Both sets exist and are saved, the base
    // ones in the base section and these at the end of the record; reach the base ones by
    // qualifying the name.
    std::int32_t Reserved1 = 0;
    std::int32_t Reserved2 = 0;
    std::int32_t Reserved3 = 0;

private:
    // The one place that maps a cooking status to a table.
    const IngredientCountTable* _IngredientsOf(QVCookingStatus cookedStatus) const;
    QVDataTypeIngredientType* _GrillPoint(int grillIndex, int pointIndex);
    // Every push, removal or load of a menu has to be matched by one of these two calls, or the
    // cached counts drift from the tables.
    static void _AddCount(MenuCountTable& counts, QVMenuType menu);
    static void _LowerCount(MenuCountTable& counts, QVMenuType menu);

    // Each loader consumes exactly one section of the record, so they work only in the order in
    // which OnLoad calls them.
    void _LoadCompletedMenus(BinaryReader& r);
    void _LoadReadyToCookMenus(BinaryReader& r);
    void _LoadIngredients(BinaryReader& r, IngredientCountTable& table);
    void _LoadGrills(BinaryReader& r);
    void _LoadGrillStatus(BinaryReader& r);

    // Storage index to menus in push order; one menu may appear several times.
    CompletedMenuTable _completedMenus;
    // Storage index, then position, to the one menu standing there.
    ReadyToCookTable _readyToCookMenu;
    // A list only for the sake of the saved format; a push leaves a single entry in it.
    std::vector<QVMenuType> _waitingSlicePizzaMenus;
    IngredientCountTable _ingredientsRaw;
    IngredientCountTable _ingredientsCooked;
    // Grill index, then point index, to the ingredient cooking there. An inner table may be empty.
    GrillTable _ingredientsInGrill;
    GrillStatusTable _grillWorkingStatus;
    // Derived from _completedMenus and rebuilt by loading, so it is never saved.
    MenuCountTable _completedMenuCountCache;
    MenuCountTable _readyToCookMenuCountCache;
};

} // namespace game
