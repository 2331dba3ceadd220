#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace game {

// A lid or flap that opens and closes with a short per-frame animation. IsOpened answers the target
// state at once; a pending completion runs exactly once: at the end of its animation, early when the
// opposite move starts, or never once Cleanup dropped it.
class QVDoorBase : public engine::Component {
public:
    using Callback = std::function<void()>;

    virtual void Cleanup() = 0;
    virtual bool IsOpened() const = 0;
    virtual void OpenDoor(bool withAnimation, Callback onComplete) = 0;
    virtual void CloseDoor(bool withAnimation, Callback onComplete) = 0;
};

} // namespace game
