/*
 * Hands out the run's shared services record, whose store pointer starts null.
 */
#include "game/behaviourtree/BehaviourTreeServices.h"

#include "game/framework/base/PerRun.h"

namespace game {

BehaviourTreeServices& BehaviourTreeServices::Current() {
    return PerRun<BehaviourTreeServices>();
}

} // namespace game
