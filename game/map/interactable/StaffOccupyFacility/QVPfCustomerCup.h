/*
 * Adds a visible liquid level to the base cup. The surfaces are set up as data, gathered into a
 * map by recipe when the first menu is announced, and from then on one current surface receives
 * the fill changes.
 */
#pragma once

#include "game/map/interactable/StaffOccupyFacility/QVPfCustomerCupBase.h"

#include <map>
#include <vector>

namespace game {

// The drink cup with one liquid surface per drink, widening and rising with the fill level.
class QVPfCustomerCup : public QVPfCustomerCupBase {
public:
    struct _QVCoffeeSurfaceInfo {
        static void describe(engine::FieldList<_QVCoffeeSurfaceInfo>& fields) {
            fields.field("Recipe", &_QVCoffeeSurfaceInfo::Recipe)
                .field("Sufface", &_QVCoffeeSurfaceInfo::Sufface);
        }
        QVInteractableType::QVMenuType Recipe = QVInteractableType::QVMenuType::None;
        engine::Ref<engine::Transform> Sufface;
    };

    static void describe(engine::FieldList<QVPfCustomerCup>& fields) {
        using T = QVPfCustomerCup;
        fields.inherit<QVPfCustomerCupBase>()
            .field("_coffeeSurfaces", &T::_coffeeSurfaces)
            .field("_scaleFrom", &T::_scaleFrom)
            .field("_scaleTo", &T::_scaleTo)
            .field("_localPosFrom", &T::_localPosFrom)
            .field("_localPosTo", &T::_localPosTo);
    }

    void SetFillAmount(float fillAmount) override;
    void NotifyMenu(QVMenuType type) override;
    engine::Transform* CurrentSurface() const { return _sufface.get(); }

protected:
    void _VerifyAwake() override;

private:
    void _VerifySurfaces();

    std::vector<_QVCoffeeSurfaceInfo> _coffeeSurfaces;
    // Horizontal scale just above empty and at full; the vertical scale stays 1.
    float _scaleFrom = 1.0f;
    float _scaleTo = 1.48f;
    // Local height of the surface at empty and at full, following the same clamped fill as the
    // scale.
    float _localPosFrom = 0.0f;
    float _localPosTo = 0.09f;
    std::map<QVMenuType, engine::Ref<engine::Transform>> _suffaceCache;
    // The surface that SetFillAmount moves; null until a recipe with a surface is announced, and
    // filling then changes no surface.
    engine::Ref<engine::Transform> _sufface;
    bool _surfacesVerified = false;
};

} // namespace game
