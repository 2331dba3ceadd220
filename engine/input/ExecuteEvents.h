#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <utility>
#include <vector>

namespace engine {

// Finding and calling UI event handlers on objects.
namespace ExecuteEvents {

// The active and enabled components of `object` that implement I, as handles with their interface.
template <class I> std::vector<std::pair<Ref<Component>, I*>> handlersOn(GameObject& object) {
    std::vector<std::pair<Ref<Component>, I*>> out;
    if (!object.activeInHierarchy()) return out;
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<I*>(c.get())) out.emplace_back(Ref<Component>(c.get()), handler);
    }
    return out;
}

// Calls every handler of I on `object`; false when it has none.
template <class I, class Call> bool execute(GameObject* object, Call call) {
    if (!object) return false;
    const auto handlers = handlersOn<I>(*object);
    for (const auto& [ref, handler] : handlers) {
        if (ref) call(*handler);
    }
    return !handlers.empty();
}

// The first object from `start` up through its parents with a handler of I.
template <class I> GameObject* handlerInHierarchy(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
        if (!handlersOn<I>(t->gameObject()).empty()) return &t->gameObject();
    }
    return nullptr;
}

// Calls the handlers of the first object up from `start` that has one; that object, or null.
template <class I, class Call> GameObject* executeHierarchy(GameObject* start, Call call) {
    GameObject* target = handlerInHierarchy<I>(start);
    if (target) execute<I>(target, call);
    return target;
}

} // namespace ExecuteEvents

} // namespace engine
