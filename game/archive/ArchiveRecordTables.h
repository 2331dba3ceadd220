#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/QVTransformValue.h"
#include "game/framework/archivebase/BinaryReader.h"
#include "game/framework/archivebase/BinaryWriter.h"

#include <cstdint>
#include <memory>

namespace game {

// The tables of placed-object records that several city parts keep: object ID to a shared record, written
// as a count, then each key followed by the record in its own layout.
class ArchiveRecordTables {
public:
    template <typename Record>
    using Table = engine::OrderedDictionary<std::uint64_t, std::shared_ptr<Record>>;

    // Each record is made fresh and stored under the key read from the file; a repeated key keeps the later
    // record. `minRecordBytes` bounds the count against what remains.
    template <typename Record>
    static void Read(BinaryReader& r, Table<Record>& table, std::size_t minRecordBytes) {
        const int count = r.readCount(8 + minRecordBytes);
        for (int i = 0; i < count && r.ok(); ++i) {
            const std::uint64_t key = r.readUInt64();
            auto record = std::make_shared<Record>();
            record->OnLoad(r);
            if (!r.ok()) break;
            table.set(key, std::move(record));
        }
    }

    // A null record is written as a fresh one, so the count always matches what follows.
    template <typename Record> static void Write(BinaryWriter& w, const Table<Record>& table) {
        w.writeCount(table.size());
        for (const auto& [key, record] : table) {
            w.writeUInt64(key);
            if (record)
                record->OnSave(w);
            else
                Record{}.OnSave(w);
        }
    }

    // The record's placement; all zeros and false without a record.
    template <typename Record> static bool GetTransformValue(const Record* record, QVTransformValue& tv) {
        if (!record) {
            tv.OriginalPosition = glm::vec3(0.0f);
            tv.OriginalRotation = glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
            tv.OriginalScale = glm::vec3(0.0f);
            return false;
        }
        tv.OriginalPosition = record->GetPosition();
        tv.OriginalRotation = record->GetRotation();
        tv.OriginalScale = record->GetLocalScale();
        return true;
    }
    template <typename Record> static bool SetTransformValue(Record* record, const QVTransformValue& tv) {
        if (!record) return false;
        record->SetPosition(tv.OriginalPosition);
        record->SetRotation(tv.OriginalRotation);
        record->SetLocalScale(tv.OriginalScale);
        return true;
    }
};

} // namespace game
