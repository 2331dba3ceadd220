#pragma once

#include "game/datatype/QVDataTypeDeliveryOrderInfo.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <memory>
#include <vector>

namespace game {

// The delivery orders waiting in the delivery counter's line, in the order they were added.
class ArchiveCityDataDeliveryItems : public FileArchiveBase {
public:
    using Item = std::shared_ptr<QVDataTypeDeliveryOrderInfo>;

    static constexpr std::int32_t Signature = 0x00204E52;

    std::vector<Item>& GetAllDeliveryItems() { return _deliveryItems; }
    int GetCurrentDeliveryItemCount() const { return static_cast<int>(_deliveryItems.size()); }
    // Index of the first entry with the order ID; -1 when none.
    int _FindDeliveryItem(std::uint64_t orderID) const;
    // The stored entry; null when absent.
    QVDataTypeDeliveryOrderInfo* GetItemOf(std::uint64_t orderID);
    // Keeps the record itself; a null record is ignored.
    void AddItem(Item item, bool updateArchive);
    void RemoveItem(std::uint64_t orderID, bool updateArchive);

protected:
    void _OnClear() override { _deliveryItems.clear(); }
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    std::vector<Item> _deliveryItems;
};

} // namespace game
