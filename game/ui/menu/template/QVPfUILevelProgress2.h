#pragma once

#include "game/datatype/DescriptorElement.h"
#include "game/ui/menu/template/QVPfUILevelProgress2Item.h"

#include <map>
#include <vector>

namespace game {

// A strip of consecutive level numbers with hard and very-hard frames.
class QVPfUILevelProgress2 : public engine::Component {
public:
    using LevelDifficultyMap = std::map<int, DescriptorElement::QVLevelDifficulty>;

    static void describe(engine::FieldList<QVPfUILevelProgress2>& fields) {
        fields.field("_pivot", &QVPfUILevelProgress2::_pivot)
            .field("_levelProgressItems", &QVPfUILevelProgress2::_levelProgressItems);
    }

    int GetProgressCount() const { return static_cast<int>(_levelProgressItems.size()); }
    // Item i shows currentLevel + i; a level missing from the map shows neither frame.
    void SetLevelNumber(int currentLevel, const LevelDifficultyMap& levelDifficulty);

private:
    engine::Ref<engine::RectTransform> _pivot;
    std::vector<engine::Ref<QVPfUILevelProgress2Item>> _levelProgressItems;
};

} // namespace game
