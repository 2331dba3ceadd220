#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/DescriptorElement.h"
#include "game/framework/archivebase/FileArchiveBase.h"

namespace game {

// The order-app expansion packs owned in this city. A pack is owned when its type is a key; nothing removes
// one.
class ArchiveCityDataExpansionPack : public FileArchiveBase {
public:
    using QVOrderAppServiceType = DescriptorElement::QVOrderAppServiceType;
    using PackTable = engine::OrderedDictionary<QVOrderAppServiceType, std::int32_t>;

    static constexpr std::int32_t Signature = 0x000200BF;

    bool IsExpansionPackPurchased(QVOrderAppServiceType type) const { return _retainedPack.contains(type); }
    // Buying an owned pack again changes nothing but the save.
    void PurchaseExpansionPack(QVOrderAppServiceType type, bool updateArchive);
    PackTable& GetAllHiredStaff() { return _retainedPack; }

protected:
    void _OnClear() override { _retainedPack.clear(); }
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    PackTable _retainedPack;
};

} // namespace game
