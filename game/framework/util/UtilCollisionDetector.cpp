/*
 * Relays contact callbacks from one object to the components of another. Each trigger or collision
 * callback wraps its argument in a lambda and hands it to Forward, which checks the receiver and
 * walks a snapshot of its components; the particle detector does the same walk itself.
 */
#include "game/framework/util/UtilCollisionDetector.h"

#include <vector>

namespace game {

namespace {

// A snapshot of the receiver's components, so a handler that adds or removes components cannot upset the
// walk.
std::vector<engine::Ref<engine::Component>> ComponentsOf(const engine::GameObject& receiver) {
    std::vector<engine::Ref<engine::Component>> components;
    for (const auto& component : receiver.components())
        components.emplace_back(component.get());
    return components;
}

} // namespace

template <class Notify> void UtilCollisionDetector::Forward(Notify notify) const {
    engine::GameObject* receiver = _receiver.get();
    // This detector is among its own object's components, so forwarding there would call the same
    // callback again without end.
    if (!receiver || receiver == &gameObject()) return;
    // Each reference is resolved just before its call, since an earlier handler may have destroyed
    // that component; components added meanwhile miss this notification.
    for (const auto& component : ComponentsOf(*receiver))
        if (engine::Component* target = component.get()) notify(*target);
}

void UtilCollisionDetector::onTriggerEnter(engine::Collider& other) {
    Forward([&other](engine::Component& c) { c.onTriggerEnter(other); });
}

void UtilCollisionDetector::onTriggerExit(engine::Collider& other) {
    Forward([&other](engine::Component& c) { c.onTriggerExit(other); });
}

void UtilCollisionDetector::onCollisionEnter(const engine::Collision& collision) {
    Forward([&collision](engine::Component& c) { c.onCollisionEnter(collision); });
}

void UtilCollisionDetector::onCollisionExit(const engine::Collision& collision) {
    Forward([&collision](engine::Component& c) { c.onCollisionExit(collision); });
}

void UtilParticleCollisionDetector::onParticleCollision(engine::GameObject& other) {
    engine::GameObject* receiver = _receiver.get();
    if (!receiver || &other == receiver) return;
    for (const auto& component : ComponentsOf(*receiver))
        if (engine::Component* target = component.get()) target->onParticleCollision(other);
}

} // namespace game
