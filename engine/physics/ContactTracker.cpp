#include "engine/physics/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine {

namespace {

// A new contact needs the shapes this close; an existing one lasts while Bullet keeps its points (a couple
// of centimetres), so resting contacts do not flicker between enter and exit.
constexpr float kEnterSlop = 0.005f;
constexpr float kKeepSlop = 0.02f;

} // namespace

void ContactTracker::update(PhysicsWorld& world) {
    std::vector<RawContact> raw;
    world.collectContacts(raw, kKeepSlop);

    std::map<PairKey, Event> now;
    std::map<PairKey, float> closest;
    for (const RawContact& contact : raw) {
        const bool aIsLow = contact.a->instanceId() < contact.b->instanceId();
        Collider* low = aIsLow ? contact.a : contact.b;
        Collider* high = aIsLow ? contact.b : contact.a;
        const PairKey key{low->instanceId(), high->instanceId()};
        auto [it, inserted] = now.try_emplace(key);
        Event& event = it->second;
        if (inserted) {
            event.pair = Pair{Ref<Collider>(low), Ref<Collider>(high), contact.trigger};
            event.velocityA = world.preStepVelocity(*low);
            event.velocityB = world.preStepVelocity(*high);
            closest[key] = contact.separation;
        }
        event.pair.trigger = event.pair.trigger || contact.trigger;
        closest[key] = std::min(closest[key], contact.separation);
        // The raw normal points from b to a; seen from the low side it points from high to low.
        event.points.push_back(
            {contact.point, aIsLow ? contact.normal : -contact.normal, contact.separation, low, high});
    }
    for (auto it = now.begin(); it != now.end();) {
        const bool known = m_pairs.count(it->first) != 0;
        it = (!known && closest[it->first] > kEnterSlop) ? now.erase(it) : std::next(it);
    }

    // Walk both sorted sets together, so events come in pair order.
    std::vector<Event> events;
    auto before = m_pairs.begin();
    auto after = now.begin();
    while (before != m_pairs.end() || after != now.end()) {
        if (after == now.end() || (before != m_pairs.end() && before->first < after->first)) {
            events.push_back(Event{Kind::Exit, before->second, {}, {}, {}});
            ++before;
        } else if (before == m_pairs.end() || after->first < before->first) {
            after->second.kind = Kind::Enter;
            events.push_back(after->second);
            ++after;
        } else {
            if (before->second.trigger != after->second.pair.trigger) {
                // Turned from solid into trigger or back: the old kind of contact ends, the new begins.
                events.push_back(Event{Kind::Exit, before->second, {}, {}, {}});
                after->second.kind = Kind::Enter;
                events.push_back(after->second);
            } else if (after->second.pair.trigger) {
                after->second.kind = Kind::Stay;
                events.push_back(after->second);
            }
            ++before;
            ++after;
        }
    }
    m_pairs.clear();
    for (auto& [key, event] : now)
        m_pairs.emplace(key, event.pair);

    for (const Event& event : events)
        deliver(event);
}

void ContactTracker::colliderDestroyed(Collider& collider) {
    const std::uint64_t id = collider.instanceId();
    std::vector<Pair> gone;
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        if (it->first.first == id || it->first.second == id) {
            gone.push_back(it->second);
            it = m_pairs.erase(it);
        } else {
            ++it;
        }
    }
    // Only the partner hears of it: the collider's own object is going away.
    for (const Pair& pair : gone) {
        const bool partnerIsA = pair.a.get() != &collider;
        deliverSide(Event{Kind::Exit, pair, {}, {}, {}}, partnerIsA);
    }
}

void ContactTracker::forget(std::uint64_t colliderId) {
    std::erase_if(m_pairs, [colliderId](const auto& entry) {
        return entry.first.first == colliderId || entry.first.second == colliderId;
    });
}

void ContactTracker::deliver(const Event& event) {
    deliverSide(event, true);
    deliverSide(event, false);
}

namespace {

Collision collisionFor(const std::vector<ContactPoint>& pointsFromA, bool fromA, Collider& other,
                       const glm::vec3& selfVelocity, const glm::vec3& otherVelocity) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    collision.relativeVelocity = otherVelocity - selfVelocity;
    for (ContactPoint p : pointsFromA) {
        if (!fromA) {
            p.normal = -p.normal;
            std::swap(p.thisCollider, p.otherCollider);
        }
        collision.contacts.push_back(p);
    }
    return collision;
}

void callHook(Component& component, bool enterOrStay, bool stay, bool trigger, Collider& other,
              const Collision& collision) {
    if (trigger) {
        if (stay) {
            component.onTriggerStay(other);
        } else if (enterOrStay) {
            component.onTriggerEnter(other);
        } else {
            component.onTriggerExit(other);
        }
    } else if (enterOrStay) {
        component.onCollisionEnter(collision);
    } else {
        component.onCollisionExit(collision);
    }
}

} // namespace

// Every woken component of the collider's object, and of its body's object when that is another one, hears
// of the contact; components that handlers destroy on the way are skipped.
void ContactTracker::deliverSide(const Event& event, bool fromA) {
    const Ref<Collider>& selfRef = fromA ? event.pair.a : event.pair.b;
    const Ref<Collider>& otherRef = fromA ? event.pair.b : event.pair.a;
    Collider* self = selfRef.get();
    Collider* other = otherRef.get();
    if (!self || !other) return;
    Collision collision;
    if (!event.pair.trigger) {
        collision = collisionFor(event.points, fromA, *other, fromA ? event.velocityA : event.velocityB,
                                 fromA ? event.velocityB : event.velocityA);
    }
    std::vector<Ref<GameObject>> targets{Ref<GameObject>(&self->gameObject())};
    if (Rigidbody* body = self->attachedRigidbody(); body && &body->gameObject() != &self->gameObject()) {
        targets.emplace_back(&body->gameObject());
    }
    for (const Ref<GameObject>& target : targets) {
        GameObject* object = target.get();
        if (!object) continue;
        std::vector<Ref<Component>> components;
        for (const auto& c : object->components())
            components.emplace_back(c.get());
        for (const Ref<Component>& ref : components) {
            if (!selfRef || !otherRef) return;
            Component* component = ref.get();
            if (!component || !component->hasAwoken()) continue;
            callHook(*component, event.kind != Kind::Exit, event.kind == Kind::Stay, event.pair.trigger,
                     *otherRef.get(), collision);
        }
    }
}

} // namespace engine
