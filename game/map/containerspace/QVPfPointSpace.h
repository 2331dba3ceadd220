/*
 * Declares a set of points whose occupants are looked up by point index, so the caller chooses the
 * spot and an item keeps its index until it is popped or the space is cleaned up. The points and
 * the placement curve settings are bound through describe; the occupancy map is runtime state that
 * starts empty.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/datatype/QVDirectionType.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/managers/AnimationCurveManager.h"
#include "game/map/interactable/QVPfCookableObjectBase.h"

#include <map>
#include <optional>
#include <vector>

namespace game {

// Cookables at fixed, individually addressed points (grill spots, fryer baskets, ovens).
class QVPfPointSpace : public ComponentProperty {
public:
    using QVAnimationCurveType = AnimationCurveManager::QVAnimationCurveType;
    using QVDirectionSimple3D = QVDirectionType::QVDirectionSimple3D;

    static void describe(engine::FieldList<QVPfPointSpace>& fields) {
        using T = QVPfPointSpace;
        fields.field("_pivot", &T::_pivot)
            .field("_points", &T::_points)
            .field("_placePattern", &T::_placePattern)
            .field("_placePatternDirection", &T::_placePatternDirection);
    }

    void awake() override;

    // The lowest free index whose point resolves, or -1 when there is none.
    int GetEmptyIndex() const;
    // None (not an empty list) when no point is free.
    std::optional<std::vector<int>> GetEmptyIndices() const;
    int GetEmptyCount() const;
    bool IsEmpty() const;
    bool IsFull() const;
    engine::Transform* GetPointOf(int index) const;
    int GetMaxPointCount() const { return static_cast<int>(_points.size()); }
    // Hands out the live map, not a copy. A push, a pop or Cleanup changes it, so do not call
    // those while iterating over it.
    const std::map<int, engine::Ref<QVPfCookableObjectBase>>& GetAllOccupyingIngredient() const {
        return _occupied;
    }

    bool TryToPushIngredientAt(int index, QVPfCookableObjectBase* ingredient, bool withEffect,
                               float delay = 0.0f);
    QVPfCookableObjectBase* TryToPopupIngredient(int index, engine::Transform* parent);
    QVPfCookableObjectBase* PeekIngredient(int index) const;
    void Cleanup();

private:
    void _Verify();

    engine::Ref<engine::Transform> _pivot;
    std::vector<engine::Ref<engine::Transform>> _points;
    QVAnimationCurveType _placePattern = QVAnimationCurveType::PlaceStockInGrill;
    QVDirectionSimple3D _placePatternDirection = QVDirectionSimple3D::Y;
    bool _awakeVerified = false;
    // The presence of a key marks a point as taken, whether or not its handle still resolves.
    // Iteration runs in ascending index order.
    std::map<int, engine::Ref<QVPfCookableObjectBase>> _occupied;
};

} // namespace game
