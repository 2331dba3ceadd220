#include "game/datatype/QVArchiveTypeObjectDataBase.h"

namespace game {

bool QVArchiveTypeObjectDataBase::OnLoad(BinaryReader& r) {
    ID = r.readUInt64();
    SelfType = r.readEnum<QVInteractableType::QVType>();
    RotationType = r.readEnum<QVInteractableType::QVRotationType>();
    _transformValue.OnLoad(r);
    Reserved1 = r.readInt32();
    Reserved2 = r.readInt32();
    Reserved3 = r.readInt32();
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
