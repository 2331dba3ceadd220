/*
 * Plays single vibrations and drives three independent repeating pulses. The start and stop
 * methods only change a pulse's state; update advances the timers, and each vibration, single or
 * repeated, passes through _Play, where the player's option is checked.
 */
#include "game/managers/HapticManager.h"

#include "engine/core/Engine.h"
#include "game/archive/ArchiveManager.h"
#include "game/archive/ArchiveOption.h"
#include "game/managers/Managers.h"

namespace game {

namespace {

bool IsVibrationOn() {
    Managers* holder = Managers::Instance();
    ArchiveManager* archive = holder ? holder->Archive() : nullptr;
    ArchiveOption* option = archive ? &archive->Option() : nullptr;
    return option && option->GetVibration();
}

} // namespace

void HapticManager::update() {
    const float deltaTime = engine().time().deltaTime;
    _Advance(_light, deltaTime);
    _Advance(_medium, deltaTime);
    _Advance(_heavy, deltaTime);
}

// At most one pulse per strength and frame, whatever the frame length; the timer must pass the period.
void HapticManager::_Advance(Pulse& pulse, float deltaTime) {
    if (!pulse.running) return;
    pulse.elapsed += deltaTime;
    if (pulse.elapsed > pulse.period) {
        // Keeps the remainder so the rhythm does not drift: with period 0.3, a timer at 0.31
        // pulses and continues from 0.01.
        pulse.elapsed -= pulse.period;
        _Play(pulse.impact);
    }
}

void HapticManager::_Play(engine::HapticImpact impact) {
    // Only the vibration is suppressed; running timers go on.
    if (!IsVibrationOn()) return;
    engine::Haptics::of(engine()).play(impact);
}

void HapticManager::PlayShort() {
    const double now = engine().time().time;
    // After a pulse at 2.00, a call at 2.05 is dropped without moving the recorded time.
    if (now - _lastHapticTimeForShort < ShortPulseInterval) return;
    _lastHapticTimeForShort = now;
    HapticsLightImpact();
}

void HapticManager::_Start(Pulse& pulse, float period) {
    if (pulse.running) return;
    // Writes through the reference into the module's period field, so the value outlasts the
    // pulse. The first vibration comes after one full period.
    pulse.period = period;
    pulse.elapsed = 0.0f;
    pulse.running = true;
}

void HapticManager::_Stop(Pulse& pulse) {
    pulse.elapsed = 0.0f;
    pulse.running = false;
}

void HapticManager::_StopAndReset(Pulse& pulse) {
    _Stop(pulse);
    // Returns to the built-in default, not to a value set in the editor.
    pulse.period = pulse.defaultPeriod;
}

void HapticManager::_StartFor(Pulse& pulse, float duration, float period) {
    _Start(pulse, period);
    Managers* holder = Managers::Instance();
    if (!holder) return;
    // Capturing the pulse by reference works because each one is a member of this module.
    holder->InvokeDelayFunction(duration, bound([this, &pulse] { _Stop(pulse); }));
}

void HapticManager::HapticStopAll() {
    _Stop(_light);
    _Stop(_medium);
    _Stop(_heavy);
}

const HapticManager::Pulse& HapticManager::_PulseOf(engine::HapticImpact impact) const {
    switch (impact) {
    case engine::HapticImpact::Medium:
        return _medium;
    case engine::HapticImpact::Heavy:
        return _heavy;
    default:
        return _light;
    }
}

} // namespace game
