/*
 * Shows one quest task, looked up by index in the static task table, with its cleared count read
 * from the city archive. Setting the index triggers a refresh, which picks one of two layouts:
 * plain text for tasks without a target count, or text with a progress bar. awake() prepares the
 * slide helper and starts on the plain layout. The completion flash runs apart from this and
 * touches only the effect image's alpha.
 */
#include "game/ui/hud/QVPfUINextTask.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/datatype/QVTaskType.h"
#include "game/managers/ServiceAccess.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"
#include "game/ui/hud/HudSupport.h"
#include "game/ui/widgets/QVPfUIProgressBarEx.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

// Each loop is one way, up or down, so four loops make two flashes lasting 4 x 0.15 = 0.6 seconds.
constexpr float kFlashDuration = 0.15f;
constexpr int kFlashLoops = 4;

} // namespace

void QVPfUINextTask::describe(engine::FieldList<QVPfUINextTask>& fields) {
    using T = QVPfUINextTask;
    // The two property entries go through accessors because the duration and width are held inside
    // _slide, not in this class.
    fields.field("_pivot", &T::_pivot)
        .field("_rootNoProgress", &T::_rootNoProgress)
        .field("_textTaskNoProgress", &T::_textTaskNoProgress)
        .field("_rootWithProgress", &T::_rootWithProgress)
        .field("_textTaskWithProgress", &T::_textTaskWithProgress)
        .field("_progress", &T::_progress)
        .property(
            "_durationShowHide", [](const T& t) { return t._slide.duration; },
            [](T& t, float v) { t._slide.duration = v; })
        .field("_imgEffect", &T::_imgEffect)
        .field("_imgEffectAlphaTo", &T::_imgEffectAlphaTo)
        .field("_currentTaskIndex", &T::_currentTaskIndex)
        .property(
            "_uiWidth", [](const T& t) { return t._slide.width; }, [](T& t, float v) { t._slide.width = v; });
}

bool QVPfUINextTask::_HasAllReferences() const {
    return _pivot && _rootNoProgress && _textTaskNoProgress && _rootWithProgress && _textTaskWithProgress &&
           _progress && _imgEffect;
}

void QVPfUINextTask::awake() {
    // One missing reference skips the whole setup, including the slide's. RefreshUI() therefore
    // tests the widgets it uses again.
    if (!_HasAllReferences()) return;
    _slide.pivot = _pivot;
    _slide.rect = engine::Ref<engine::RectTransform>(getComponent<engine::RectTransform>());
    _slide.Setup();
    _ShowRoot(_rootNoProgress.get(), true);
    _ShowRoot(_rootWithProgress.get(), false);
}

void QVPfUINextTask::onDestroy() {
    _slide.Kill();
    if (_imgEffect) engine::TweenManager::of(engine()).killTweensOf(_imgEffect->transform());
}

// Leaves the object alone when its own active flag already matches, so repeated refreshes do not
// switch it again.
void QVPfUINextTask::_ShowRoot(engine::GameObject* root, bool bShow) {
    if (root && root->activeSelf() != bShow) root->setActive(bShow);
}

void QVPfUINextTask::SetCurrentTaskIndex(int taskIndex) {
    _currentTaskIndex = taskIndex;
    RefreshUI();
}

void QVPfUINextTask::RefreshUI() {
    QVStaticData* tables = hud::Tables();
    const QVStaticTaskInfoData* row =
        tables && tables->TaskInfo ? tables->TaskInfo->TaskOf(_currentTaskIndex) : nullptr;
    ArchiveCityDataWrapper* city = services::CityData();
    // An index without a row, or a city that is not there yet, leaves the previous text and layout
    // on screen.
    if (!row || !city) return;
    const std::string text = QVTaskType::DescriptionOfTask(row);
    // Handling a target of zero or less here also keeps the division below from dividing by zero.
    if (row->TotalCount <= 0) {
        _ShowRoot(_rootNoProgress.get(), true);
        _ShowRoot(_rootWithProgress.get(), false);
        if (_textTaskNoProgress) _textTaskNoProgress->setText(text);
        return;
    }
    _ShowRoot(_rootWithProgress.get(), true);
    _ShowRoot(_rootNoProgress.get(), false);
    if (_textTaskWithProgress) _textTaskWithProgress->setText(text);
    if (!_progress) return;
    const int cleared = city->Task().GetTaskClearedCount(_currentTaskIndex);
    // The bar is shown before its text and value are written.
    _progress->ShowObject(true, false);
    _progress->SetCustomText(fmt::format("{} / {}", cleared, row->TotalCount));
    // The cast avoids integer division: 3 of 5 fills 0.6. The clamp limits only the bar, so 7 of 5
    // reads "7 / 5" with the bar at 1.
    _progress->SetValue(
        std::clamp(static_cast<float>(cleared) / static_cast<float>(row->TotalCount), 0.0f, 1.0f), false);
}

// Two flashes, ending transparent.
void QVPfUINextTask::ShowTaskCompleteEffect() {
    if (!_imgEffect) return;
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    tweens.killTweensOf(_imgEffect->transform());
    // An even number of yoyo loops ends where it began, so starting from 0 is what leaves the
    // image transparent.
    _imgEffect->setAlpha(0.0f);
    // Both callbacks capture this reference and test it on each call, because they run later, when
    // the image may be gone.
    const engine::Ref<engine::Image> image(_imgEffect);
    tweens
        .tweenValue<float>(
            &image->gameObject(), [image] { return image ? image->alpha() : 0.0f; },
            [image](const float& a) {
                if (image) image->setAlpha(a);
            },
            _imgEffectAlphaTo, kFlashDuration)
        .setEase(engine::Ease::InOutSine)
        .setLoops(kFlashLoops, engine::LoopType::Yoyo);
}

glm::vec3 QVPfUINextTask::GetPosition() const {
    if (auto* rect = getComponent<engine::RectTransform>()) return rect->transform().position();
    return transform().position();
}

// With a pivot, only the pivot's object is switched and withEffect is ignored. Without one, the
// base class handles both arguments.
void QVPfUINextTask::ShowObject(bool bShow, bool withEffect) {
    if (!_pivot) {
        ComponentProperty::ShowObject(bShow, withEffect);
        return;
    }
    if (_pivot->gameObject().activeSelf() != bShow) _pivot->gameObject().setActive(bShow);
}

} // namespace game
