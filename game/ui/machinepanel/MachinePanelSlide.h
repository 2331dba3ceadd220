#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <glm/vec3.hpp>

namespace engine {
class Engine;
}

namespace game {

// The sideways slide the two machine panels share: the resting place of the moving part, recorded once,
// and the tweens in and out from the hidden offset.
class MachinePanelSlide {
public:
    static constexpr float kDuration = 0.75f;

    engine::Ref<engine::RectTransform> pivotShow;
    engine::Ref<engine::RectTransform> pivotMove;
    glm::vec3 hideOffset{1080.0f, 0.0f, 0.0f};

    bool HasPivots() const { return pivotShow && pivotMove; }
    // Records the resting place once and shows the root exactly while showing.
    void VerifyAwake(bool isShowing);
    bool AwakeVerified() const { return _awakeVerified; }
    // Stops the slide and puts the moving part back at rest.
    void KillTween(engine::Engine& engine);
    void SlideIn(engine::Engine& engine);
    // `onHidden` runs, bound to `owner`, when the slide ends.
    void SlideOut(engine::Engine& engine, const engine::Component* owner, std::function<void()> onHidden);
    glm::vec3 RestingPosition() const { return _originalLocalPos; }

private:
    glm::vec3 _originalLocalPos{0.0f};
    bool _awakeVerified = false;
};

} // namespace game
