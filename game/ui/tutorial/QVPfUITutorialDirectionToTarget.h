/*
 * Declares a pooled line indicator that is also reachable through a small interface, so a holder
 * of that interface can read the target object, allow or forbid the line, and end it. Showing
 * depends on two separate switches: the started flag, set by ShowLineToTarget, and the permission,
 * set by SetCanShow. Both must be on before distance, depth and obstacles are tested, and Cleanup
 * returns both to their defaults.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

#include <glm/vec4.hpp>

namespace game {

// A flowing line on the screen from the player towards the object of the task (pool 58104), shown only
// while the target is near, in front of the camera and in plain sight.
class QVPfUITutorialDirectionToTarget : public QVObjectPoolItemBase, public IQVPfUITutorialDirectionToTarget {
public:
    static void describe(engine::FieldList<QVPfUITutorialDirectionToTarget>& fields) {
        using T = QVPfUITutorialDirectionToTarget;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_rootForImage", &T::_rootForImage)
            .field("_imageAimCircle", &T::_imageAimCircle)
            .field("_aimCircleColorStart", &T::_aimCircleColorStart)
            .field("_aimCircleColorEnd", &T::_aimCircleColorEnd)
            .field("_durationAimCircleFade", &T::_durationAimCircleFade)
            .field("_imageLineToTarget", &T::_imageLineToTarget)
            .field("_lineFlowSpeed", &T::_lineFlowSpeed)
            .field("_lineUVBaseWidth", &T::_lineUVBaseWidth)
            .field("_imageEndCircle", &T::_imageEndCircle);
    }

    // The target object is only kept and handed back.
    void ShowLineToTarget(QVPfInteractableObjectBase* targetInteractableObject, engine::Transform* fromObject,
                          engine::Transform* targetObject, float minDistanceToTarget);
    // IQVPfUITutorialDirectionToTarget
    QVPfInteractableObjectBase* TargetInteractableObject() const override {
        // Null after Cleanup, and also when ShowLineToTarget was given no object, which it
        // accepts.
        return _targetInteractableObject.get();
    }
    // Takes effect at the next update and leaves the stored ends alone, so the line can return
    // without another ShowLineToTarget.
    void SetCanShow(bool canShow) override { _canShow = canShow; }
    // Back to the pool at once.
    void DestroySelf() override { QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f); }
    using QVObjectPoolItemBase::DestroySelf;

    bool CanShow() const { return _canShow; }
    void Cleanup();
    // Whether the line would show this frame.
    bool CanShowNow() const;

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }

    void awake() override;
    void update() override;

private:
    // Covers only what drawing needs; CanShowNow does not test it, so update checks it first.
    bool _HasParts() const;
    void _ShowPivot(bool bShow);
    void _KillColorTween();
    void _Draw();

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::RectTransform> _rootForImage;
    engine::Ref<engine::Image> _imageAimCircle;
    // The two colours are equal by default, so the pulse is visible only when scene data makes
    // them differ.
    glm::vec4 _aimCircleColorStart{1.0f};
    glm::vec4 _aimCircleColorEnd{1.0f};
    // Lasts for one direction of the pulse: 0.5 seconds out and 0.5 back make a cycle of one
    // second.
    float _durationAimCircleFade = 0.5f;
    engine::Ref<engine::RawImage> _imageLineToTarget;
    float _lineFlowSpeed = 1.0f;
    float _lineUVBaseWidth = 5.0f;
    engine::Ref<engine::Image> _imageEndCircle;
    bool _canShow = true;
    engine::Ref<QVPfInteractableObjectBase> _targetInteractableObject;
    engine::Ref<engine::Transform> _fromObject;
    engine::Ref<engine::Transform> _targetObject;
    // Zero means no range has been set; ShowLineToTarget accepts only values above zero.
    float _minDistance = 0.0f;
    bool _flagStarted = false;
    // Kept because the endless tween can only be stopped through its handle.
    engine::TweenHandle _colorTween;
};

} // namespace game
