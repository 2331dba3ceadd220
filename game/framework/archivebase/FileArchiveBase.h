#pragma once

#include "game/framework/archivebase/BinaryReader.h"
#include "game/framework/archivebase/BinaryWriter.h"

#include <string>

namespace game {

// The base of every save file: one object, one binary file. The base owns the file protocol (remember the
// path, clear, read the whole file, replace it atomically on save, react to damage); derived classes only
// clear, read and write their own fields.
class FileArchiveBase {
public:
    // A file that exists but fails to load is kept beside it under this suffix before anything overwrites it.
    static constexpr const char* DamagedSuffix = ".damaged";

    virtual ~FileArchiveBase() = default;

    virtual void Cleanup() { _OnClear(); }
    virtual void Initialize() { _OnClear(); }
    virtual void Uninitialize() { _OnClear(); }

    // Remembers the path (so a later Save() creates the file there), clears the object and reads the file.
    // On any failure the object is left at its cleared values.
    virtual bool Load(const std::string& strPath);
    // Reads from a reader the caller owns; clears the object when that fails.
    virtual bool Load(BinaryReader& r);
    // Replaces the file at the remembered path; false (and no file) when the object was never loaded.
    virtual bool Save();
    virtual bool Save(BinaryWriter& w);

    const std::string& GetFilePath() const { return _filePath; }

    // The persistent data folder that save files live in; the host sets it at start-up.
    static void SetArchiveFolder(std::string folder);
    static const std::string& GetArchiveFolder();
    // The full path of a save file name inside the archive folder.
    static std::string PathInArchiveFolder(const std::string& fileName);

protected:
    virtual void _OnClear() {}
    virtual bool _OnLoad(BinaryReader& r) = 0;
    virtual bool _OnSave(BinaryWriter& w) = 0;

    std::string _filePath;

private:
    void _KeepDamagedFile(std::span<const std::uint8_t> bytes) const;
};

} // namespace game
