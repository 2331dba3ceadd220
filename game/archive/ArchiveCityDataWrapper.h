#pragma once

#include "game/archive/ArchiveCityDataBoxShelf.h"
#include "game/archive/ArchiveCityDataCompletedMenu.h"
#include "game/archive/ArchiveCityDataCookingIngredient.h"
#include "game/archive/ArchiveCityDataCustomerWaitingMenu.h"
#include "game/archive/ArchiveCityDataDailyReport.h"
#include "game/archive/ArchiveCityDataDayAndNight.h"
#include "game/archive/ArchiveCityDataDeliveryItems.h"
#include "game/archive/ArchiveCityDataExpansionPack.h"
#include "game/archive/ArchiveCityDataGlobal.h"
#include "game/archive/ArchiveCityDataID.h"
#include "game/archive/ArchiveCityDataMenuPrice.h"
#include "game/archive/ArchiveCityDataOrder.h"
#include "game/archive/ArchiveCityDataStaff.h"
#include "game/archive/ArchiveCityDataStockContainerBox.h"
#include "game/archive/ArchiveCityDataStockGroupObjects.h"
#include "game/archive/ArchiveCityDataStockMachine.h"
#include "game/archive/ArchiveCityDataStocks.h"
#include "game/archive/ArchiveCityDataTask.h"
#include "game/archive/ArchiveCityDataTipBox.h"
#include "game/archive/ArchiveCityDataTrashInTable.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// The saved state of one city: twenty part files, loaded together and saved one by one. The aggregate has
// no file of its own; each part remembers its own path and is saved by its own mutators. It also answers the
// questions that need several parts at once.
class ArchiveCityDataWrapper : public FileArchiveBase {
public:
    using QVType = QVInteractableType::QVType;
    using QVMenuType = QVInteractableType::QVMenuType;
    using MenuCountTable = engine::OrderedDictionary<QVMenuType, std::int32_t>;
    using MenuFlagTable = engine::OrderedDictionary<QVMenuType, bool>;

    static constexpr const char* _suffix_id = "_id";
    static constexpr const char* _suffix_globalData = "_gd";
    static constexpr const char* _suffix_order = "_or";
    static constexpr const char* _suffix_stockGroupObjects = "_st_groupo";
    static constexpr const char* _suffix_stockContainerBox = "_st_cbox";
    static constexpr const char* _suffix_stockMachines = "_st_machine";
    static constexpr const char* _suffix_stockEtc = "_st_etc";
    static constexpr const char* _suffix_boxShelf = "_st_b_shelf";
    static constexpr const char* _suffix_completedMenu = "_st_com_menu";
    static constexpr const char* _suffix_cookingIngredient = "_st_ck_ingre";
    static constexpr const char* _suffix_menuPrice = "_st_mpr";
    static constexpr const char* _suffix_trashInTable = "_st_tit";
    static constexpr const char* _suffix_customerWaitingMenu = "_st_cus_w_menu";
    static constexpr const char* _suffix_task = "_st_task";
    static constexpr const char* _suffix_dayAndNight = "_st_dan";
    static constexpr const char* _suffix_dailyReport = "_st_dailyr";
    static constexpr const char* _suffix_staff = "_st_stf";
    static constexpr const char* _suffix_expansionPack = "_st_expp";
    static constexpr const char* _suffix_tipBox = "_st_tip";
    static constexpr const char* _suffix_deliveryItems = "_st_deli";

    ArchiveCityDataWrapper();
    ArchiveCityDataWrapper(const ArchiveCityDataWrapper&) = delete;
    ArchiveCityDataWrapper& operator=(const ArchiveCityDataWrapper&) = delete;

    using FileArchiveBase::Load;
    // Loads every part from `strPath` + its suffix; a part that fails is saved at once with its cleared
    // values. True only when all twenty loaded.
    bool Load(const std::string& strPath) override;
    // Saves every part; true when all succeeded.
    bool Save() override;
    using FileArchiveBase::Save;

    // The part file names, in loading order.
    static const std::vector<const char*>& PartSuffixes();

    ArchiveCityDataID& ID() { return _id; }
    ArchiveCityDataGlobal& GlobalData() { return _globalData; }
    ArchiveCityDataOrder& Order() { return _order; }
    ArchiveCityDataStockGroupObjects& StockGroupObjects() { return _stockGroupObjects; }
    ArchiveCityDataStockContainerBox& StockContainerBox() { return _stockContainerBox; }
    ArchiveCityDataStockMachine& StockMachine() { return _stockMachines; }
    ArchiveCityDataStocks& StockEtc() { return _stockEtc; }
    ArchiveCityDataBoxShelf& BoxShelf() { return _boxShelf; }
    ArchiveCityDataCompletedMenu& CompletedMenu() { return _completedMenu; }
    ArchiveCityDataCookingIngredient& CookingIngredient() { return _cookingIngredient; }
    ArchiveCityDataMenuPrice& MenuPrice() { return _menuPrice; }
    ArchiveCityDataTrashInTable& TrashInTable() { return _trashInTable; }
    ArchiveCityDataCustomerWaitingMenu& CustomerWaitingMenu() { return _customerWaitingMenu; }
    ArchiveCityDataTask& Task() { return _task; }
    ArchiveCityDataDayAndNight& DayAndNight() { return _dayAndNight; }
    ArchiveCityDataDailyReport& DailyReport() { return _dailyReport; }
    ArchiveCityDataStaff& Staff() { return _staff; }
    ArchiveCityDataExpansionPack& ExpansionPack() { return _expansionPack; }
    ArchiveCityDataTipBox& TipBox() { return _tipBox; }
    ArchiveCityDataDeliveryItems& DeliveryItems() { return _deliveryItems; }

    // Drinks are counted from the raw ingredients the drink machines hold.
    int CompleteMenu_GetDrinkCount(QVMenuType drinkType);
    bool CompleteMenu_HasDrink(QVMenuType drinkType, int count);
    int CompletedMenu_GetCount(QVMenuType menu);
    bool CompletedMenu_Has(QVMenuType menu, int count);
    // Whether finished menus cover a whole order; a null or empty order is covered.
    bool CompletedMenu_HasAll(const MenuCountTable* menus);
    std::optional<MenuCountTable> CompletedMenu_GetCountAll();
    const std::vector<QVMenuType>& Util_GetAllAcquiredMenus() const {
        return _menuPrice.GetAllAcquiredMenus();
    }
    std::optional<std::vector<QVMenuType>>
    Util_GetAllAcquiredMenus(QVInteractableType::QVMenuKind menuKind) const;
    int Util_GetCurrentStoreSectionLevel() const { return _globalData.GetCurrentStoreSectionLevel(); }
    // The menus that paid orders need and that are not ready in sufficient number, for one kind of machine.
    std::optional<MenuFlagTable> Util_GetNotEnoughMenus(QVType machineType);

protected:
    void _OnClear() override {}
    bool _OnLoad(BinaryReader&) override { return false; }
    bool _OnSave(BinaryWriter&) override { return false; }

private:
    std::vector<FileArchiveBase*> _Parts();

    ArchiveCityDataID _id;
    ArchiveCityDataGlobal _globalData;
    ArchiveCityDataOrder _order;
    ArchiveCityDataStockGroupObjects _stockGroupObjects;
    ArchiveCityDataStockContainerBox _stockContainerBox;
    ArchiveCityDataStockMachine _stockMachines;
    ArchiveCityDataStocks _stockEtc;
    ArchiveCityDataBoxShelf _boxShelf;
    ArchiveCityDataCompletedMenu _completedMenu;
    ArchiveCityDataCookingIngredient _cookingIngredient;
    ArchiveCityDataMenuPrice _menuPrice;
    ArchiveCityDataTrashInTable _trashInTable;
    ArchiveCityDataCustomerWaitingMenu _customerWaitingMenu;
    ArchiveCityDataTask _task;
    ArchiveCityDataDayAndNight _dayAndNight;
    ArchiveCityDataDailyReport _dailyReport;
    ArchiveCityDataStaff _staff;
    ArchiveCityDataExpansionPack _expansionPack;
    ArchiveCityDataTipBox _tipBox;
    ArchiveCityDataDeliveryItems _deliveryItems;
};

} // namespace game
