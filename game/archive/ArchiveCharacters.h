/*
 * Unlocking and owning are tracked in two separate tables: UnlockCharacter touches only the first,
 * while AddCharacter and UpgradeCharacterLevel create entries in the second, which
 * SetCharacterLevel can then change.
 */
#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/DescriptorElement.h"
#include "game/framework/archivebase/FileArchiveBase.h"

namespace game {

// Player characters: the one in use, the unlocked ones and the owned ones with their levels.
class ArchiveCharacters : public FileArchiveBase {
public:
    using QVCharacterType = DescriptorElement::QVCharacterType;
    using LevelTable = engine::OrderedDictionary<QVCharacterType, std::int32_t>;
    static constexpr std::int32_t Signature = 0x1010EFAC;

    void UnlockCharacter(QVCharacterType character) { _unlockedCharacter.add(character, true); }
    // Tests for an entry and ignores the stored flag, so an entry holding false counts too.
    bool IsCharacterUnlocked(QVCharacterType character) const {
        return _unlockedCharacter.contains(character);
    }
    void AddCharacter(QVCharacterType character, int level) { _retainedCharacter.add(character, level); }
    // Hands out the live table, so edits through the reference change what the next save writes.
    LevelTable& GetAllRetainedCharacters() { return _retainedCharacter; }
    // Ownership rests on the level: an entry at level 0 reads as not retained.
    bool IsCharacterRetained(QVCharacterType character) const { return GetCharacterLevel(character) > 0; }
    void UpgradeCharacterLevel(QVCharacterType type);
    void SetCharacterLevel(QVCharacterType type, int level);
    int GetCharacterLevel(QVCharacterType type) const;

    QVCharacterType CurrentPlayerCharacterType = QVCharacterType::PlayerCharacter1;

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    engine::OrderedDictionary<QVCharacterType, bool> _unlockedCharacter;
    LevelTable _retainedCharacter;
};

} // namespace game
