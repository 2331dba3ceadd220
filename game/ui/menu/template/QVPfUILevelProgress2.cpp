/*
 * Numbers the items upwards from the current level and picks the frame of each from a map of
 * difficulties. With currentLevel 7, item 2 gets level 9 and the difficulty stored under 9.
 */
#include "game/ui/menu/template/QVPfUILevelProgress2.h"

namespace game {

void QVPfUILevelProgress2::SetLevelNumber(int currentLevel, const LevelDifficultyMap& levelDifficulty) {
    using Difficulty = DescriptorElement::QVLevelDifficulty;
    for (std::size_t i = 0; i < _levelProgressItems.size(); ++i) {
        QVPfUILevelProgress2Item* item = _levelProgressItems[i].get();
        // An empty slot keeps its place in the numbering, so the items after it do not shift.
        if (!item) continue;
        const int level = currentLevel + static_cast<int>(i);
        item->SetLevelNumber(level);
        const auto found = levelDifficulty.find(level);
        const Difficulty difficulty = found == levelDifficulty.end() ? Difficulty::Unknown : found->second;
        // The normal case is set explicitly too, so an item that showed a hard frame for an
        // earlier level loses it.
        if (difficulty == Difficulty::Hard)
            item->SetDifficultyHard();
        else if (difficulty == Difficulty::VeryHard)
            item->SetDifficultyVeryHard();
        else
            item->SetDifficultyNormal();
    }
}

} // namespace game
