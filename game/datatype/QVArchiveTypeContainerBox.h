#pragma once

#include "game/datatype/QVArchiveTypeObjectDataBase.h"

#include <vector>

namespace game {

// A delivery box and the stock items inside it, oldest first.
class QVArchiveTypeContainerBox : public QVArchiveTypeObjectDataBase {
public:
    bool OnLoad(BinaryReader& r) override;
    bool OnSave(BinaryWriter& w) override;

    int GetStockCount() const { return static_cast<int>(_stockIDs.size()); }
    // 0 when the index is out of range.
    std::uint64_t StockIDOf(int index) const;
    // Removes and returns the newest ID; 0 when the box is empty.
    std::uint64_t PopupStock();
    // An ID of 0 is refused.
    bool PushStock(std::uint64_t stockID);

    QVInteractableType::QVType StockType = QVInteractableType::QVType::None;
    QVInteractableType::QVContainerSpaceType ContainerBoxSpaceType =
        QVInteractableType::QVContainerSpaceType::None;
    bool IsOpened = false;
    // The box's own reserved words, separate from the base record's.
    std::int32_t Reserved1 = 0;
    std::int32_t Reserved2 = 0;
    std::int32_t Reserved3 = 0;

private:
    std::vector<std::uint64_t> _stockIDs;
};

} // namespace game
