/*
 * Keeps the current character, a table of unlocked ones and a table of levels, where a level above
 * zero makes a character count as owned. Changes stay in memory, because none of these methods
 * calls Save, and loading and saving must keep one field order.
 */
#include "game/archive/ArchiveCharacters.h"

#include "game/archive/ArchiveFields.h"

namespace game {

// No entry gives level 2, and level 3 becomes 4.
void ArchiveCharacters::UpgradeCharacterLevel(QVCharacterType type) {
    // A character without an entry counts as level 1.
    _retainedCharacter.set(type, (_retainedCharacter.contains(type) ? GetCharacterLevel(type) : 1) + 1);
}

// Changes an existing entry only; a character without one is not added.
void ArchiveCharacters::SetCharacterLevel(QVCharacterType type, int level) {
    if (std::int32_t* stored = _retainedCharacter.find(type)) *stored = level;
}

int ArchiveCharacters::GetCharacterLevel(QVCharacterType type) const {
    return ArchiveFields::CountOf(_retainedCharacter, type);
}

void ArchiveCharacters::_OnClear() {
    CurrentPlayerCharacterType = QVCharacterType::PlayerCharacter1;
    _unlockedCharacter.clear();
    _retainedCharacter.clear();
}

bool ArchiveCharacters::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    r.store(CurrentPlayerCharacterType, r.readEnum<QVCharacterType>());
    ArchiveFields::ReadFlagTable(r, _unlockedCharacter);
    ArchiveFields::ReadIntTable(r, _retainedCharacter);
    return true;
}

bool ArchiveCharacters::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeEnum(CurrentPlayerCharacterType);
    ArchiveFields::WriteFlagTable(w, _unlockedCharacter);
    ArchiveFields::WriteIntTable(w, _retainedCharacter);
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
