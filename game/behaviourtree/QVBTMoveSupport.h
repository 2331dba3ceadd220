#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "game/behaviourtree/QVSharedTypes.h"
#include "game/map/npc/QVPfNPCBase.h"

#include <memory>

namespace game::btsupport {

inline bool IsOn(const std::shared_ptr<engine::bt::SharedBool>& flag) {
    return flag && flag->value();
}

// Asks the NPC for an animation when playing animations is on and the variable holds one.
inline void RequestAnim(QVPfNPCBase* npc, const std::shared_ptr<engine::bt::SharedBool>& playAnim,
                        const std::shared_ptr<QVSharedNPCAnimType>& anim) {
    if (!npc || !IsOn(playAnim) || !anim || !anim->hasValue()) return;
    npc->InvokeAnim(anim->value());
}

} // namespace game::btsupport
