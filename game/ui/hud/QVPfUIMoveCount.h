#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Text.h"
#include "game/framework/base/ComponentProperty.h"

#include <string>

namespace game {

// The HUD's moves-left counter: a title and the number of moves remaining.
class QVPfUIMoveCount : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVPfUIMoveCount>& fields) {
        fields.field("_textTitle", &QVPfUIMoveCount::_textTitle)
            .field("_textRemainedMoveCount", &QVPfUIMoveCount::_textRemainedMoveCount);
    }

    // Shows the moves left, never below 0.
    void SetMoveCount(int currentCount, int totalCount);
    void SetTitle(const std::string& title);
    void ShowMoveCountEffect();

    void onDestroy() override { _KillTweens(); }

private:
    void _KillTweens();

    engine::Ref<engine::Text> _textTitle;
    engine::Ref<engine::Text> _textRemainedMoveCount;
};

} // namespace game
