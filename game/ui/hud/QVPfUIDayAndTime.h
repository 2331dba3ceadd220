#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/ui/hud/HudPanelSlide.h"

#include <string>

namespace game {

class QVPfUIProgressBarEx;

// The HUD's day number, store clock and store level with its experience bar and the pop of gained
// experience. It refreshes the day and clock every 0.1 s from its start.
class QVPfUIDayAndTime : public ComponentProperty, public IQVPfUIDayAndTime {
public:
    static void describe(engine::FieldList<QVPfUIDayAndTime>& fields);

    void StoreLevel_Refresh(bool showEffect, float additionalExp) override;
    void StoreLevel_SetFull(bool showEffect, float additionalExp) override;
    void RefreshDayAndTime();
    void _ShowUI(bool withEffect) { _slide.Show(*this, withEffect); }
    void _HideUI(bool withEffect, bool forceHide) { _slide.Hide(*this, withEffect, forceHide); }

    // "DAY 03"; the clock in twelve-hour form where 12 to 23 read 00 to 11, and its "AM"/"PM".
    static std::string DayText(int day);
    static std::string TimeText(double secondsSinceMidnight);
    static std::string AmPmText(double secondsSinceMidnight);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override;

private:
    engine::Routine _RunLoop();
    void _ShowAdditionalExp(float exp);
    void _KillPopTweens();

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::Text> _textDay;
    engine::Ref<engine::Text> _textTime;
    engine::Ref<engine::Text> _textTimeAmPm;
    engine::Ref<engine::Text> _textCafeLevel;
    engine::Ref<engine::Text> _textAdditionalXP;
    engine::Ref<QVPfUIProgressBarEx> _progressCafeLevel;
    HudPanelSlide _slide;
    engine::RoutineHandle _coroutineRunLoop;
    bool _started = false;
};

} // namespace game
