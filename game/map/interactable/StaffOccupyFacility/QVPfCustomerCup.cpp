/*
 * Shows the drink in a cup by switching on the surface of the current recipe and scaling it with
 * the fill level. NotifyMenu must choose the surface before SetFillAmount can have a visible
 * effect.
 */
#include "game/map/interactable/StaffOccupyFacility/QVPfCustomerCup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace game {

void QVPfCustomerCup::_VerifyAwake() {
    if (_IsVerifyAwaked()) return;
    QVPfCustomerCupBase::_VerifyAwake();
}

// Has its own flag, so surfaces are collected on the first NotifyMenu even if awake has not run.
void QVPfCustomerCup::_VerifySurfaces() {
    if (_surfacesVerified) return;
    _surfacesVerified = true;
    for (const _QVCoffeeSurfaceInfo& info : _coffeeSurfaces) {
        engine::Transform* surface = info.Sufface.get();
        if (info.Recipe == QVMenuType::None || !surface) break;
        surface->gameObject().setActive(false);
        // The first surface for a recipe is kept; a duplicate stays switched off.
        _suffaceCache.try_emplace(info.Recipe, surface);
    }
}

void QVPfCustomerCup::NotifyMenu(QVMenuType type) {
    _VerifySurfaces();
    QVPfCustomerCupBase::NotifyMenu(type);
    for (const auto& [recipe, ref] : _suffaceCache) {
        engine::Transform* surface = ref.get();
        if (!surface) continue;
        const bool current = recipe == type;
        surface->gameObject().setActive(current);
        if (current) _sufface = surface;
    }
    // Runs after the switch so that the new surface, not the old one, starts out empty.
    if (_suffaceCache.contains(type)) SetFillAmount(0.0f);
}

void QVPfCustomerCup::SetFillAmount(float fillAmount) {
    QVPfCustomerCupBase::SetFillAmount(fillAmount);
    engine::Transform* surface = _sufface.get();
    if (!surface) return;
    const float a = std::clamp(fillAmount, 0.0f, 1.0f);
    // With the default range, a fill of 0.5 gives a scale of 1.24 and a height of 0.045; a fill of
    // 1.5 is clamped to 1.48 and 0.09.
    const float s = _scaleFrom + a * (_scaleTo - _scaleFrom);
    // Zero needs its own case, because _scaleFrom alone would still show a full disc at the
    // bottom.
    surface->setLocalScale(fillAmount <= 0.0f ? glm::vec3(0.0f) : glm::vec3(s, 1.0f, s));
    surface->setLocalPosition(glm::vec3(0.0f, _localPosFrom + a * (_localPosTo - _localPosFrom), 0.0f));
}

} // namespace game
