#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/archivebase/FileArchiveBase.h"

namespace game {

// The money lying in the tip box of each counter.
class ArchiveCityDataTipBox : public FileArchiveBase {
public:
    using QVType = QVInteractableType::QVType;

    // The same value as the staff part's; the file names keep the two apart.
    static constexpr std::int32_t Signature = 0x000200A1;

    struct _QVCashierDeskTipInfoData {
        std::int32_t TipBoxLevel = 1;
        float TipAmount = 0.0f;
        std::int32_t LastFreeCollectDay = -1;
        float LastFreeCollectedSeconds = 0.0f;
        std::int32_t _reserved1 = 0;
        std::int32_t _reserved2 = 0;
        std::int32_t _reserved3 = 0;
        std::int32_t _reserved4 = 0;
        std::int32_t _reserved5 = 0;
    };

    float GetTip(QVType cashierDeskType) const;
    int GetTipBoxLevel(QVType cashierDeskType) const;
    void AddTip(QVType cashierDeskType, float tip, bool updateArchive);
    // Nothing for a counter without a record.
    void ResetTipAsCollected(QVType cashierDeskType, bool updateCollectedDayAndTime, int collectedDay,
                             float collectedSeconds, bool updateArchive);

protected:
    void _OnClear() override { _tipBoxData.clear(); }
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    engine::OrderedDictionary<QVType, _QVCashierDeskTipInfoData> _tipBoxData;
};

} // namespace game
