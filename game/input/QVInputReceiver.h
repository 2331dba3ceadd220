#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// An object that receives input, with the number its sender knows it by.
struct QVInputReceiver {
    engine::Ref<engine::GameObject> objectReceiver;
    int receiverID = 0;
};

} // namespace game
