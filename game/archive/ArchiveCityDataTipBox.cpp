/*
 * Keeps one tip record per counter type in an ordered table and moves that table to and from its
 * part file. The getters and the reset only look a record up; during play it is adding a tip that
 * creates one. A mutator changes memory first and writes the file only when its caller asks, so
 * several changes can share one save. The entries carry no field tags, so _OnLoad and _OnSave must
 * keep the same order.
 */
#include "game/archive/ArchiveCityDataTipBox.h"

#include "game/archive/ArchiveFields.h"

namespace game {

namespace {

// Type key 4, then level, amount, day and seconds 16, then five reserved words 20: 40 bytes, to be
// changed together with the fields read below.
constexpr std::size_t kEntryBytes = 4 + 16 + 20;

} // namespace

float ArchiveCityDataTipBox::GetTip(QVType cashierDeskType) const {
    const auto* data = _tipBoxData.find(cashierDeskType);
    return data ? data->TipAmount : 0.0f;
}

int ArchiveCityDataTipBox::GetTipBoxLevel(QVType cashierDeskType) const {
    const auto* data = _tipBoxData.find(cashierDeskType);
    return data ? data->TipBoxLevel : 1;
}

void ArchiveCityDataTipBox::AddTip(QVType cashierDeskType, float tip, bool updateArchive) {
    // Indexing creates a missing record with its defaults, level 1 and collect day -1, before the
    // tip is added.
    _tipBoxData[cashierDeskType].TipAmount += tip;
    if (updateArchive) Save();
}

void ArchiveCityDataTipBox::ResetTipAsCollected(QVType cashierDeskType, bool updateCollectedDayAndTime,
                                                int collectedDay, float collectedSeconds,
                                                bool updateArchive) {
    auto* data = _tipBoxData.find(cashierDeskType);
    if (!data) return;
    // Only the amount is cleared; the record stays, so the box level survives a collection.
    data->TipAmount = 0.0f;
    if (updateCollectedDayAndTime) {
        data->LastFreeCollectDay = collectedDay;
        data->LastFreeCollectedSeconds = collectedSeconds;
    }
    if (updateArchive) Save();
}

bool ArchiveCityDataTipBox::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    const int count = r.readCount(kEntryBytes);
    for (int i = 0; i < count && r.ok(); ++i) {
        const auto type = r.readEnum<QVType>();
        _QVCashierDeskTipInfoData data;
        r.store(data.TipBoxLevel, r.readInt32());
        r.store(data.TipAmount, r.readFloat());
        r.store(data.LastFreeCollectDay, r.readInt32());
        r.store(data.LastFreeCollectedSeconds, r.readFloat());
        r.store(data._reserved1, r.readInt32());
        r.store(data._reserved2, r.readInt32());
        r.store(data._reserved3, r.readInt32());
        r.store(data._reserved4, r.readInt32());
        r.store(data._reserved5, r.readInt32());
        // An entry cut short is dropped, yet those before it stay and the load still succeeds.
        if (!r.ok()) break;
        _tipBoxData.set(type, data);
    }
    return true;
}

bool ArchiveCityDataTipBox::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeCount(_tipBoxData.size());
    for (const auto& [type, data] : _tipBoxData) {
        w.writeEnum(type);
        w.writeInt32(data.TipBoxLevel);
        w.writeFloat(data.TipAmount);
        w.writeInt32(data.LastFreeCollectDay);
        w.writeFloat(data.LastFreeCollectedSeconds);
        for (std::int32_t word :
             {data._reserved1, data._reserved2, data._reserved3, data._reserved4, data._reserved5})
            w.writeInt32(word);
    }
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
