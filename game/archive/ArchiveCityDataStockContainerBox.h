#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <memory>
#include <optional>
#include <vector>

namespace game {

// Every container box lying in the store or at the delivery point, with the stock items still inside.
// The part keeps the records it is given; a caller that changes a record it obtained saves the part itself.
class ArchiveCityDataStockContainerBox : public FileArchiveBase {
public:
    using Box = std::shared_ptr<QVArchiveTypeContainerBox>;
    using BoxTable = engine::OrderedDictionary<std::uint64_t, Box>;

    // The same value as the machine part's; the file names keep the two apart.
    static constexpr std::int32_t Signature = 0x0010C1B1;

    BoxTable& GetAllBoxes() { return _retainedBoxes; }
    QVArchiveTypeContainerBox* BoxOf(std::uint64_t id);
    bool HasBoxItem(std::uint64_t boxID) const { return _retainedBoxes.contains(boxID); }
    int GetStockCount(std::uint64_t boxID) const;
    QVInteractableType::QVType GetStockType(std::uint64_t boxID) const;
    // All zeros and false when the box is absent.
    bool GetTransformValue(std::uint64_t stockID, QVTransformValue& tv) const;
    bool GetIsOpened(std::uint64_t stockID) const;
    // The container boxes with items (first flag) or without (second), in table order; none when empty.
    std::optional<std::vector<std::uint64_t>> GetContainerBoxes(bool includeBoxWithItems,
                                                                bool includeEmptyBox) const;

    bool AddNewBox(Box info, bool updateArchive);
    bool AddOrUpdateBox(Box info, bool updateArchive);
    // The newest stock item ID taken out; 0, and nothing saved, when the box is absent or empty.
    std::uint64_t PopupStockID(std::uint64_t boxID, bool updateArchive);
    bool RemoveBox(std::uint64_t boxID, bool updateArchive);
    bool RemoveBoxItem(std::uint64_t boxID, bool updateArchive) { return RemoveBox(boxID, updateArchive); }
    bool SetStockType(std::uint64_t boxID, QVInteractableType::QVType type, bool updateArchive);
    bool SetTransformValue(std::uint64_t stockID, const QVTransformValue& tv, bool updateArchive);
    bool SetIsOpened(std::uint64_t boxID, bool opened, bool updateArchive);

protected:
    void _OnClear() override { _retainedBoxes.clear(); }
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    const QVArchiveTypeContainerBox* _Box(std::uint64_t id) const;

    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    BoxTable _retainedBoxes;
};

} // namespace game
