#include "game/map/interactable/ContainerBox/QVPfADContainerBox.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/framework/util/MyHelper.h"

namespace game {

void QVPfADContainerBox::_MyAwake() {
    QVPfInteractableObjectBase::_MyAwake();
    if (!_pivot || !_frameAD || !_textRemainedSecond || _interactableType != QVType::ADContainerBox) return;
    _pivot->gameObject().setActive(_bShow);
}

void QVPfADContainerBox::update() {
    engine::Transform* frame = _frameAD.get();
    engine::Camera* camera = frame ? MyHelper::GetCamera() : nullptr;
    if (!camera) return;
    const glm::vec3 eye = camera->transform().position();
    frame->lookAt(glm::vec3(eye.x, frame->position().y, eye.z));
}

void QVPfADContainerBox::ShowObject(bool bShow, bool) {
    if (bShow == _bShow) return;
    _bShow = bShow;
    if (engine::Transform* pivot = _pivot.get()) pivot->gameObject().setActive(bShow);
}

void QVPfADContainerBox::ShowBox(QVType adProductType, int count) {
    if (adProductType == QVType::None || count <= 0) return;
    _adProductType = adProductType;
    _adProductCount = count;
    ShowObject(true, false);
}

void QVPfADContainerBox::SetRemainedTime(int remainedSecond) {
    if (remainedSecond == _remainedSecond) return;
    _remainedSecond = remainedSecond;
    _RefreshText();
}

void QVPfADContainerBox::_RefreshText() {
    if (engine::TextMesh* text = _textRemainedSecond.get())
        text->text = AfxGlobal::TimeToString(_remainedSecond, false, true);
}

std::vector<QVPfADContainerBox::QVInteractionType>
QVPfADContainerBox::GetInteractableActionsForTarget(QVPfInteractableObjectBase* holdingObject) {
    if (!holdingObject && CanPickUp()) return {QVInteractionType::CommonPickUp};
    return {};
}

void QVPfADContainerBox::Cleanup() {
    QVPfInteractableObjectBase::Cleanup();
    _adProductType = QVType::None;
    _adProductCount = 0;
    ShowObject(false, false);
    _remainedSecond = 0;
    _RefreshText();
}

} // namespace game
