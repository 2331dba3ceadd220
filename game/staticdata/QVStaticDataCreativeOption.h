#pragma once

#include "game/staticdata/QVStaticDataBase.h"

namespace game {

// Options of the advertising-video build. The holder keeps no reference to it.
class QVStaticDataCreativeOption : public QVStaticDataBase {
public:
    bool ShowHightlight = false;
    float InputControlJoystickSpeed = 1.0f;
    float InputControlRotateSpeed = 0.2f;
};

} // namespace game
