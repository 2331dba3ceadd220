#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <string>

namespace game {

// How often each tutorial hint was shown.
class ArchiveTutorial : public FileArchiveBase {
public:
    static constexpr std::int32_t Signature = 0x3210EF21;

    int GetTutorialLevelShownCount(int realLevelIndex) const;
    int GetTutorialShowCountForTutorialID(int realLevelIndex, std::int32_t id) const;
    int GetTutorialShowCountForTutorialID(std::int32_t id) const;
    // Each adds `count` to the stored count (or stores it) and saves when asked.
    void AddTutorialLevelShownCount(int realLevelIndex, int count, bool updateArchive);
    void AddTutorialShowCountForTutorialID(int realLevelIndex, std::int32_t id, int newCount,
                                           bool updateArchive);
    void AddTutorialShowCountForTutorialID(std::int32_t id, int newCount, bool updateArchive);

    // "a-b" in decimal.
    static std::string _ToKeyForTwoInt(int a, int b);

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    engine::OrderedDictionary<std::int32_t, std::int32_t> _tutorialLevelShownCount;
    engine::OrderedDictionary<std::string, std::int32_t> _tutorialCTAShownCount;
    // Keyed by the tutorial identifier.
    engine::OrderedDictionary<std::int32_t, std::int32_t> _tutorialIDShownCount;
};

} // namespace game
