/*
 * Holds a replaceable description for a pooled waiting marker and clears it when the marker is
 * cleaned up.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Text.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <string>

namespace game {

// The pooled waiting marker (pool item 40114): a spinner with a text below it.
class QVPfUIPendingCircle : public QVObjectPoolItemBase {
public:
    static void describe(engine::FieldList<QVPfUIPendingCircle>& fields) {
        fields.inherit<QVObjectPoolItemBase>().field("_textDescription",
                                                     &QVPfUIPendingCircle::_textDescription);
    }

    void SetDescription(const std::string& str) {
        if (_textDescription) _textDescription->setText(str);
    }
    void StartPendingCirlce() {}

    void InitializeObjectPool() override {}
    // Emptied here so that the next user of the pooled marker doesn't show the previous text
    // before setting its own.
    void CleanupObjectPool() override { SetDescription(""); }

private:
    engine::Ref<engine::Text> _textDescription;
};

} // namespace game
