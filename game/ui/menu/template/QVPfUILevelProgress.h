#pragma once

#include "game/ui/menu/template/QVPfUILevelProgressItem.h"

#include <vector>

namespace game {

// A strip of level steps: a begin step, middle steps and an end step, each passed or not.
class QVPfUILevelProgress : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUILevelProgress>& fields) {
        using T = QVPfUILevelProgress;
        fields.field("_pivot", &T::_pivot)
            .field("_levelProgressItems", &T::_levelProgressItems)
            .field("_levelProgressBegin", &T::_levelProgressBegin)
            .field("_levelProgressEnd", &T::_levelProgressEnd);
    }

    void awake() override;

    void Reset();
    void ShowProgress(bool bShow) {
        if (gameObject().activeSelf() != bShow) gameObject().setActive(bShow);
    }
    // The count includes the begin and end steps.
    void SetProgressCount(int count);
    void SetPassedCount(int cnt);
    void SetIconForBegin(std::shared_ptr<const engine::Sprite> sprite) {
        if (_levelProgressBegin) _levelProgressBegin->SetIcon(std::move(sprite));
    }
    void SetIconForEnd(std::shared_ptr<const engine::Sprite> sprite) {
        if (_levelProgressEnd) _levelProgressEnd->SetIcon(std::move(sprite));
    }

private:
    engine::Ref<engine::RectTransform> _pivot;
    std::vector<engine::Ref<QVPfUILevelProgressItem>> _levelProgressItems;
    engine::Ref<QVPfUILevelProgressItem> _levelProgressBegin;
    engine::Ref<QVPfUILevelProgressItem> _levelProgressEnd;
};

} // namespace game
