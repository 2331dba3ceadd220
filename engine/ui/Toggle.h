#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

// An on/off control: a click flips it. `onValueChanged` fires when the value actually changes, also when
// code sets it; the check mark graphic is enabled exactly while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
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
