#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/config/Define.h"

namespace game {

// Staging: waking puts the whole run into advertising-video mode. Nothing clears the switch, so it holds
// across later scene loads.
class QVCreativeSettingController : public engine::Component {
public:
    static void describe(engine::FieldList<QVCreativeSettingController>& fields) {
        fields.field("_menuPlaying", &QVCreativeSettingController::_menuPlaying);
    }

    void awake() override { Define::SetDebugMakeCreatives(true); }

private:
    engine::Ref<engine::GameObject> _menuPlaying;
};

} // namespace game
