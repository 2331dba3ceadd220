#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <string>
#include <vector>

namespace game {

// The description panel and the step pages share a file: two small helpers that scene data may use.

// A description panel placed at a height of the reference canvas; scene data may use it.
class QVPfUITutorialDescription : public engine::Component {
public:
    static constexpr float kShowUpDuration = 0.5f;

    static void describe(engine::FieldList<QVPfUITutorialDescription>& fields) {
        fields.field("_posFrame", &QVPfUITutorialDescription::_posFrame)
            .field("_textDescription", &QVPfUITutorialDescription::_textDescription);
    }

    void SetDescription(const std::string& text);
    // 0 is the bottom edge of the reference canvas, 1 its top edge.
    void SetYPosRatio(float yRatio);
    void ShowShowupEffect();

    void onDestroy() override;

private:
    engine::Ref<engine::RectTransform> _posFrame;
    engine::Ref<engine::Text> _textDescription;
};

// A set of step pages shown one at a time; scene data may use it.
class QVPfUITutorialHowTo : public QVObjectPoolItemBase {
public:
    static void describe(engine::FieldList<QVPfUITutorialHowTo>& fields) {
        fields.inherit<QVObjectPoolItemBase>().field("_rootStep", &QVPfUITutorialHowTo::_rootStep);
    }

    bool StartTutorial() {
        GoToNextStep();
        return true;
    }
    void GoToNextStep();
    bool HasNextStep() const { return _currentStep < static_cast<int>(_rootStep.size()) - 1; }
    int CurrentStep() const { return _currentStep; }
    void Cleanup() { _currentStep = -1; }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

private:
    std::vector<engine::Ref<engine::Transform>> _rootStep;
    int _currentStep = -1;
};

} // namespace game
