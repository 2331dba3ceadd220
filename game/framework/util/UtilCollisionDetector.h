#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"

namespace game {

// Passes its object's trigger and collision notifications on to every component of a receiver object, as
// if the receiver itself had been touched. Nothing is passed on without a receiver or to its own object.
class UtilCollisionDetector : public engine::Component {
public:
    static void describe(engine::FieldList<UtilCollisionDetector>& fields) {
        fields.field("_receiver", &UtilCollisionDetector::_receiver);
    }

    engine::GameObject* Receiver() const { return _receiver.get(); }
    void SetReceiver(engine::GameObject* receiver) { _receiver = receiver; }

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;

private:
    template <class Notify> void Forward(Notify notify) const;

    engine::Ref<engine::GameObject> _receiver;
};

// Passes particle collisions of its object on to a receiver object, unless the particles hit the receiver.
class UtilParticleCollisionDetector : public engine::Component {
public:
    static void describe(engine::FieldList<UtilParticleCollisionDetector>& fields) {
        fields.field("_receiver", &UtilParticleCollisionDetector::_receiver);
    }

    engine::GameObject* Receiver() const { return _receiver.get(); }
    void SetReceiver(engine::GameObject* receiver) { _receiver = receiver; }

    void onParticleCollision(engine::GameObject& other) override;

private:
    engine::Ref<engine::GameObject> _receiver;
};

} // namespace game
