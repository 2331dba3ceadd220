#pragma once

#include "game/ui/hud/HudToastBase.h"

namespace game {

// The one-line toast telling the player what to do next. One instance lives for the whole run.
class QVPfUIWhatToDo : public HudToastBase {
public:
    static void describe(engine::FieldList<QVPfUIWhatToDo>& fields) {
        fields.inherit<HudToastBase>().field("_textWhatToDo", &QVPfUIWhatToDo::_textWhatToDo);
    }

    static QVPfUIWhatToDo* Instance();
    static bool HasInstance() { return Instance() != nullptr; }

    void ShowWhatToDo(const std::string& message);
    void HideWhatToDo(float duration);
    const engine::Text* MessageText() const { return _textWhatToDo.get(); }

    void awake() override;

protected:
    engine::Text* _MessageText() const override { return _textWhatToDo.get(); }

private:
    engine::Ref<engine::Text> _textWhatToDo;
};

} // namespace game
