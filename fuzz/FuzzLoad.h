#pragma once

#include "game/framework/archivebase/BinaryReader.h"
#include "game/framework/archivebase/BinaryWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

// Whether saving what was loaded gives the same bytes again. A saved rotation is read as a quaternion from
// Euler degrees and written back as degrees, which is the same rotation but not always the same floats:
// files and records holding placements opt out, and then only the layout (the size) must repeat.
template <typename T> inline constexpr bool FuzzSavesExactly = true;

// A broken round trip is a finding: report it and stop, so the fuzzer keeps the input.
inline void FuzzCheck(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "round trip broken: %s\n", what);
    std::abort();
}

// Feeds arbitrary bytes to a save file's loader, then saves what was read: neither may crash, read past the
// end or allocate without bound. What was saved must load again whole and save to the same bytes.
template <typename Archive> int FuzzArchiveLoad(const std::uint8_t* data, std::size_t size) {
    game::BinaryReader reader(std::span<const std::uint8_t>(data, size));
    Archive archive;
    archive.Load(reader);
    game::BinaryWriter first;
    archive.Save(first);

    game::BinaryReader again(first.bytes());
    Archive reloaded;
    FuzzCheck(reloaded.Load(again), "a saved file does not load");
    game::BinaryWriter second;
    reloaded.Save(second);
    if constexpr (FuzzSavesExactly<Archive>)
        FuzzCheck(second.bytes() == first.bytes(), "a reloaded file saves different bytes");
    else
        FuzzCheck(second.bytes().size() == first.bytes().size(), "a reloaded file saves another layout");
    return 0;
}

// The same for a record nested in a file.
template <typename Record> int FuzzRecordLoad(const std::uint8_t* data, std::size_t size) {
    game::BinaryReader reader(std::span<const std::uint8_t>(data, size));
    Record record;
    record.OnLoad(reader);
    game::BinaryWriter first;
    record.OnSave(first);

    game::BinaryReader again(first.bytes());
    Record reloaded;
    FuzzCheck(reloaded.OnLoad(again) && again.ok(), "a saved record does not load");
    game::BinaryWriter second;
    reloaded.OnSave(second);
    if constexpr (FuzzSavesExactly<Record>)
        FuzzCheck(second.bytes() == first.bytes(), "a reloaded record saves different bytes");
    else
        FuzzCheck(second.bytes().size() == first.bytes().size(), "a reloaded record saves another layout");
    return 0;
}
