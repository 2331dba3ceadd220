#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <cstdint>

namespace game {

// Hands out the IDs of everything made at run time, one counter per kind of ID. Every allocation is saved
// before it is returned, so an ID is never handed out twice, even when the game stops right after.
class ArchiveCityDataID : public FileArchiveBase {
public:
    static constexpr std::int32_t Signature = 0x011277AC;
    static constexpr std::uint64_t NoneID = 0;
    // IDs 1..1000 belong to the objects that come with the store scene.
    static constexpr std::uint64_t MaxDefaultID = 1000;

    enum class _QVIDType : std::int32_t {
        Order = 101,
        DeliveryOrder = 102,
        InteractableObject = 201,
        Customer = 301,
        CustomerOrder = 401,
        CookingOrder = 501,
    };

    static bool IsDefaultID(std::uint64_t id) { return id >= 1 && id <= MaxDefaultID; }

    // Returns the stored next ID of the type (1001 when it has none) and stores that value + 1.
    std::uint64_t _GetNextID(_QVIDType type, bool saveArchive);

    std::uint64_t GetNextOrderID() { return _GetNextID(_QVIDType::Order, true); }
    std::uint64_t GetNextDeliveryOrderID() { return _GetNextID(_QVIDType::DeliveryOrder, true); }
    std::uint64_t GetNextInteractableID() { return _GetNextID(_QVIDType::InteractableObject, true); }
    std::uint64_t GetNextCustomerID() { return _GetNextID(_QVIDType::Customer, true); }
    std::uint64_t GetNextCustomerOrderID() { return _GetNextID(_QVIDType::CustomerOrder, true); }
    std::uint64_t GetNextCookingOrder() { return _GetNextID(_QVIDType::CookingOrder, true); }

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    engine::OrderedDictionary<_QVIDType, std::uint64_t> _nextID;
};

} // namespace game
