/*
 * Holds the settings and the running state of a self-removing component. Both times are reached
 * through setters that enforce a lower bound, while the shrink switch and the target scale are
 * stored as given.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

#include <glm/vec3.hpp>

namespace game {

// Removes its object a set time after it comes into play, optionally shrinking it first.
class QVAutoDestroy : public engine::Component {
public:
    static void describe(engine::FieldList<QVAutoDestroy>& fields) {
        // The two times are bound as properties, not fields, so that loaded values pass through
        // the same limits as values set in code.
        fields
            .property("_destroyAfterSecond", &QVAutoDestroy::DestroyAfterSecond,
                      &QVAutoDestroy::SetDestroyAfterSecond)
            .field("_useScaleDownWhenDestroy", &QVAutoDestroy::_useScaleDownWhenDestroy)
            .field("_scaleDownScale", &QVAutoDestroy::_scaleDownScale)
            .property("_scaleDownDuration", &QVAutoDestroy::ScaleDownDuration,
                      &QVAutoDestroy::SetScaleDownDuration);
    }

    void update() override;
    void onDestroy() override;

    float DestroyAfterSecond() const { return _destroyAfterSecond; }
    // Negative times become 0, which starts the removal on the next update.
    void SetDestroyAfterSecond(float seconds) { _destroyAfterSecond = seconds < 0.0f ? 0.0f : seconds; }
    bool UseScaleDownWhenDestroy() const { return _useScaleDownWhenDestroy; }
    void SetUseScaleDownWhenDestroy(bool use) { _useScaleDownWhenDestroy = use; }
    glm::vec3 ScaleDownScale() const { return _scaleDownScale; }
    void SetScaleDownScale(const glm::vec3& scale) { _scaleDownScale = scale; }
    float ScaleDownDuration() const { return _scaleDownDuration; }
    void SetScaleDownDuration(float seconds) { _scaleDownDuration = seconds < 0.01f ? 0.01f : seconds; }

private:
    engine::Routine _CoroutineDestroy();

    float _destroyAfterSecond = 3.0f;
    bool _useScaleDownWhenDestroy = true;
    glm::vec3 _scaleDownScale{0.0f};
    float _scaleDownDuration = 0.5f;
    // Keeps counting when the limit changes: raising it from 3 to 5 after 2 s leaves 3 s to go.
    float _elapsed = 0.0f;
    bool _destroying = false;
};

} // namespace game
