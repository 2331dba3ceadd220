/*
 * Maps the engine's component callbacks onto empty hooks, so a panel overrides only the moments it
 * needs while the slide and visibility handling stay here. ShowUI and HideUI forward to private
 * routines that switch the pivot through _ShowPivot, which in turn raises the shown and hidden
 * hooks.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace game {

class ControllerGameMainScene;

// A full-screen panel of the main scene that slides in and out sideways by its own width.
class QVPfUIMainSceneUIBase : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUIMainSceneUIBase>& fields) {
        fields.field("_pivot", &QVPfUIMainSceneUIBase::_pivot);
    }

    void awake() override;
    void start() override { _MyStart(); }
    void update() override { _MyUpdate(); }
    void onDestroy() override;

    void ShowUI(bool fromLeft, float duration) { _ShowUI(fromLeft, duration); }
    // A slide of 0 s hides at once and never calls `onComplete`.
    void HideUI(bool toLeft, float duration, std::function<void()> onComplete) {
        _HideUI(toLeft, duration, std::move(onComplete));
    }
    // Null is ignored, so a controller that has been set is not cleared by this call.
    void SetController(ControllerGameMainScene* controller);
    ControllerGameMainScene* Controller() const { return _controller.get(); }
    void Cleanup() {}
    bool IsUIVisibile() const;
    engine::RectTransform* Pivot() const { return _pivot.get(); }

protected:
    // Runs after the pivot has been deactivated, so a panel sets itself up while hidden.
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() {}
    virtual void _MyOnDestroy() {}
    // Raised once the pivot is active but, in a timed show, before it has moved to its starting
    // edge.
    virtual void _OnUIShown() {}
    virtual void _OnUIHidden() {}

    void _DoKill();
    void _SetPivotCenter();
    void _ShowPivot(bool bShow);

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<ControllerGameMainScene> _controller;

private:
    void _ShowUI(bool fromLeft, float duration);
    void _HideUI(bool toLeft, float duration, std::function<void()> onComplete);
};

} // namespace game
