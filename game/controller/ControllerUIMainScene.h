#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"

#include <cstdint>
#include <map>
#include <vector>

namespace game {

class ControllerGameMainScene;
class QVPfUIMainSceneBattle;
class QVPfUIMainSceneChallenge;
class QVPfUIMainSceneCharacters;
class QVPfUIMainSceneEquipment;
class QVPfUIMainSceneShop;
class QVPfUIMainSceneUIBase;

// Owns the main scene's five panels, knows their left-to-right order and slides between them.
class ControllerUIMainScene : public engine::Component {
public:
    enum class UIMode : std::int32_t {
        None = 0,
        Shop = 1,
        Character = 2,
        Battle = 3,
        Equipment = 4,
        Challenge = 5
    };

    static void describe(engine::FieldList<ControllerUIMainScene>& fields);

    void awake() override;
    void start() override;

    void SetController(ControllerGameMainScene* controller);
    // Nothing for None or the current mode; a missing panel leaves the current mode as it was.
    void SetActiveUI(UIMode mode, bool withEffect);

    QVPfUIMainSceneShop* MenuShop() const;
    QVPfUIMainSceneCharacters* MenuCharacters() const;
    QVPfUIMainSceneBattle* MenuBattle() const;
    QVPfUIMainSceneEquipment* MenuEquipment() const;
    QVPfUIMainSceneChallenge* MenuChallenge() const;
    UIMode CurrentMode() const { return _currentMode; }
    // The panels whose slide-out has not finished, in the order they were hidden.
    std::vector<QVPfUIMainSceneUIBase*> PendingHide() const;
    float DurationUIChange() const { return _durationUIChange; }

private:
    QVPfUIMainSceneUIBase* _ModeOf(UIMode mode) const;
    int _PositionOf(UIMode mode) const;
    bool _HasAllPanels() const;

    engine::Ref<QVPfUIMainSceneShop> _menuShop;
    engine::Ref<QVPfUIMainSceneCharacters> _menuCharacters;
    engine::Ref<QVPfUIMainSceneBattle> _menuBattle;
    engine::Ref<QVPfUIMainSceneEquipment> _menuEquipment;
    engine::Ref<QVPfUIMainSceneChallenge> _menuChallenge;
    float _durationUIChange = 0.2f;
    std::map<UIMode, int> _uiModeOrder;
    UIMode _currentMode = UIMode::None;
    // Kept in insertion order: a panel is listed once.
    std::vector<engine::Ref<QVPfUIMainSceneUIBase>> _pendingHide;
};

} // namespace game
