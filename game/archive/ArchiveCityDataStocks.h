#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/QVDataIngredientInfo.h"
#include "game/datatype/QVDataTypeInteractableInfo.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <memory>
#include <optional>
#include <vector>

namespace game {

// Every placed object that is neither a machine, a group object nor a container box: racks, box shelves,
// dining tables, decorations and the other furniture, with the stock in their storage slots.
class ArchiveCityDataStocks : public FileArchiveBase {
public:
    using QVType = QVInteractableType::QVType;
    using Stock = std::shared_ptr<QVDataTypeInteractableInfo>;
    using StockTable = engine::OrderedDictionary<std::uint64_t, Stock>;
    using IngredientTable = engine::OrderedDictionary<std::uint64_t, std::shared_ptr<QVDataIngredientInfo>>;

    static constexpr std::int32_t Signature = 0x0010C1B2;

    StockTable& GetAllStocks() { return _retainedStocks; }
    QVDataTypeInteractableInfo* StockOf(std::uint64_t id);
    bool HasStockItem(std::uint64_t stockID) const { return _retainedStocks.contains(stockID); }
    QVType GetChildType(std::uint64_t stockID) const;
    int GetChildCount(std::uint64_t stockID) const;
    bool GetTransformValue(std::uint64_t stockID, QVTransformValue& tv) const;
    bool GetIsOpened(std::uint64_t stockID) const;
    std::optional<std::vector<std::uint64_t>> GetContainerBoxes(bool includeBoxWithItems,
                                                                bool includeEmptyBox) const;
    int GetTotalCountOf(QVType type) const;
    int GetTotalDecoratorCount() const;
    // The extra tip of the placed decorations as a fraction (a decoration worth 5 gives 0.05).
    float GetAdditionalTipPercentage() const;

    bool AddNewStock(Stock info, bool updateArchive);
    bool AddOrUpdateStock(Stock info, bool updateArchive);
    bool RemoveStockItem(std::uint64_t stockID, bool updateArchive);
    bool SetChildType(std::uint64_t stockID, QVType type, bool updateArchive);
    // Saves when asked whether or not an ID was taken.
    std::uint64_t PopupChildID(std::uint64_t stockID, bool updateArchive);
    bool SetTransformValue(std::uint64_t stockID, const QVTransformValue& tv, bool updateArchive);
    bool SetIsOpened(std::uint64_t stockID, bool opened, bool updateArchive);
    bool AddItemInMachine(std::uint64_t machineId, QVType ingredientType, int ingredientCount,
                          bool updateArchive);
    bool AddItemInStorage(std::uint64_t containerID, int storageIndex, QVType type, std::uint64_t addItemID,
                          bool updateArchive);
    bool ConsumeItemCountInPlace(std::uint64_t containerID, int storageIndex, QVType type,
                                 bool updateArchive);
    // Places the IDs first-fit into the storage racks' slots, taking them off the front of the list; what
    // is left in the list was not placed.
    void AddItemsInRandomStorage(QVType type, std::vector<std::uint64_t>& newItemIDs, bool updateArchive);

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    const QVDataTypeInteractableInfo* _Stock(std::uint64_t id) const;
    static void _FillStorages(QVDataTypeInteractableInfo& stock, QVType type,
                              std::vector<std::uint64_t>& ids);

    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    StockTable _retainedStocks;
    IngredientTable _retainedIngredients;
};

} // namespace game
