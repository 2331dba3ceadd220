#pragma once

#include "engine/ui/Button.h"

namespace game {

// An engine button that keeps raising its click while a finger holds it, on the scaled game clock. The
// ordinary click on release still comes.
class QVContinuousButton : public engine::Button {
public:
    static void describe(engine::FieldList<QVContinuousButton>& fields) {
        fields.inherit<engine::Button>()
            .field("_enableContinuousMode", &QVContinuousButton::_enableContinuousMode)
            .field("_delay", &QVContinuousButton::_delay)
            .field("_interval", &QVContinuousButton::_interval);
    }

    bool EnableContinuousMode() const { return _enableContinuousMode; }
    void SetEnableContinuousMode(bool enable) { _enableContinuousMode = enable; }
    float Delay() const { return _delay; }
    void SetDelay(float delay) { _delay = delay; }
    float Interval() const { return _interval; }
    void SetInterval(float interval) { _interval = interval; }
    bool IsHeld() const { return _isHeld; }

    void ResetContinuousButtonWorking() { _isHeld = false; }

    void onEnable() override { _nextClickTime = 0.0; }
    void onDisable() override;
    void onPointerDown(engine::PointerEventData& event) override;
    void onPointerUp(engine::PointerEventData& event) override;
    void update() override;

private:
    double Now() const;

    bool _enableContinuousMode = false;
    float _delay = 0.3f;
    float _interval = 0.1f;
    bool _isHeld = false;
    double _nextClickTime = 0.0;
};

} // namespace game
