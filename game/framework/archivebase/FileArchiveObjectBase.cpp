/*
 * Gives scene components the load and save steps of a save file, with derived hooks handling the
 * fields and the caller naming the path on each call. Writes go through SaveTransaction, so they
 * join an open booking, while reads come straight from the disk.
 */
#include "game/framework/archivebase/FileArchiveObjectBase.h"

#include "engine/platform/Files.h"
#include "game/framework/archivebase/FileArchiveBase.h"
#include "game/framework/archivebase/SaveTransaction.h"

namespace game {

bool FileArchiveObjectBase::Load(const std::string& strPath) {
    _OnClear();
    if (!engine::Files::exists(strPath)) return false;
    const auto bytes = engine::Files::readAllBytes(strPath);
    if (!bytes) return false;
    BinaryReader reader(*bytes);
    // Both conditions count: _OnLoad may accept the content while the reader reports a failed
    // read.
    const bool loaded = _OnLoad(reader) && reader.ok();
    if (!loaded) engine::Files::writeAllBytesAtomic(FileArchiveBase::FreeDamagedPath(strPath), *bytes);
    return loaded;
}

bool FileArchiveObjectBase::Load(BinaryReader& r) {
    const bool loaded = _OnLoad(r) && r.ok();
    if (!loaded) _OnClear();
    return loaded;
}

bool FileArchiveObjectBase::Save(const std::string& strPath) {
    BinaryWriter writer;
    if (!_OnSave(writer)) {
        _OnClear();
        SaveTransaction::Remove(strPath);
        return false;
    }
    return SaveTransaction::Write(strPath, writer.bytes());
}

bool FileArchiveObjectBase::Save(BinaryWriter& w) {
    const bool saved = _OnSave(w);
    if (!saved) _OnClear();
    return saved;
}

} // namespace game
