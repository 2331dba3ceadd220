#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/ui/widgets/QVTextEffectShowUp.h"

#include <functional>

namespace game {

// The first task's introduction (template 41103): types its text, waits for a tap, then flies its own
// next-task panel into the HUD's and destroys itself.
class QVPfUIInitialIntroductionTaskScreen : public engine::Component,
                                            public IQVPfUIInitialIntroductionTaskScreen {
public:
    enum class _QVScreenStatus : int { None = 0, ReadyToTapToContinue = 1, InExit = 2, ExitComplete = 3 };
    static constexpr float kShowUpDuration = 0.75f;
    static constexpr float _durationMove = 1.0f;
    static constexpr float kScaleDelay = 0.05f;

    static void describe(engine::FieldList<QVPfUIInitialIntroductionTaskScreen>& fields) {
        using T = QVPfUIInitialIntroductionTaskScreen;
        fields.field("_scaleObject", &T::_scaleObject)
            .field("_rootUINextTask", &T::_rootUINextTask)
            .field("_textEffectDescription", &T::_textEffectDescription)
            .field("_rootTextTapToContinue", &T::_rootTextTapToContinue);
    }

    // Without the localisation handler or an exit callback the screen destroys itself.
    void ShowScreen(const glm::vec3& posUINextTask, std::function<void()> onExit) override;
    _QVScreenStatus Status() const { return _status; }

    void awake() override;
    void update() override;

private:
    void _ShowTapText(bool bShow);
    void _StartExit();
    void _Exit();

    engine::Ref<engine::RectTransform> _scaleObject;
    engine::Ref<engine::RectTransform> _rootUINextTask;
    engine::Ref<QVTextEffectShowUp> _textEffectDescription;
    engine::Ref<engine::RectTransform> _rootTextTapToContinue;
    std::function<void()> _onExit;
    glm::vec3 _posUINextTask{0.0f};
    _QVScreenStatus _status = _QVScreenStatus::None;
};

} // namespace game
