/*
 * Connects a click handler on the same object to the _OnTapObject hook. Waking finds the handler
 * and registers a callback, and clicks that pass the collider test reach the hook. Interactability
 * switches collider and handler together.
 */
#include "game/map/interactable/QVPfInteractableTappableObject.h"

namespace game {

IQVInputHandler3DClick* QVPfInteractableTappableObject::_InputHandler() const {
    return dynamic_cast<IQVInputHandler3DClick*>(_inputHandler3DClick.get());
}

void QVPfInteractableTappableObject::_MyAwake() {
    QVPfInteractableObjectBase::_MyAwake();
    for (const auto& c : gameObject().components()) {
        if (dynamic_cast<IQVInputHandler3DClick*>(c.get())) {
            _inputHandler3DClick = c.get();
            // The first matching component is used.
            break;
        }
    }
    if (auto* handler = _InputHandler())
        handler->SetOnClickObject(boundArgs<engine::Collider*>(
            std::function<void(engine::Collider*)>([this](engine::Collider* c) { OnClickCollider(c); })));
}

void QVPfInteractableTappableObject::OnClickCollider(engine::Collider* collider) {
    // The null test is needed because a missing interactable collider would otherwise match a null
    // click.
    if (collider && collider == _colliderInteractable.get()) _OnTapObject();
}

void QVPfInteractableTappableObject::SetInteractable(bool interactable) {
    QVPfInteractableObjectBase::SetInteractable(interactable);
    if (auto* handler = _InputHandler()) handler->SetEnabled(interactable);
}

} // namespace game
