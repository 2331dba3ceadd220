#pragma once

#include "engine/data/FieldList.h"
#include "engine/platform/Haptics.h"
#include "game/managers/ManagerModule.h"

namespace game {

// Vibration with the light, medium and heavy presets, once or as a pulse repeated at a period. Every pulse
// obeys the player's vibration option, read at each pulse; periods run on game time.
class HapticManager : public ManagerModule {
public:
    static constexpr float DefaultLightPeriod = 0.3f;
    static constexpr float DefaultMediumPeriod = 0.5f;
    static constexpr float DefaultHeavyPeriod = 0.5f;
    static constexpr float ShortPulseInterval = 0.07f;

    static void describe(engine::FieldList<HapticManager>& fields) {
        fields.field("_lightHapticPeriod", &HapticManager::_lightHapticPeriod)
            .field("_mediumHapticPeriod", &HapticManager::_mediumHapticPeriod)
            .field("_heavyHapticPeriod", &HapticManager::_heavyHapticPeriod);
    }

    void Initialize() override { _status = ManagerStatus::Started; }
    void update() override;

    void HapticsLightImpact() { _Play(engine::HapticImpact::Light); }
    void HapticsMediumImpact() { _Play(engine::HapticImpact::Medium); }
    void HapticsHeavyImpact() { _Play(engine::HapticImpact::Heavy); }
    void HapticLightImpact() { HapticsLightImpact(); }
    void HapticMediumImpact() { HapticsMediumImpact(); }
    void HapticHeavyImpact() { HapticsHeavyImpact(); }
    // A light pulse, at most one per 0.07 s of game time; the time is recorded even with vibration off.
    void PlayShort();

    void HapticsButtonClick() { HapticsLightImpact(); }
    void HapticsLevelSuccess() { HapticsLightImpact(); }
    void HapticsLevelFail() { HapticsHeavyImpact(); }
    void HapticsJewelRewarded() { HapticsLightFor(1.0f, 0.5f); }
    void HapticsArriveAtFinishLine() { HapticsMediumImpact(); }
    void HapticsMoneyObtained() { HapticsLightImpact(); }

    // Start: only when not running (a running pulse keeps its period). Stops: "Haptics...Stop" keeps the
    // period, "Haptic...Stop" resets it to the default.
    void HapticsStartLight(float period) { _Start(_light, period); }
    void HapticLightStart(float period) { _Start(_light, period); }
    void HapticsStopLight() { _Stop(_light); }
    void HapticLightStop() { _StopAndReset(_light); }
    void HapticsLightFor(float duration, float period) { _StartFor(_light, duration, period); }
    void HapticsStartMedium(float period) { _Start(_medium, period); }
    void HapticMediumStart(float period) { _Start(_medium, period); }
    void HapticsStopMedium() { _Stop(_medium); }
    void HapticMediumStop() { _StopAndReset(_medium); }
    void HapticsMediumFor(float duration, float period) { _StartFor(_medium, duration, period); }
    void HapticsStartHeavy(float period) { _Start(_heavy, period); }
    void HapticHeavyStart(float period) { _Start(_heavy, period); }
    void HapticsStopHeavy() { _Stop(_heavy); }
    void HapticHeavyStop() { _StopAndReset(_heavy); }
    void HapticsHeavyFor(float duration, float period) { _StartFor(_heavy, duration, period); }
    void HapticStopAll();

    bool IsRunning(engine::HapticImpact impact) const { return _PulseOf(impact).running; }
    float PeriodOf(engine::HapticImpact impact) const { return _PulseOf(impact).period; }
    float ElapsedOf(engine::HapticImpact impact) const { return _PulseOf(impact).elapsed; }

private:
    // One periodic pulse: whether it runs, its timer and its period (a field of this module).
    struct Pulse {
        engine::HapticImpact impact;
        float& period;
        float defaultPeriod;
        bool running = false;
        float elapsed = 0.0f;
    };

    void _Play(engine::HapticImpact impact);
    void _Start(Pulse& pulse, float period);
    void _Stop(Pulse& pulse);
    void _StopAndReset(Pulse& pulse);
    void _StartFor(Pulse& pulse, float duration, float period);
    void _Advance(Pulse& pulse, float deltaTime);
    const Pulse& _PulseOf(engine::HapticImpact impact) const;

    float _lightHapticPeriod = DefaultLightPeriod;
    float _mediumHapticPeriod = DefaultMediumPeriod;
    float _heavyHapticPeriod = DefaultHeavyPeriod;
    double _lastHapticTimeForShort = 0.0;
    Pulse _light{engine::HapticImpact::Light, _lightHapticPeriod, DefaultLightPeriod};
    Pulse _medium{engine::HapticImpact::Medium, _mediumHapticPeriod, DefaultMediumPeriod};
    Pulse _heavy{engine::HapticImpact::Heavy, _heavyHapticPeriod, DefaultHeavyPeriod};
};

} // namespace game
