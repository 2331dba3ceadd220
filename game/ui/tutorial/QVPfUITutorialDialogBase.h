#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"

#include <functional>

namespace game {

// The look and move hints of the first tasks (templates 58101, 58102): a picture that scales in and, when
// its opener destroys it, runs the exit callback that completes the task.
class QVPfUITutorialDialogBase : public engine::Component {
public:
    static constexpr float kShowUpDuration = 0.75f;

    static void describe(engine::FieldList<QVPfUITutorialDialogBase>& fields) {
        fields.field("_pivot", &QVPfUITutorialDialogBase::_pivot);
    }

    // False, and nothing shown, without an exit callback.
    bool ShowTutorial(bool withEffect, std::function<void()> onExit);
    // Runs the exit callback once, then destroys the object.
    void DestroySelf();

    void awake() override;
    void start() override { _MyStart(); }
    void onDestroy() override;

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyOnDestroy() {}

    engine::Ref<engine::Transform> _pivot;
    std::function<void()> _onExit;
};

class QVPfUITutorialInputControlRotate : public QVPfUITutorialDialogBase {
public:
    static void describe(engine::FieldList<QVPfUITutorialInputControlRotate>& fields) {
        fields.inherit<QVPfUITutorialDialogBase>();
    }
};

class QVPfUITutorialInputControlMove : public QVPfUITutorialDialogBase {
public:
    static void describe(engine::FieldList<QVPfUITutorialInputControlMove>& fields) {
        fields.inherit<QVPfUITutorialDialogBase>();
    }
};

} // namespace game
