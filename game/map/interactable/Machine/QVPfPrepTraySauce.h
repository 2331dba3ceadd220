/*
 * Declares the sauce tray, which adds a moving surface and an animated ladle to the covered tray.
 * The level has a target and a current value, and a flag marks when they still have to be brought
 * together. The ladle has its own phase, clock and end points, so both animations can run at once.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "game/map/interactable/Machine/QVPfPrepTrayWithCover.h"
#include "game/map/interactable/QVPfSauceLadle.h"

namespace game {

// A sauce tray: a level plane between two points shows how full it is, and a ladle dips toward where the
// sauce goes, stirs and comes back.
class QVPfPrepTraySauce : public QVPfPrepTrayWithCover {
public:
    // A pop visual runs through 1, 2 and 3 and ends at 0; a reset enters directly at 3.
    enum class _QVShowVisualStatus : int { None = 0, MoveToTarget = 1, RotateOn = 2, MoveForReset = 3 };

    // At these speeds a full rise takes 2 seconds and a full drain 1 second.
    static constexpr float LevelRisePerSecond = 0.5f;
    static constexpr float LevelFallPerSecond = 1.0f;

    static void describe(engine::FieldList<QVPfPrepTraySauce>& fields);

    void Cleanup() override;
    void update() override;
    void ShowVisual_PopUpIngredient(QVPfCookableObjectBase* ingredient, engine::Transform* popupTo,
                                    float delay, float duration) override;
    void ShowVisual_Reset(float delay, float duration) override;

    float SaucePlanePosTarget() const { return _saucePlanePosTarget; }
    float SaucePlanePosCurrent() const { return _saucePlanePosCurrent; }
    _QVShowVisualStatus ShowVisualStatus() const { return _showVisualStatus; }

protected:
    void _MyAwake() override;
    void _UpdateUIForUnlocked() override;
    void _OnStockChanged(bool withEffect) override;

private:
    void _UpdateSaucePlane();
    void _UpdateLevel(float dt);
    void _UpdateLadle(float dt);
    void _SetLadleDurations(float duration);

    engine::Ref<engine::Transform> _saucePlane;
    engine::Ref<engine::Transform> _saucePosBegin;
    engine::Ref<engine::Transform> _saucePosEnd;
    engine::Ref<QVPfSauceLadle> _sauceLadle;
    engine::AnimationCurve _sauceLadleMoveTargetPattern;
    bool _flagUpdate = false;
    // Both level values are fractions of capacity from 0 to 1, not item counts.
    float _saucePlanePosTarget = 0.0f;
    float _saucePlanePosCurrent = 0.0f;
    _QVShowVisualStatus _showVisualStatus = _QVShowVisualStatus::None;
    float _showVisualElapsed = 0.0f;
    float _showVisualDuration = 0.0f;
    glm::vec3 _showVisualMoveLocalFrom{0.0f};
    glm::vec3 _showVisualMoveLocalTo{0.0f};
    // These three are described fields, but on a tray with a ladle each pop or reset visual
    // overwrites them from its duration argument.
    float _showVisualDurationMoveTarget = 0.25f;
    float _showVisualDurationMoveReset = 0.25f;
    float _showVisualDurationRotate = 0.25f;
};

} // namespace game
