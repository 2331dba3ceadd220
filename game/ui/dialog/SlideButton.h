#pragma once

#include "engine/core/Ref.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <glm/vec3.hpp>

namespace game {

class IQVPfUITutorialTap;

namespace dialog {

// The single button that slides in from the side of the close-store and leave dialogs: its resting place
// is where the template puts it, and it waits off-screen at rest + offset.
struct SlideButton {
    static constexpr float SlideDuration = 0.5f;

    // Once per object: takes the resting place and parks the button hidden at its waiting place.
    static void Verify(bool& awakeVerified, const engine::Ref<QVPfUISimpleButton>& button, glm::vec3& rest,
                       const glm::vec3& hideOffset);
    // Stops the slide and puts the button back at rest.
    static void KillTween(const engine::Ref<QVPfUISimpleButton>& button, const glm::vec3& rest);
    // Slides on game time, so a slide stands still while the game is paused.
    static void Show(const engine::Ref<QVPfUISimpleButton>& button, const glm::vec3& rest,
                     const glm::vec3& hideOffset, bool bShow, bool withEffect);
};

// A tap pointer from the pool on a UI button, staying until its opener removes it, drawn above dialogs;
// null when the pool gives none.
engine::Component* ShowTapPointerOn(QVPfUISimpleButton& button, engine::Transform* parent);
// Destroys the pointer's object (pointers never go back to the pool) and forgets it.
void ClearTapPointer(engine::Ref<engine::Component>& pointer);

} // namespace dialog
} // namespace game
