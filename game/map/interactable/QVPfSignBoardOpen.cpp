/*
 * Keeps an open or closed state and poses two faces to match it, either at once or with a flip.
 * State changes go through SetOpened, which drops the tutorial pointer and stops running tweens
 * before it touches the faces. The pointer is a separate object that this sign requests, toggles
 * in update and destroys on a state change or cleanup.
 */
#include "game/map/interactable/QVPfSignBoardOpen.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/tween/TweenManager.h"
#include "game/managers/Managers.h"
#include "game/managers/locale/QVLocaleHandler.h"

namespace game {

namespace {
const glm::vec3 kFaceShown(0.0f, 0.0f, 0.0f);
const glm::vec3 kFaceHidden(0.0f, 180.0f, 0.0f);
} // namespace

void QVPfSignBoardOpen::_MyAwake() {
    QVPfInteractableObjectBase::_MyAwake();
    _interactableType = QVType::SignBoard_Open;
    _pivot = &transform();
    if (!_rootOpened || !_rootClosed) return;
    // SetOpened ignores a call that matches the current state, so the flag is first set to the
    // opposite; otherwise the closed pose would not be applied here.
    _isOpened = true;
    SetOpened(false, false);
}

bool QVPfSignBoardOpen::IsVisible() const {
    const engine::Transform* pivot = _pivot.get();
    return pivot && pivot->gameObject().activeSelf();
}

void QVPfSignBoardOpen::SetOpened(bool opened, bool withEffect) {
    engine::Transform* openedFace = _rootOpened.get();
    engine::Transform* closedFace = _rootClosed.get();
    // Repeating the current state changes nothing, so a flip under way is not restarted and the
    // tutorial pointer stays.
    if (opened == _isOpened || !openedFace || !closedFace) return;
    _RemoveTutorialTap();
    // An earlier flip must stop first. If the sign is opened and then closed at 0.2 of the 0.5
    // duration, the first flip's completion would otherwise switch off the closed face, which is
    // now the one to show.
    _KillTween();
    _isOpened = opened;
    engine::Transform& shown = opened ? *openedFace : *closedFace;
    engine::Transform& hidden = opened ? *closedFace : *openedFace;
    if (withEffect) {
        _FlipTo(shown, hidden);
        return;
    }
    _SetFaceAt(shown, true);
    _SetFaceAt(hidden, false);
}

// The shown face turns in from behind; the hidden one goes flat at once, turns away and then goes out.
void QVPfSignBoardOpen::_FlipTo(engine::Transform& shown, engine::Transform& hidden) {
    shown.gameObject().setActive(true);
    hidden.gameObject().setActive(true);
    shown.setLocalScale(glm::vec3(1.0f));
    shown.setLocalEulerAngles(kFaceHidden);
    Tweens().tweenLocalRotation(shown, engine::eulerDegreesToQuat(kFaceShown), FlipDuration);
    hidden.setLocalScale(glm::vec3(0.0f, 1.0f, 1.0f));
    hidden.setLocalEulerAngles(kFaceShown);
    // The face may be gone by the time the turn ends, so the callback holds a reference it can
    // test instead of a bare pointer.
    engine::Ref<engine::Transform> hiddenRef(&hidden);
    Tweens()
        .tweenLocalRotation(hidden, engine::eulerDegreesToQuat(kFaceHidden), FlipDuration)
        .onComplete(
            [this, hiddenRef] {
                engine::Transform* face = hiddenRef.get();
                if (!face) return;
                Tweens().killTweensOf(*face, false);
                face->gameObject().setActive(false);
            },
            this);
}

// Gives the same end pose as a finished flip: the shown face at full scale and angle 0, the hidden
// one inactive, with no width and turned by 180 degrees.
void QVPfSignBoardOpen::_SetFaceAt(engine::Transform& face, bool shown) {
    face.gameObject().setActive(shown);
    face.setLocalEulerAngles(shown ? kFaceShown : kFaceHidden);
    face.setLocalScale(shown ? glm::vec3(1.0f) : glm::vec3(0.0f, 1.0f, 1.0f));
}

void QVPfSignBoardOpen::_KillTween() {
    QVPfInteractableObjectBase::_KillTween();
    if (engine::Transform* face = _rootOpened.get()) Tweens().killTweensOf(*face, false);
    if (engine::Transform* face = _rootClosed.get()) Tweens().killTweensOf(*face, false);
}

// The pointer shows exactly while the player aims at the sign.
void QVPfSignBoardOpen::update() {
    engine::GameObject* pointer = _tutorialTap.get();
    if (!pointer) return;
    const bool aimed = IsOutlingShowing();
    if (pointer->activeSelf() != aimed) pointer->setActive(aimed);
}

void QVPfSignBoardOpen::TryToShowTutorialHandForClick() {
    auto& services = InteractableTutorialServices::Current();
    if (!Managers::HasInstance() || _tutorialTap) return;
    // Without a shownCount service the limit is not applied, and the hint can appear again.
    if (services.shownCount && services.shownCount(TutorialTapStoreOpenSign) >= 1) return;
    if (!services.showStayingTapPointer) return;
    engine::GameObject* pointer = services.showStayingTapPointer(&transform());
    if (!pointer) return;
    _tutorialTap = pointer;
    // Counted only once a pointer exists, so a failed request does not use up the single showing.
    if (services.addShownCount) services.addShownCount(TutorialTapStoreOpenSign);
}

void QVPfSignBoardOpen::_RemoveTutorialTap() {
    if (engine::GameObject* pointer = _tutorialTap.get()) engine().destroy(pointer);
    _tutorialTap = nullptr;
}

std::string QVPfSignBoardOpen::GetDescriptionWhatToDo() const {
    if (!QVLocaleHandler::HasInstance()) return {};
    // The prompt names what a tap will do, the opposite of the current state: an open sign offers
    // closing.
    return QVLocaleHandler::Instance().GetLocalizedString(_isOpened ? "WhatToDoTapToCloseStore"
                                                                    : "WhatToDoTapToOpenStore");
}

void QVPfSignBoardOpen::EnableGravity(bool) {
    if (engine::Rigidbody* rigid = Rigid()) rigid->setKinematic(true);
}

void QVPfSignBoardOpen::Cleanup() {
    QVPfInteractableObjectBase::Cleanup();
    _RemoveTutorialTap();
}

} // namespace game
