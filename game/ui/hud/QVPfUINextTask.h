/*
 * Declares the task panel that other code drives through IQVPfUINextTask. Callers pick a task by
 * index, and later calls to RefreshUI() show new progress for that same task. Visibility has two
 * separate routes: Show() and ShowObject() switch objects on or off, while _ShowUI() and _HideUI()
 * hand over to the slide helper.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/ui/hud/HudPanelSlide.h"

namespace game {

class QVPfUIProgressBarEx;

// The current quest task: its text, a progress bar for counted tasks ("3 / 5") and a completion flash.
class QVPfUINextTask : public ComponentProperty, public IQVPfUINextTask {
public:
    static void describe(engine::FieldList<QVPfUINextTask>& fields);

    void SetCurrentTaskIndex(int taskIndex) override;
    int CurrentTaskIndex() const { return _currentTaskIndex; }
    // Call again when the cleared count changes; the panel does not watch the archive itself.
    void RefreshUI() override;
    void ShowTaskCompleteEffect() override;
    glm::vec3 GetPosition() const override;
    // Goes through the virtual ShowObject(), so the pivot rule there applies here too.
    void Show(bool bShow) override { ShowObject(bShow, false); }
    using ComponentProperty::ShowObject;
    void ShowObject(bool bShow, bool withEffect) override;
    void _ShowUI(bool withEffect) { _slide.Show(*this, withEffect); }
    void _HideUI(bool withEffect, bool forceHide) { _slide.Hide(*this, withEffect, forceHide); }

    void awake() override;
    void onDestroy() override;

private:
    bool _HasAllReferences() const;
    static void _ShowRoot(engine::GameObject* root, bool bShow);

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::GameObject> _rootNoProgress;
    engine::Ref<engine::Text> _textTaskNoProgress;
    engine::Ref<engine::GameObject> _rootWithProgress;
    engine::Ref<engine::Text> _textTaskWithProgress;
    engine::Ref<QVPfUIProgressBarEx> _progress;
    engine::Ref<engine::Image> _imgEffect;
    // Peak alpha of the completion flash; a lower value makes it fainter.
    float _imgEffectAlphaTo = 1.0f;
    int _currentTaskIndex = 0;
    // Needs its pivot and rect, which awake() supplies before calling Setup().
    HudPanelSlide _slide;
};

} // namespace game
