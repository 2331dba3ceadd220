/*
 * Slides between five panels that have fixed positions from 0 to 4. Awake fills the position table
 * and hides the panels, start brings up the battle panel, and SetActiveUI then does each switch:
 * it finishes slides still running, sends the current panel out and brings the next one in.
 * Comparing the two positions gives the direction. Panels on their way out wait in _pendingHide
 * until their callback removes them or the next switch cuts them short.
 */
#include "game/controller/ControllerUIMainScene.h"

#include "game/ui/menu/MainScene/QVPfUIMainSceneBattle.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneChallenge.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneCharacters.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneEquipment.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneShop.h"

#include <algorithm>

namespace game {

void ControllerUIMainScene::describe(engine::FieldList<ControllerUIMainScene>& fields) {
    using T = ControllerUIMainScene;
    fields.field("_menuShop", &T::_menuShop)
        .field("_menuCharacters", &T::_menuCharacters)
        .field("_menuBattle", &T::_menuBattle)
        .field("_menuEquipment", &T::_menuEquipment)
        .field("_menuChallenge", &T::_menuChallenge)
        .field("_durationUIChange", &T::_durationUIChange);
}

bool ControllerUIMainScene::_HasAllPanels() const {
    return _menuShop && _menuCharacters && _menuBattle && _menuEquipment && _menuChallenge;
}

void ControllerUIMainScene::awake() {
    // With a panel unset the position table stays empty, so _PositionOf gives -1 for each mode and
    // SetActiveUI never makes one current. The check also lets the loop below dereference _ModeOf
    // without testing it.
    if (!_HasAllPanels()) return;
    _uiModeOrder = {{UIMode::Shop, 0},
                    {UIMode::Character, 1},
                    {UIMode::Battle, 2},
                    {UIMode::Equipment, 3},
                    {UIMode::Challenge, 4}};
    for (UIMode mode :
         {UIMode::Shop, UIMode::Character, UIMode::Battle, UIMode::Equipment, UIMode::Challenge})
        _ModeOf(mode)->HideUI(true, 0.0f, nullptr);
}

void ControllerUIMainScene::start() {
    // Shown, but not made current: it stays beside the current panel until it has itself been current.
    if (_menuBattle) _menuBattle->ShowUI(true, 0.0f);
}

void ControllerUIMainScene::SetController(ControllerGameMainScene* controller) {
    // Unlike awake, this runs with an incomplete set too, so each panel is tested and the missing
    // ones are skipped.
    for (UIMode mode :
         {UIMode::Shop, UIMode::Character, UIMode::Battle, UIMode::Equipment, UIMode::Challenge})
        if (QVPfUIMainSceneUIBase* panel = _ModeOf(mode)) panel->SetController(controller);
}

QVPfUIMainSceneUIBase* ControllerUIMainScene::_ModeOf(UIMode mode) const {
    switch (mode) {
    case UIMode::Shop:
        return _menuShop.get();
    case UIMode::Character:
        return _menuCharacters.get();
    case UIMode::Battle:
        return _menuBattle.get();
    case UIMode::Equipment:
        return _menuEquipment.get();
    case UIMode::Challenge:
        return _menuChallenge.get();
    case UIMode::None:
        break;
    }
    return nullptr;
}

int ControllerUIMainScene::_PositionOf(UIMode mode) const {
    const auto found = _uiModeOrder.find(mode);
    return found == _uiModeOrder.end() ? -1 : found->second;
}

void ControllerUIMainScene::SetActiveUI(UIMode mode, bool withEffect) {
    if (mode == UIMode::None || mode == _currentMode) return;
    // Both positions are read before _currentMode changes. With no current mode the old position
    // is -1, so a first switch counts as a move to a higher position.
    const int oldPos = _PositionOf(_currentMode);
    const int newPos = _PositionOf(mode);
    const float duration = withEffect ? _durationUIChange : 0.0f;

    // A panel still sliding out disappears at once.
    for (auto& pending : _pendingHide)
        if (QVPfUIMainSceneUIBase* panel = pending.get()) panel->HideUI(true, 0.0f, nullptr);
    // Emptied before the new panel is shown, so going back to a panel that was still sliding out
    // does not leave it listed as pending.
    _pendingHide.clear();

    QVPfUIMainSceneUIBase* current = _ModeOf(_currentMode);
    if (oldPos >= 0 && current) {
        engine::Ref<QVPfUIMainSceneUIBase> leaving(current);
        // The direction flag is the opposite of the one given to ShowUI below. From Shop (0) to
        // Equipment (3) this passes true and ShowUI gets false; on the way back they are false and
        // true.
        current->HideUI(newPos > oldPos, duration, bound([this, leaving] {
                            std::erase_if(_pendingHide,
                                          [&](const auto& p) { return p.get() == leaving.get(); });
                        }));
        _pendingHide.push_back(leaving);
    }
    QVPfUIMainSceneUIBase* next = _ModeOf(mode);
    if (newPos >= 0 && next) {
        next->ShowUI(newPos <= oldPos, duration);
        // Changed only once a next panel has been found and shown, so the following switch takes
        // its old position from a panel that was really brought in.
        _currentMode = mode;
    }
}

// Builds a new vector, so a caller can keep or walk it while later switches change the pending
// list.
std::vector<QVPfUIMainSceneUIBase*> ControllerUIMainScene::PendingHide() const {
    std::vector<QVPfUIMainSceneUIBase*> panels;
    for (const auto& panel : _pendingHide)
        panels.push_back(panel.get());
    return panels;
}

QVPfUIMainSceneShop* ControllerUIMainScene::MenuShop() const {
    return _menuShop.get();
}
QVPfUIMainSceneCharacters* ControllerUIMainScene::MenuCharacters() const {
    return _menuCharacters.get();
}
QVPfUIMainSceneBattle* ControllerUIMainScene::MenuBattle() const {
    return _menuBattle.get();
}
QVPfUIMainSceneEquipment* ControllerUIMainScene::MenuEquipment() const {
    return _menuEquipment.get();
}
QVPfUIMainSceneChallenge* ControllerUIMainScene::MenuChallenge() const {
    return _menuChallenge.get();
}

} // namespace game
