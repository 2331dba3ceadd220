/*
 * Keeps one queue of cooking records per machine: new ones go to the back, and the completion
 * check and the removal look only at the front. Those two are separate calls, and removing does
 * not test for completion, so a caller that wants only finished ingredients must ask first. A
 * machine whose queue runs empty keeps its entry.
 */
#include "game/archive/ArchiveCityDataCookingIngredient.h"

#include "game/archive/ArchiveFields.h"
#include "game/framework/archivebase/ArchiveClock.h"

namespace game {

namespace {

// One record takes 40 bytes: type, amount, 8-byte start time, duration and five reserved words.
constexpr std::size_t kRecordBytes = 4 + 4 + 8 + 4 + 20;

} // namespace

// The start time comes from the same clock that IsFirstCookingIngredientComplete compares with.
// The machine's queue is created with its first record.
bool ArchiveCityDataCookingIngredient::AddCookingIngredient(std::uint64_t machineID, QVType ingredientType,
                                                            int amount, bool updateArchive) {
    if (ingredientType == QVType::None || machineID == 0) return false;
    _QVCookingIngredientData data;
    data.IngredientType = ingredientType;
    data.Amount = amount;
    data.CookingStartTime = ArchiveClock::UtcNow();
    _cookingIngredients[machineID].push_back(data);
    if (updateArchive) Save();
    return true;
}

// An unknown machine and an emptied queue both give 0.
int ArchiveCityDataCookingIngredient::GetCookingIngredientArrayCount(std::uint64_t machineID) const {
    const auto* list = _cookingIngredients.find(machineID);
    return list ? static_cast<int>(list->size()) : 0;
}

// Compares the elapsed seconds with the record's own duration, the exact moment included: for a
// duration of 30, 29 seconds gives false and 30 gives true. Without a record the answer is false.
bool ArchiveCityDataCookingIngredient::IsFirstCookingIngredientComplete(std::uint64_t machineID) const {
    const auto* list = _cookingIngredients.find(machineID);
    if (!list || list->empty()) return false;
    const auto& first = list->front();
    return ArchiveClock::UtcNow().secondsSince(first.CookingStartTime) >= first.CookingDuration;
}

bool ArchiveCityDataCookingIngredient::RemoveFirstCookingIngredient(std::uint64_t machineID,
                                                                    bool updateArchive) {
    auto* list = _cookingIngredients.find(machineID);
    if (!list || list->empty()) return false;
    // Erasing at the front moves the later records up, so the next one becomes first with its
    // start time unchanged.
    list->erase(list->begin());
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataCookingIngredient::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    const int machineCount = r.readCount(12);
    for (int m = 0; m < machineCount && r.ok(); ++m) {
        const std::uint64_t machineID = r.readUInt64();
        std::vector<_QVCookingIngredientData> list;
        const int count = r.readCount(kRecordBytes);
        // An entry whose key was read keeps the inner entries read whole.
        if (!r.ok()) break;
        for (int i = 0; i < count && r.ok(); ++i) {
            _QVCookingIngredientData data;
            r.store(data.IngredientType, r.readEnum<QVType>());
            r.store(data.Amount, r.readInt32());
            r.store(data.CookingStartTime, r.readDateTime());
            r.store(data.CookingDuration, r.readFloat());
            r.store(data._reserved1, r.readInt32());
            r.store(data._reserved2, r.readInt32());
            r.store(data._reserved3, r.readInt32());
            r.store(data._reserved4, r.readInt32());
            r.store(data._reserved5, r.readInt32());
            // Checked before push_back so that a half-read record never enters the queue.
            if (!r.ok()) break;
            list.push_back(data);
        }
        _cookingIngredients.set(machineID, std::move(list));
    }
    return true;
}

bool ArchiveCityDataCookingIngredient::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeCount(_cookingIngredients.size());
    for (const auto& [machineID, list] : _cookingIngredients) {
        w.writeUInt64(machineID);
        w.writeCount(list.size());
        for (const auto& data : list) {
            w.writeEnum(data.IngredientType);
            w.writeInt32(data.Amount);
            w.writeDateTime(data.CookingStartTime);
            w.writeFloat(data.CookingDuration);
            // The reserved words are written from the record, so values that were loaded survive a
            // save.
            for (std::int32_t word :
                 {data._reserved1, data._reserved2, data._reserved3, data._reserved4, data._reserved5})
                w.writeInt32(word);
        }
    }
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
