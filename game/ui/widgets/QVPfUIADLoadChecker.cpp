/*
 * Switches a marker by polling the advert manager every _checkingPeriod seconds.
 */
#include "game/ui/widgets/QVPfUIADLoadChecker.h"

#include "engine/core/Engine.h"
#include "game/managers/ADManagerBase.h"
#include "game/managers/Managers.h"

namespace game {

void QVPfUIADLoadChecker::awake() {
    // A pivot that is this component's own transform is not switched off here.
    if (_pivot && _pivot.get() != &transform()) _pivot->gameObject().setActive(false);
}

void QVPfUIADLoadChecker::update() {
    _elapsed += engine().time().unscaledDeltaTime;
    // Without managers _elapsed keeps growing, so the check comes on the first update after they
    // appear.
    if (_elapsed < _checkingPeriod || !Managers::Instance()) return;
    _Check();
    _elapsed = 0.0f;
}

void QVPfUIADLoadChecker::_Check() {
    Managers* managers = Managers::Instance();
    if (!_pivot || !managers || !managers->AD()) return;
    _pivot->gameObject().setActive(!managers->AD()->IsRewardLoaded());
}

} // namespace game
