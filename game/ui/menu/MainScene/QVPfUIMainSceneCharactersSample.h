#pragma once

#include "game/input/QVInputHandlerSwipeAllDirection.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneUIBase.h"

namespace game {

// The sample of the Characters panel: its swipe handler listens only while the panel is shown.
class QVPfUIMainSceneCharactersSample : public QVPfUIMainSceneUIBase {
public:
    static void describe(engine::FieldList<QVPfUIMainSceneCharactersSample>& fields) {
        fields.inherit<QVPfUIMainSceneUIBase>();
    }

    QVInputHandlerSwipeAllDirection* InputHandler() const { return _inputHandler.get(); }

protected:
    void _MyAwake() override;
    void _OnUIShown() override {
        if (_inputHandler) _inputHandler->SetEnabled(true);
    }
    void _OnUIHidden() override {
        if (_inputHandler) _inputHandler->SetEnabled(false);
    }

private:
    void _OnSwipe(bool /*touched*/, float /*horizontal*/, float /*vertical*/, float /*deltaTime*/) {}

    engine::Ref<QVInputHandlerSwipeAllDirection> _inputHandler;
};

} // namespace game
