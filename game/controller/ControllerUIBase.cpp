/*
 * Switches UI objects on and off by integer mode, asking the virtual _ObjectOfMode which object
 * belongs to a mode. Setting a mode replaces what is shown, pushing one adds its object beside the
 * rest, and popping takes the newest away. A separate stack, open to subclasses through protected
 * methods, swaps its top entry instead, and setting a mode that has an object empties it.
 */
#include "game/controller/ControllerUIBase.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {

// Entries whose reference yields null are left out, so the result can be shorter than the list and
// its indexes need not match.
std::vector<engine::GameObject*> livingOf(const std::vector<engine::Ref<engine::GameObject>>& list) {
    std::vector<engine::GameObject*> out;
    for (const auto& ref : list)
        if (engine::GameObject* obj = ref.get()) out.push_back(obj);
    return out;
}

} // namespace

void ControllerUIBase::describe(engine::FieldList<ControllerUIBase>& fields) {
    using T = ControllerUIBase;
    fields.field("_uiMode", &T::_uiMode)
        .field("_currentShowing", &T::_currentShowing)
        .field("_stack", &T::_stack);
}

void ControllerUIBase::SetUIMode(int mode, bool /*bWithEffect*/, float /*duration*/,
                                 engine::Ease /*easeMethod*/) {
    if (mode < 0) {
        _HideAllShowingUI();
        return;
    }
    // Looked up before anything is hidden, so a mode without an object leaves the screen and both
    // lists untouched.
    engine::GameObject* obj = _ObjectOfMode(mode);
    if (!obj) return;
    _HideAllShowingUI();
    _PopupAllStackedUI();
    _uiMode.clear();
    // Activation must follow the hiding: if this object was already showing, the reverse order
    // would leave it inactive.
    _SetActiveWithEffect(obj, true);
    _currentShowing.emplace_back(obj);
    _uiMode.push_back(mode);
}

engine::GameObject* ControllerUIBase::PushUIMode(int mode, float duration) {
    engine::GameObject* obj = _ObjectOfMode(mode);
    if (!obj) return nullptr;
    _SetActiveWithEffect(obj, true, duration);
    _currentShowing.emplace_back(obj);
    _uiMode.push_back(mode);
    return obj;
}

int ControllerUIBase::GetCurrentUIMode() const {
    return _uiMode.empty() ? -1 : _uiMode.back();
}

void ControllerUIBase::PopupUIMode() {
    if (_uiMode.empty() || _currentShowing.empty()) return;
    // Pushing left the earlier objects active, so none is reactivated here: with mode 1 set and 2
    // pushed, this hides 2's object and 1 is current again.
    _SetActiveWithEffect(_currentShowing.back().get(), false);
    _currentShowing.pop_back();
    _uiMode.pop_back();
}

std::vector<engine::GameObject*> ControllerUIBase::CurrentShowing() const {
    return livingOf(_currentShowing);
}

std::vector<engine::GameObject*> ControllerUIBase::Stacked() const {
    return livingOf(_stack);
}

void ControllerUIBase::_PuchStackedUI(engine::GameObject* obj, float duration) {
    // Hiding the old top first means that pushing the same object again still ends with it active.
    if (!_stack.empty()) _SetActiveWithEffect(_stack.back().get(), false, duration);
    _stack.emplace_back(obj);
    _SetActiveWithEffect(obj, true, duration);
}

void ControllerUIBase::_PopupStackedUI(float duration) {
    if (_stack.empty()) return;
    _SetActiveWithEffect(_stack.back().get(), false, duration);
    _stack.pop_back();
    if (!_stack.empty()) _SetActiveWithEffect(_stack.back().get(), true, duration);
}

void ControllerUIBase::_PopupAllStackedUI() {
    for (const auto& ref : _stack)
        _SetActiveWithEffect(ref.get(), false);
    _stack.clear();
}

void ControllerUIBase::_HideAllShowingUI() {
    for (const auto& ref : _currentShowing)
        _SetActiveWithEffect(ref.get(), false);
    _currentShowing.clear();
}

void ControllerUIBase::_SetActiveWithEffect(engine::GameObject* obj, bool bActive, float /*duration*/,
                                            engine::Ease /*easeMethod*/) {
    // A shown object destroyed by its own screen meanwhile is simply skipped.
    if (obj) obj->setActive(bActive);
}

} // namespace game
