/*
 * Shows and hides the game's panels and remembers which are up. SetUIMode replaces everything on
 * show, PushUIMode lays a panel over the present ones, and PopupUIMode takes the latest one off
 * again. Panels and modes are kept in two lists whose last entries belong together after a push. A
 * separate stack holds arbitrary objects, of which just the top one is visible, and switching to a
 * panel with SetUIMode empties it.
 */
#include "game/controller/ControllerUI.h"

#include "game/controller/InStoreScreenServices.h"
#include "game/controller/LevelShellServices.h"

namespace game {

namespace {

// Null when the panel is unset or has no such component; the lookup runs on each call, so nothing
// is cached.
template <class T> T* screenOf(const engine::Ref<engine::GameObject>& panel) {
    return panel ? panel->getComponent<T>() : nullptr;
}

void setShown(engine::GameObject* panel, bool shown) {
    if (panel) panel->setActive(shown);
}

} // namespace

void ControllerUI::describe(engine::FieldList<ControllerUI>& fields) {
    fields.field("_menuMain", &ControllerUI::_menuMain)
        .field("_menuPlaying", &ControllerUI::_menuPlaying)
        .field("_menuPlayResultSuccess", &ControllerUI::_menuPlayResultSuccess)
        .field("_menuPlayResultFail", &ControllerUI::_menuPlayResultFail);
}

void ControllerUI::awake() {
    // Needs all four panels; with one unset, the active states stay as the scene has them.
    if (!_menuMain || !_menuPlaying || !_menuPlayResultSuccess || !_menuPlayResultFail) return;
    setShown(_menuMain.get(), true);
    // Main is listed as showing but no mode is recorded, so GetCurrentUIMode reports None until a
    // mode is set or pushed.
    _currentShowing.push_back(_menuMain);
    setShown(_menuPlaying.get(), false);
    setShown(_menuPlayResultSuccess.get(), false);
    setShown(_menuPlayResultFail.get(), false);
}

engine::GameObject* ControllerUI::PanelOf(UIMode mode) const {
    switch (mode) {
    case UIMode::Main:
        return _menuMain.get();
    case UIMode::Playing:
        return _menuPlaying.get();
    case UIMode::PlayResultSuccess:
        return _menuPlayResultSuccess.get();
    case UIMode::PlayResultFail:
        return _menuPlayResultFail.get();
    case UIMode::None:
        break;
    }
    return nullptr;
}

// The effect arguments are ignored and the switch is immediate.
void ControllerUI::SetUIMode(UIMode mode, bool /*bWithEffect*/, float /*duration*/,
                             engine::Ease /*easeMethod*/) {
    if (mode == UIMode::None) {
        _HideAllShown();
        return;
    }
    engine::GameObject* panel = PanelOf(mode);
    // Checked before anything is hidden, so a mode without a panel leaves the present screen up.
    if (!panel) return;
    // Hiding has to come before showing: when the requested panel is already up, the reverse order
    // would switch it off again.
    _HideAllShown();
    _ClearStack();
    _uiMode.clear();
    setShown(panel, true);
    _currentShowing.emplace_back(panel);
    _uiMode.push_back(mode);
}

ControllerUI::UIMode ControllerUI::GetCurrentUIMode() const {
    return _uiMode.empty() ? UIMode::None : _uiMode.back();
}

void ControllerUI::SetController(ControllerGame* c) {
    if (auto* menu = MenuMain()) menu->SetController(c);
    if (auto* hud = MenuPlaying()) hud->SetController(c);
    if (auto* success = MenuPlayResultSuccess()) success->SetController(c);
    if (auto* fail = MenuPlayResultFail()) fail->SetController(c);
}

// The panels beneath stay active. After SetUIMode(Playing) and PushUIMode(PlayResultFail) both are
// shown and the current mode is PlayResultFail; PopupUIMode hides the latter and Playing is
// current again.
engine::GameObject* ControllerUI::PushUIMode(UIMode mode, float /*duration*/) {
    engine::GameObject* panel = PanelOf(mode);
    if (!panel) return nullptr;
    setShown(panel, true);
    _currentShowing.emplace_back(panel);
    _uiMode.push_back(mode);
    return panel;
}

void ControllerUI::PopupUIMode() {
    // Both lists are tested because calling back or pop_back on an empty vector is undefined
    // behaviour.
    if (_currentShowing.empty() || _uiMode.empty()) return;
    setShown(_currentShowing.back().get(), false);
    _currentShowing.pop_back();
    _uiMode.pop_back();
}

IQVPfUIMenuMain* ControllerUI::MenuMain() const {
    return screenOf<IQVPfUIMenuMain>(_menuMain);
}

IQVPfUIMenuPlaying* ControllerUI::MenuPlaying() const {
    return screenOf<IQVPfUIMenuPlaying>(_menuPlaying);
}

IQVPfUIMenuPlayResultSuccess* ControllerUI::MenuPlayResultSuccess() const {
    return screenOf<IQVPfUIMenuPlayResultSuccess>(_menuPlayResultSuccess);
}

IQVPfUIMenuPlayResultFail* ControllerUI::MenuPlayResultFail() const {
    return screenOf<IQVPfUIMenuPlayResultFail>(_menuPlayResultFail);
}

// A snapshot, oldest first; later pushes and pops do not change it.
std::vector<engine::GameObject*> ControllerUI::CurrentShowing() const {
    std::vector<engine::GameObject*> shown;
    for (const auto& panel : _currentShowing)
        shown.push_back(panel.get());
    return shown;
}

void ControllerUI::_PuchStackedUI(engine::GameObject* obj, float /*duration*/) {
    if (!obj) return;
    // Unlike PushUIMode, this hides the previous top. Pushing A and then B leaves just B visible,
    // and popping B brings A back.
    if (!_stack.empty()) setShown(_stack.back().get(), false);
    setShown(obj, true);
    _stack.emplace_back(obj);
}

void ControllerUI::_PopupStackedUI(float /*duration*/) {
    if (_stack.empty()) return;
    setShown(_stack.back().get(), false);
    _stack.pop_back();
    if (!_stack.empty()) setShown(_stack.back().get(), true);
}

void ControllerUI::_SetActiveWithEffect(engine::GameObject* obj, bool bActive, float /*duration*/,
                                        engine::Ease /*easeMethod*/) {
    setShown(obj, bActive);
}

void ControllerUI::_HideAllShown() {
    for (const auto& panel : _currentShowing)
        setShown(panel.get(), false);
    _currentShowing.clear();
}

// Hides the entries without bringing lower ones back, as _PopupStackedUI would.
void ControllerUI::_ClearStack() {
    for (const auto& panel : _stack)
        setShown(panel.get(), false);
    _stack.clear();
}

} // namespace game
