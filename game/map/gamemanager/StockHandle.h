#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

namespace game {

// A registry entry reached through an interface: the component behind it is held by handle, so the entry
// reads as null once the object is gone, and the interactable object (id, type, wait line, transform) is
// kept beside the interface so searches need no casts.
template <class I> class StockHandle {
public:
    StockHandle() = default;
    explicit StockHandle(I* iface)
        : _component(dynamic_cast<engine::Component*>(iface)), _iface(iface),
          _object(dynamic_cast<QVPfInteractableObjectBase*>(iface)) {}

    I* get() const { return _component ? _iface : nullptr; }
    // Null when the object is gone or is no interactable object.
    QVPfInteractableObjectBase* object() const { return _component ? _object : nullptr; }
    engine::Component* component() const { return _component.get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool Is(const I* other) const { return other && get() == other; }

private:
    engine::Ref<engine::Component> _component;
    I* _iface = nullptr;
    QVPfInteractableObjectBase* _object = nullptr;
};

} // namespace game
