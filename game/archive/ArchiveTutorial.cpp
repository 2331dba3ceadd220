/*
 * Counts how often tutorials were shown, in three separate tables: by level, by level and tutorial
 * ID together, and by tutorial ID alone. Adding to one table leaves the others unchanged, so a
 * caller that needs several totals updates each one. Every add method can save at once or leave
 * the change in memory for a later save.
 */
#include "game/archive/ArchiveTutorial.h"

#include "game/archive/ArchiveFields.h"

namespace game {

std::string ArchiveTutorial::_ToKeyForTwoInt(int a, int b) {
    // The dash keeps pairs apart: 1 and 23 give "1-23", while 12 and 3 give "12-3". These keys are
    // written to the archive, so a new format would no longer match the counts already saved.
    return std::to_string(a) + "-" + std::to_string(b);
}

int ArchiveTutorial::GetTutorialLevelShownCount(int realLevelIndex) const {
    return ArchiveFields::CountOf(_tutorialLevelShownCount, realLevelIndex);
}

int ArchiveTutorial::GetTutorialShowCountForTutorialID(int realLevelIndex, std::int32_t id) const {
    // Must build the key with the level first, as the matching add method does; swapped arguments
    // would look up another entry.
    return ArchiveFields::CountOf(_tutorialCTAShownCount, _ToKeyForTwoInt(realLevelIndex, id));
}

int ArchiveTutorial::GetTutorialShowCountForTutorialID(std::int32_t id) const {
    return ArchiveFields::CountOf(_tutorialIDShownCount, id);
}

void ArchiveTutorial::AddTutorialLevelShownCount(int realLevelIndex, int count, bool updateArchive) {
    _tutorialLevelShownCount[realLevelIndex] += count;
    // Pass false for all but the last of several additions to write the archive once.
    if (updateArchive) Save();
}

void ArchiveTutorial::AddTutorialShowCountForTutorialID(int realLevelIndex, std::int32_t id, int newCount,
                                                        bool updateArchive) {
    // The number of arguments selects the overload: with a level the count goes here, without one
    // it goes to the table keyed by ID alone.
    _tutorialCTAShownCount[_ToKeyForTwoInt(realLevelIndex, id)] += newCount;
    if (updateArchive) Save();
}

void ArchiveTutorial::AddTutorialShowCountForTutorialID(std::int32_t id, int newCount, bool updateArchive) {
    _tutorialIDShownCount[id] += newCount;
    if (updateArchive) Save();
}

void ArchiveTutorial::_OnClear() {
    _tutorialLevelShownCount.clear();
    _tutorialCTAShownCount.clear();
    _tutorialIDShownCount.clear();
}

bool ArchiveTutorial::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    ArchiveFields::ReadIntTable(r, _tutorialLevelShownCount);
    // This table has text keys and needs the text helper, and it must stay second, as in _OnSave.
    ArchiveFields::ReadTextIntTable(r, _tutorialCTAShownCount);
    ArchiveFields::ReadIntTable(r, _tutorialIDShownCount);
    return true;
}

bool ArchiveTutorial::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    ArchiveFields::WriteIntTable(w, _tutorialLevelShownCount);
    ArchiveFields::WriteTextIntTable(w, _tutorialCTAShownCount);
    ArchiveFields::WriteIntTable(w, _tutorialIDShownCount);
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
