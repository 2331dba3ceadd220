#pragma once

#include "game/framework/archivebase/BinaryReader.h"
#include "game/framework/archivebase/BinaryWriter.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Feeds arbitrary bytes to a save file's loader, then saves what was read: neither may crash, read past the
// end or allocate without bound, and a file that loaded must save again.
template <typename Archive> int FuzzArchiveLoad(const std::uint8_t* data, std::size_t size) {
    game::BinaryReader reader(std::span<const std::uint8_t>(data, size));
    Archive archive;
    archive.Load(reader);
    game::BinaryWriter writer;
    archive.Save(writer);
    return 0;
}

// The same for a record nested in a file.
template <typename Record> int FuzzRecordLoad(const std::uint8_t* data, std::size_t size) {
    game::BinaryReader reader(std::span<const std::uint8_t>(data, size));
    Record record;
    record.OnLoad(reader);
    game::BinaryWriter writer;
    record.OnSave(writer);
    return 0;
}
