#include "engine/physics/ContactTracker.h"

#include "engine/core/ComponentSetStamp.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// A new contact needs the shapes this close; an existing one lasts while Bullet keeps its points (a couple
// of centimetres), so resting contacts do not flicker between enter and exit.
constexpr float kEnterSlop = 0.005f;
constexpr float kKeepSlop = 0.02f;

} // namespace

const ContactTracker::Pair* ContactTracker::known(const PairKey& key) const {
    auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), key,
                               [](const auto& entry, const PairKey& k) { return entry.first < k; });
    return it != m_pairs.end() && it->first == key ? &it->second : nullptr;
}

// This step's touching pairs into m_now[0, m_nowCount), sorted by key, each with its points in Bullet's
// order. A pair not touching before needs its shapes closer than one that is.
void ContactTracker::gatherTouching(PhysicsWorld& world) {
    m_raw.clear();
    world.collectContacts(m_raw, kKeepSlop);
    gatherRuns();
    m_nowCount = 0;
    for (std::size_t first = 0; first < m_runs.size();) {
        const PairKey key = m_runs[first].key;
        std::size_t last = first;
        float closest = m_raw[m_runs[first].begin].separation;
        bool trigger = false;
        for (; last < m_runs.size() && m_runs[last].key == key; ++last) {
            for (std::size_t i = m_runs[last].begin; i < m_runs[last].end; ++i) {
                closest = std::min(closest, m_raw[i].separation);
                trigger = trigger || m_raw[i].trigger;
            }
        }
        const Pair* before = known(key);
        if (before || closest <= kEnterSlop) addTouching(world, key, first, last, trigger, before);
        first = last;
    }
}

// The raw points in runs of one pair each (a manifold's points come together), sorted by pair and then by
// where they stand among the raw points: the points' own order within each pair.
void ContactTracker::gatherRuns() {
    m_runs.clear();
    for (std::size_t i = 0; i < m_raw.size(); ++i) {
        const RawContact& contact = m_raw[i];
        const std::uint64_t a = contact.a->instanceId(), b = contact.b->instanceId();
        const PairKey key = a < b ? PairKey{a, b} : PairKey{b, a};
        if (!m_runs.empty() && m_runs.back().key == key && m_runs.back().end == i) {
            ++m_runs.back().end;
        } else {
            m_runs.push_back({key, i, i + 1});
        }
    }
    std::sort(m_runs.begin(), m_runs.end(), [](const Run& x, const Run& y) {
        return x.key != y.key ? x.key < y.key : x.begin < y.begin;
    });
}

// A touching pair from its runs m_runs[first, last). Only a collision's handlers see the points.
void ContactTracker::addTouching(PhysicsWorld& world, const PairKey& key, std::size_t first, std::size_t last,
                                 bool trigger, const Pair* before) {
    if (m_nowCount == m_now.size()) m_now.emplace_back();
    auto& [slotKey, event] = m_now[m_nowCount++];
    slotKey = key;
    const RawContact& firstPoint = m_raw[m_runs[first].begin];
    const bool aIsLow = firstPoint.a->instanceId() < firstPoint.b->instanceId();
    Collider* low = aIsLow ? firstPoint.a : firstPoint.b;
    Collider* high = aIsLow ? firstPoint.b : firstPoint.a;
    event.pair = Pair{Ref<Collider>(low), Ref<Collider>(high), trigger};
    if (before) {
        event.pair.unheardComponents = before->unheardComponents;
        event.pair.unheardHierarchy = before->unheardHierarchy;
    }
    event.points.clear();
    for (std::size_t run = first; !trigger && run < last; ++run) {
        for (std::size_t i = m_runs[run].begin; i < m_runs[run].end; ++i) {
            const RawContact& contact = m_raw[i];
            // The raw normal points from b to a; seen from the low side it points from high to low.
            event.points.push_back({contact.point, contact.a == low ? contact.normal : -contact.normal,
                                    contact.separation, low, high});
        }
    }
    // Only a collision's enter tells its velocities.
    const bool entering = !before || before->trigger != trigger;
    const bool velocities = entering && !trigger;
    event.velocityA = velocities ? world.preStepVelocity(*low) : glm::vec3(0.0f);
    event.velocityB = velocities ? world.preStepVelocity(*high) : glm::vec3(0.0f);
}

void ContactTracker::update(PhysicsWorld& world) {
    gatherTouching(world);
    // Walk both sorted sets together, so events come in pair order.
    m_pending.clear();
    std::size_t before = 0, after = 0;
    while (before < m_pairs.size() || after < m_nowCount) {
        if (after == m_nowCount || (before < m_pairs.size() && m_pairs[before].first < m_now[after].first)) {
            m_pending.push_back({Kind::Exit, before++});
        } else if (before == m_pairs.size() || m_now[after].first < m_pairs[before].first) {
            m_pending.push_back({Kind::Enter, after++});
        } else {
            if (m_pairs[before].second.trigger != m_now[after].second.pair.trigger) {
                // Turned from solid into trigger or back: the old kind of contact ends, the new begins.
                m_pending.push_back({Kind::Exit, before});
                m_pending.push_back({Kind::Enter, after});
            } else if (m_now[after].second.pair.trigger) {
                m_pending.push_back({Kind::Stay, after});
            }
            ++before;
            ++after;
        }
    }
    // The last step's pairs stay readable for the exits while handlers change the new set.
    m_before.swap(m_pairs);
    m_pairs.clear();
    for (std::size_t i = 0; i < m_nowCount; ++i)
        m_pairs.emplace_back(m_now[i].first, m_now[i].second.pair);

    for (const Pending& pending : m_pending) {
        if (pending.kind == Kind::Exit) {
            deliver(Event{Kind::Exit, m_before[pending.index].second, {}, {}, {}});
        } else if (pending.kind == Kind::Stay && staysUnheard(m_pairs[pending.index].second)) {
            continue;
        } else {
            Event& event = m_now[pending.index].second;
            event.kind = pending.kind;
            deliver(event);
        }
    }
    m_before.clear();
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
                       Rigidbody* otherBody, const glm::vec3& selfVelocity, const glm::vec3& otherVelocity) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = otherBody;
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

bool ContactTracker::hearsStays(const GameObject& object) {
    for (const auto& component : object.components())
        if (component->m_wantsTriggerStay) return true;
    return false;
}

GameObject* ContactTracker::bodyObjectApart(const Collider& collider) const {
    Rigidbody* body = m_world.attachedRigidbody(collider);
    return body && &body->gameObject() != &collider.gameObject() ? &body->gameObject() : nullptr;
}

// The objects that would hear a stay on this side: the collider's own, and its body's when that is another.
bool ContactTracker::sideHearsStays(const Collider& collider) const {
    if (hearsStays(collider.gameObject())) return true;
    const GameObject* bodyObject = bodyObjectApart(collider);
    return bodyObject && hearsStays(*bodyObject);
}

// Most trigger pairs stay for many steps and nothing of theirs wants stays; once found so, the pair is
// passed over without looking again until a component is added or destroyed or the hierarchy changes.
bool ContactTracker::staysUnheard(Pair& pair) const {
    const std::uint64_t components = componentSetStamp(), hierarchy = Transform::hierarchyStamp();
    if (pair.unheardComponents == components && pair.unheardHierarchy == hierarchy) return true;
    const Collider* a = pair.a.get();
    const Collider* b = pair.b.get();
    if (!a || !b || sideHearsStays(*a) || sideHearsStays(*b)) return false;
    pair.unheardComponents = components;
    pair.unheardHierarchy = hierarchy;
    return true;
}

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
        collision = collisionFor(event.points, fromA, *other, m_world.attachedRigidbody(*other),
                                 fromA ? event.velocityA : event.velocityB,
                                 fromA ? event.velocityB : event.velocityA);
    }
    const std::array<Ref<GameObject>, 2> targets{Ref<GameObject>(&self->gameObject()),
                                                 Ref<GameObject>(bodyObjectApart(*self))};
    const bool stay = event.kind == Kind::Stay;
    for (const Ref<GameObject>& target : targets) {
        GameObject* object = target.get();
        if (!object || (stay && !hearsStays(*object))) continue;
        std::vector<Ref<Component>> components;
        for (const auto& c : object->components())
            components.emplace_back(c.get());
        for (const Ref<Component>& ref : components) {
            if (!selfRef || !otherRef) return;
            Component* component = ref.get();
            if (!component || !component->hasAwoken() || (stay && !component->m_wantsTriggerStay)) continue;
            callHook(*component, event.kind != Kind::Exit, event.kind == Kind::Stay, event.pair.trigger,
                     *otherRef.get(), collision);
        }
    }
}

} // namespace engine
