/*
 * Shows a list of actions as engine buttons and passes a pressed action to the invoke handler.
 * Both setters store their value and run _Apply(), which creates missing buttons and then decides
 * which are visible. Buttons are kept and reused by position, and a press looks its action up in
 * the current list.
 */
#include "game/ui/standins/ScreenStandInInteractableActions.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace game {

void ScreenStandInInteractableActions::SetInteractableButtons(const QVInteractableActionList& actions,
                                                              bool /*showCancelButtonOnPlaceFurniture*/) {
    _actions = actions;
    _Apply();
}

void ScreenStandInInteractableActions::ShowInteractableButtons(bool bShow) {
    _shown = bShow;
    _Apply();
}

engine::Button* ScreenStandInInteractableActions::ButtonAt(int index) const {
    // A null list counts as empty.
    const int count = _actions ? static_cast<int>(_actions->size()) : 0;
    if (index < 0 || index >= count || index >= static_cast<int>(_buttons.size())) return nullptr;
    return _buttons[static_cast<std::size_t>(index)].get();
}

void ScreenStandInInteractableActions::_Apply() {
    const int count = _actions ? static_cast<int>(_actions->size()) : 0;
    for (int i = 0; i < count; ++i)
        _EnsureButton(i);
    // Walks all buttons, not just those in the list, so leftovers get hidden: going from three
    // actions to one leaves buttons 1 and 2 inactive but ready for reuse.
    for (int i = 0; i < static_cast<int>(_buttons.size()); ++i) {
        if (engine::Button* button = _buttons[static_cast<std::size_t>(i)].get())
            button->gameObject().setActive(_shown && i < count);
    }
}

engine::Button* ScreenStandInInteractableActions::_EnsureButton(int index) {
    if (index < static_cast<int>(_buttons.size()) && _buttons[static_cast<std::size_t>(index)])
        return _buttons[static_cast<std::size_t>(index)].get();
    engine::RectTransform* rect =
        engine::createUiObject(engine(), "Action" + std::to_string(index), &transform());
    rect->setAnchorMin({1.0f, 0.0f});
    rect->setAnchorMax({1.0f, 0.0f});
    rect->setSizeDelta(kButtonSize);
    // Button 2 lands at (-200, 400 + 2 * 180) = (-200, 760).
    rect->setAnchoredPosition(kFirstButtonPosition + kButtonStep * static_cast<float>(index));
    rect->gameObject().addComponent<engine::Image>();
    auto* button = rect->gameObject().addComponent<engine::Button>();
    // Captures the position rather than the action, so a reused button follows whatever list is
    // set later.
    button->onClick.addListener(*this, [this, index] { _Press(index); });
    if (index >= static_cast<int>(_buttons.size())) _buttons.resize(static_cast<std::size_t>(index) + 1);
    _buttons[static_cast<std::size_t>(index)] = engine::Ref<engine::Button>(button);
    return button;
}

void ScreenStandInInteractableActions::_Press(int index) {
    // The list may have shrunk or gone since the button was made, so the index is checked again at
    // press time.
    if (!_actions || index >= static_cast<int>(_actions->size()) || !_onInvoke) return;
    // A copy: the handler may replace the list.
    const QVInteractableAction action = (*_actions)[static_cast<std::size_t>(index)];
    _onInvoke(action.first, action.second);
}

} // namespace game
