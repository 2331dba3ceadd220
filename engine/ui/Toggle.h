#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

// An on/off control: a click flips it. `onValueChanged` fires when the value actually changes, also when
// code sets it; the check mark graphic is enabled exactly while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void describe(FieldList<Toggle>& fields) {
        fields.inherit<Selectable>()
            .field("graphic", &Toggle::graphic)
            // Set quietly: a document or a copy states the value, it does not change it.
            .property("isOn", &Toggle::isOn, &Toggle::setIsOnWithoutNotify);
    }

    UiEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return m_isOn; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void onPointerClick(PointerEventData& event) override;
    void onEnable() override { showState(); }

private:
    void showState();
    bool m_isOn = false;
};

} // namespace engine
