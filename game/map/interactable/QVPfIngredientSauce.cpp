/*
 * Shows sauce as a disc that widens with its spread value, driven by the same per-frame helper as
 * the dough. Plain moves and resets bypass the mesh flight and set the transform directly.
 */
#include "game/map/interactable/QVPfIngredientSauce.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace game {

void QVPfIngredientSauce::_Show(float value) {
    // Scales x and z and keeps the thickness at 1, so 0.5 gives half the width and 0 shrinks the
    // disc to nothing.
    if (auto* disc = _sauceMesh.get()) disc->setLocalScale(glm::vec3(value, 1.0f, value));
}

void QVPfIngredientSauce::_MyAwake() {
    QVPfCookableObjectBase::_MyAwake();
    _spread.Set(0.0f, [this](float v) { _Show(v); });
}

void QVPfIngredientSauce::update() {
    _spread.Advance(engine().time().deltaTime, [this](float v) { _Show(v); });
}

void QVPfIngredientSauce::DO_SpreadIngredient(float delay, bool withEffect, float spreadValue) {
    _spread.Start(delay, withEffect, spreadValue, kSpreadDuration, [this](float v) { _Show(v); });
}

void QVPfIngredientSauce::Cleanup() {
    QVPfCookableObjectBase::Cleanup();
    DO_SpreadIngredient(0.0f, false, 0.0f);
}

// The curves are ignored, as there is no path to bend. A delay of 0.2 and a duration of 0.5 return
// 0.7, even though the transform has already changed.
float QVPfIngredientSauce::DO_LocalMove(float delay, float duration, bool move, const glm::vec3& localPos,
                                        bool rotate, const glm::quat& localRotate, Curve, Curve, Curve) {
    _KillTween();
    if (move) transform().setLocalPosition(localPos);
    if (rotate) transform().setLocalRotation(localRotate);
    // Callers wait as for an animated move, though the sauce lands at once.
    return delay + duration;
}

float QVPfIngredientSauce::DO_LocalReset(float delay, float duration, bool move, bool rotate, Curve x,
                                         Curve y, Curve z) {
    return DO_LocalMove(delay, duration, move, glm::vec3(0.0f), rotate, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), x,
                        y, z);
}

} // namespace game
