#pragma once

#include "game/framework/archivebase/ArchiveScramble.h"
#include "game/framework/archivebase/BinaryReader.h"
#include "game/framework/archivebase/BinaryWriter.h"

#include <cstdint>
#include <string>

namespace game {

// The base of every save file: one object, one binary file. The base owns the file protocol (remember the
// path, clear, read the whole file, replace it atomically on save, react to damage); derived classes only
// clear, read and write their own fields.
class FileArchiveBase : public ArchiveScrambleKeys {
public:
    // A file that exists but fails to load is kept beside it under this suffix before anything overwrites it;
    // later copies of the same file add ".1", ".2" and so on.
    static constexpr const char* DamagedSuffix = ".damaged";
    // The first name for a kept copy of `filePath` that no earlier copy uses.
    static std::string FreeDamagedPath(const std::string& filePath);

    virtual ~FileArchiveBase() = default;

    virtual void Cleanup() { _OnClear(); }
    virtual void Initialize() { _OnClear(); }
    virtual void Uninitialize() { _OnClear(); }

    // Remembers the path (so a later Save() creates the file there), clears the object and reads the file.
    // A wrong signature or version leaves the object cleared; a file that fails while its fields are read
    // leaves the fields read before the failure with the values read and the others cleared.
    virtual bool Load(const std::string& strPath);
    // Reads from a reader the caller owns; clears the object when that fails.
    virtual bool Load(BinaryReader& r);
    // Replaces the file at the remembered path; false (and no file) when the object was never loaded.
    virtual bool Save();
    virtual bool Save(BinaryWriter& w);

    const std::string& GetFilePath() const { return _filePath; }

protected:
    virtual void _OnClear() {}
    virtual bool _OnLoad(BinaryReader& r) = 0;
    virtual bool _OnSave(BinaryWriter& w) = 0;

    std::string _filePath;

private:
    void _KeepDamagedFile(std::span<const std::uint8_t> bytes) const;
};

} // namespace game
