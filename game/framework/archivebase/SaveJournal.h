#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

// The record of one booking's save files, written whole before any of them, so a kill between two of the
// files can be finished at the next start. Its entries name files of the save folder only: the journal lies
// in that folder, and a name from it never picks a path anywhere else.
//
// Layout (little-endian): the 8 bytes "VXJOURNL", uint32 version (1), uint32 entry count, then per entry
// uint32 name length, the name's bytes, uint32 byte count, the bytes; last, uint64 FNV-1a over all before it.
class SaveJournal {
public:
    struct Entry {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };

    static constexpr const char* FileName = "vexdata_journal";

    // A name the journal may carry: a save file of the game's own directly in the save folder.
    static bool IsJournalName(const std::string& name);

    static std::vector<std::uint8_t> Encode(const std::vector<Entry>& entries);
    // Nothing when the bytes are cut short, altered, foreign or name any file the journal may not carry.
    static std::optional<std::vector<Entry>> Decode(std::span<const std::uint8_t> bytes);

    // Writes the journal into `folder`, then each entry's file, then removes the journal. Returns false when
    // a write failed; a journal kept for the next start may still finish the booking then.
    static bool Commit(const std::string& folder, const std::vector<Entry>& entries);

    // At start, before any save file is loaded: a journal left in `folder` by a cut booking is written out
    // and removed; a damaged or foreign one is kept aside under the damaged-file suffix and ignored.
    static void ReplayIn(const std::string& folder);
};

} // namespace game
