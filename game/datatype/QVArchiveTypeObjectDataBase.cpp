/*
 * Reads and writes the part of the record that placed objects share. Derived classes call these
 * first and then handle their own fields, so a field added here shifts everything that follows it.
 */
#include "game/datatype/QVArchiveTypeObjectDataBase.h"

namespace game {

bool QVArchiveTypeObjectDataBase::OnLoad(BinaryReader& r) {
    r.store(ID, r.readUInt64());
    r.store(SelfType, r.readEnum<QVInteractableType::QVType>());
    r.store(RotationType, r.readEnum<QVInteractableType::QVRotationType>());
    // The placement sits between the rotation type and the reserved words, in both directions.
    _transformValue.OnLoad(r);
    r.store(Reserved1, r.readInt32());
    r.store(Reserved2, r.readInt32());
    r.store(Reserved3, r.readInt32());
    return r.ok();
}

bool QVArchiveTypeObjectDataBase::OnSave(BinaryWriter& w) {
    w.writeUInt64(ID);
    w.writeEnum(SelfType);
    w.writeEnum(RotationType);
    _transformValue.OnSave(w);
    w.writeInt32(Reserved1);
    w.writeInt32(Reserved2);
    w.writeInt32(Reserved3);
    return true;
}

} // namespace game
