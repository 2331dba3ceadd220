#include "game/framework/archivebase/SaveTransaction.h"

#include "engine/platform/Files.h"
#include "game/framework/archivebase/SaveJournal.h"
#include "game/framework/base/PerRun.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace game {

namespace {

// The booking open in this run: how deep its scopes nest, the folder its files share, the files held.
struct OpenBooking {
    int depth = 0;
    std::string folder;
    std::vector<SaveJournal::Entry> held;
};

OpenBooking& booking() {
    return PerRun<OpenBooking>();
}

std::string folderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

std::string nameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// A file the journal can carry: a save file of the game's directly in the booking's folder. Anything else
// is written at once, as it would be outside a booking.
bool canHold(const OpenBooking& open, const std::string& path) {
    if (!SaveJournal::IsJournalName(nameOf(path))) return false;
    return open.held.empty() || folderOf(path) == open.folder;
}

std::vector<SaveJournal::Entry>::iterator heldEntry(OpenBooking& open, const std::string& name) {
    return std::find_if(open.held.begin(), open.held.end(),
                        [&name](const SaveJournal::Entry& entry) { return entry.name == name; });
}

void commit(OpenBooking& open) {
    std::vector<SaveJournal::Entry> held = std::move(open.held);
    open.held.clear();
    if (held.empty()) return;
    // One file is already replaced in one step; a journal would only repeat it.
    if (held.size() == 1) {
        engine::Files::writeAllBytesAtomic(engine::Files::join(open.folder, held.front().name),
                                           held.front().bytes);
        return;
    }
    SaveJournal::Commit(open.folder, held);
}

} // namespace

SaveTransaction::SaveTransaction() {
    ++booking().depth;
}

SaveTransaction::~SaveTransaction() {
    OpenBooking& open = booking();
    if (--open.depth == 0) commit(open);
}

bool SaveTransaction::IsOpen() {
    return booking().depth > 0;
}

bool SaveTransaction::Write(const std::string& path, std::span<const std::uint8_t> bytes) {
    OpenBooking& open = booking();
    if (open.depth == 0 || !canHold(open, path)) return engine::Files::writeAllBytesAtomic(path, bytes);
    if (open.held.empty()) open.folder = folderOf(path);
    const std::string name = nameOf(path);
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    if (auto entry = heldEntry(open, name); entry != open.held.end())
        entry->bytes = std::move(copy);
    else
        open.held.push_back({name, std::move(copy)});
    return true;
}

bool SaveTransaction::Remove(const std::string& path) {
    OpenBooking& open = booking();
    if (open.depth > 0 && folderOf(path) == open.folder)
        if (auto entry = heldEntry(open, nameOf(path)); entry != open.held.end()) open.held.erase(entry);
    return engine::Files::remove(path);
}

} // namespace game
