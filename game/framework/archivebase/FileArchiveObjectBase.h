#pragma once

#include "engine/core/Component.h"
#include "game/framework/archivebase/ArchiveScramble.h"
#include "game/framework/archivebase/BinaryReader.h"
#include "game/framework/archivebase/BinaryWriter.h"

#include <cstdint>
#include <string>

namespace game {

// The save-file protocol as a component of a scene object: the same steps as FileArchiveBase, but the path
// is given to every load and save instead of being remembered. No save class of the game derives from it.
class FileArchiveObjectBase : public engine::Component, public ArchiveScrambleKeys {
public:
    void Cleanup() { _OnClear(); }
    void Initialize() { _OnClear(); }
    void Uninitialize() { _OnClear(); }

    // Clears the object and reads the file; false when it is missing or does not load. A damaged file is
    // kept beside it, as the file base does, and the fields read before the damage keep their values.
    virtual bool Load(const std::string& strPath);
    // Reads from a reader the caller owns; clears the object when that fails.
    virtual bool Load(BinaryReader& r);
    // Replaces the file at `strPath`; when the object refuses to save, it is cleared and the file removed.
    virtual bool Save(const std::string& strPath);
    // Writes to a writer the caller owns; clears the object when that fails.
    virtual bool Save(BinaryWriter& w);

protected:
    virtual void _OnClear() {}
    virtual bool _OnLoad(BinaryReader& r) = 0;
    virtual bool _OnSave(BinaryWriter& w) = 0;
};

} // namespace game
