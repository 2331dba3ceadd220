#pragma once

#include "engine/ui/ButtonListener.h"
#include "engine/ui/Selectable.h"

#include "engine/ui/UiEvent.h"
#include <vector>

namespace engine {

// A push button: a click over it (down and up on it, no drag taken elsewhere) raises `onClick` while it is
// active and interactable. A subclass extends the press and release hooks (hold-to-repeat) by overriding
// onPointerDown and onPointerUp and calling these. Listeners bound in the document ("onClick", a list of
// ButtonListener) run first, then those added by code.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void describe(FieldList<Button>& fields) {
        fields.inherit<Selectable>().field("onClick", &Button::documentListeners);
    }

    UiEvent<> onClick;
    std::vector<ButtonListener> documentListeners;

    // Raises the click from code, under the same conditions as a pointer click.
    void click();

    void onPointerClick(PointerEventData& event) override;
};

} // namespace engine
