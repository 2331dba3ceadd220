/*
 * Runs the load and save protocol around the hooks that derived classes fill in. Loading by path
 * stores the path that Save() needs later, then passes the file's bytes to _OnLoad through a
 * reader. Saving gathers the whole content in memory before SaveTransaction sees it, so a refusal
 * by _OnSave leaves no half-written file.
 */
#include "game/framework/archivebase/FileArchiveBase.h"

#include "engine/platform/Files.h"
#include "game/framework/archivebase/SaveTransaction.h"
#include "game/framework/base/PerRun.h"

namespace game {

namespace {

template <class... Args> void logWarning(fmt::format_string<Args...> f, Args&&... args) {
    if (engine::Engine* e = engine::Engine::tryCurrent()) e->log().warning(f, std::forward<Args>(args)...);
}

} // namespace

bool FileArchiveBase::Load(const std::string& strPath) {
    _filePath = strPath;
    _OnClear();
    if (!engine::Files::exists(strPath)) return false;

    const auto bytes = engine::Files::readAllBytes(strPath);
    // An unreadable file yields no bytes to copy, so nothing is kept aside and the object stays
    // cleared.
    if (!bytes) {
        logWarning("save file {} cannot be read", strPath);
        return false;
    }
    BinaryReader reader(*bytes);
    const bool loaded = _OnLoad(reader) && reader.ok();
    // The fields read before a failure keep their values; the owner decides what to do with them. The
    // original bytes are kept before anything overwrites the file.
    if (!loaded) _KeepDamagedFile(*bytes);
    return loaded;
}

bool FileArchiveBase::Load(BinaryReader& r) {
    // Nothing is cleared beforehand here, so _OnLoad meets whatever values the object already
    // holds.
    const bool loaded = _OnLoad(r) && r.ok();
    if (!loaded) Uninitialize();
    return loaded;
}

bool FileArchiveBase::Save() {
    if (_filePath.empty()) return false;
    BinaryWriter writer;
    // A refusal is more than a skipped write: the object is cleared and its file on disk is
    // removed.
    if (!_OnSave(writer)) {
        Uninitialize();
        SaveTransaction::Remove(_filePath);
        return false;
    }
    // While a booking is open, true can mean that the bytes are held in memory, not yet on disk.
    if (!SaveTransaction::Write(_filePath, writer.bytes())) {
        logWarning("save file {} cannot be written", _filePath);
        return false;
    }
    return true;
}

bool FileArchiveBase::Save(BinaryWriter& w) {
    const bool saved = _OnSave(w);
    if (!saved) Uninitialize();
    return saved;
}

std::string FileArchiveBase::FreeDamagedPath(const std::string& filePath) {
    std::string kept = filePath + DamagedSuffix;
    for (int n = 1; engine::Files::exists(kept); ++n)
        kept = filePath + DamagedSuffix + "." + std::to_string(n);
    return kept;
}

void FileArchiveBase::_KeepDamagedFile(std::span<const std::uint8_t> bytes) const {
    // An earlier copy is never overwritten: a second damage is kept beside the first.
    const std::string kept = FreeDamagedPath(_filePath);
    if (engine::Files::writeAllBytesAtomic(kept, bytes))
        logWarning("save file {} is damaged or foreign; kept as {}", _filePath, kept);
    else
        logWarning("save file {} is damaged or foreign and could not be kept", _filePath);
}

} // namespace game
