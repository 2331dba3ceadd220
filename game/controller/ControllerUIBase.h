#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/tween/Easing.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class ControllerGame;

// A stack of UI modes: one set of shown objects for the current mode, plus a stack of objects pushed
// over it. Subclasses say which object a mode shows. Switching is immediate; the effect arguments are
// accepted so that callers can ask for a slide without caring whether a subclass animates it.
class ControllerUIBase : public engine::Component {
public:
    static void describe(engine::FieldList<ControllerUIBase>& fields);

    void awake() override { _MyAwake(); }
    void start() override { _MyStart(); }

    virtual void SetController(ControllerGame* /*controller*/) {}

    // A negative mode hides everything shown; a mode without an object changes nothing.
    void SetUIMode(int mode, bool bWithEffect = false, float duration = 0.0f,
                   engine::Ease easeMethod = engine::Ease::Linear);
    // Shows the mode's object over the current ones; null when the mode has none.
    engine::GameObject* PushUIMode(int mode, float duration = 0.0f);
    // The last mode, or -1 when none.
    int GetCurrentUIMode() const;
    void PopupUIMode();

    const std::vector<int>& UIModes() const { return _uiMode; }
    std::vector<engine::GameObject*> CurrentShowing() const;
    std::vector<engine::GameObject*> Stacked() const;

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual engine::GameObject* _ObjectOfMode(int /*mode*/) { return nullptr; }

    void _PuchStackedUI(engine::GameObject* obj, float duration = 0.0f);
    void _PopupStackedUI(float duration = 0.0f);
    void _PopupAllStackedUI();
    void _HideAllShowingUI();
    void _SetActiveWithEffect(engine::GameObject* obj, bool bActive, float duration = 0.0f,
                              engine::Ease easeMethod = engine::Ease::Linear);

private:
    std::vector<int> _uiMode;
    std::vector<engine::Ref<engine::GameObject>> _currentShowing;
    std::vector<engine::Ref<engine::GameObject>> _stack;
};

} // namespace game
