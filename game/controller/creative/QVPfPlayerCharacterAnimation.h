/*
 * Looks up the animator on its own object once, when waking, and forwards attack and die requests
 * to it as triggers.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// A leftover: the attack and die triggers of a player animator.
class QVPfPlayerCharacterAnimation : public engine::Component {
public:
    void awake() override {
        _animator = engine::Ref<engine::Animator>(getComponent<engine::Animator>());
        if (!_animator) return;
        _idAttackTrigger = engine::Animator::stringToHash("TriggerAttack");
        _idDieTrigger = engine::Animator::stringToHash("TriggerDie");
    }

    void AnimAttack() {
        // An attack trigger that is still set is not set a second time.
        if (_animator && !_animator->isTriggerSet(_idAttackTrigger)) _animator->setTrigger(_idAttackTrigger);
    }
    void AnimDead() {
        if (_animator) _animator->setTrigger(_idDieTrigger);
    }
    void AnimGetHit() {}

private:
    engine::Ref<engine::Animator> _animator;
    // The ids stay -1 when there is no animator; the methods test `_animator` first, so -1 is
    // never sent.
    int _idAttackTrigger = -1;
    int _idDieTrigger = -1;
};

} // namespace game
