/*
 * Keeps a stack of cookables as handles and reads occupancy from the length of the held list, not
 * from the slot transforms. The pivot, space type settings, fixed points and offset are bound
 * through describe, while the slot pool, the slots, the held items and their type are runtime
 * state left out of it. Callers work through the two TryTo methods; building and laying out slots
 * stays private.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/map/interactable/QVPfCookableObjectBase.h"

#include <vector>

namespace game {

// A stack of slots holding cookables of one type, last in first out: fixed points of the template, or
// slots built and laid out from a container space type.
class QVPfIngredientSpace : public ComponentProperty {
public:
    using QVType = QVInteractableType::QVType;
    using QVContainerSpaceType = QVInteractableType::QVContainerSpaceType;
    using Curve = const engine::AnimationCurve*;
    using TransformList = const std::vector<engine::Transform*>*;

    static void describe(engine::FieldList<QVPfIngredientSpace>& fields) {
        using T = QVPfIngredientSpace;
        // The strings are the names the values are bound under, separate from the C++ members. A
        // member can be renamed freely, but changing a string breaks the match with data written
        // under the old name.
        fields.field("_pivot", &T::_pivot)
            .field("_useSpaceType", &T::_useSpaceType)
            .field("_spaceType", &T::_spaceType)
            .field("_spacePoints", &T::_spacePoints)
            .field("_localOffset", &T::_localOffset);
    }

    void awake() override;

    QVContainerSpaceType SpaceType() const { return _spaceType; }
    void SetSpaceType(QVContainerSpaceType type);
    QVType CurrentIngredientType() const { return _currentIngredientType; }

    bool CanPushItem(QVType pushItemType) const;
    bool IsEmpty() const { return _ingredients.empty(); }
    bool IsFull() const;
    // Counts entries, not live objects: a handle whose object has been destroyed still counts
    // while it stays in the list, and IsEmpty follows the same rule.
    int GetCurrentOccupyCount() const { return static_cast<int>(_ingredients.size()); }
    // Not const, unlike the queries around it, so it cannot be called through a const space.
    int GetTotalSpaceCount();
    bool TryToPushIngredient(QVPfCookableObjectBase* ingredient, bool withEffect,
                             TransformList overrideSlicedObjectMoveFrom = nullptr,
                             Curve movePatternX = nullptr, Curve movePatternY = nullptr,
                             Curve movePatternZ = nullptr, float delay = 0.0f);
    QVPfCookableObjectBase* TryToPopupIngredient(engine::Transform* parent, bool peek, bool withEffect);
    void Cleanup();

    engine::Transform* SlotAt(int index) const;

private:
    void _Verify();
    void _Rebuild();
    void _ParkSlots();
    engine::Transform* _TakeSlot(int n);
    void _LayOut();

    engine::Ref<engine::Transform> _pivot;
    bool _useSpaceType = false;
    QVContainerSpaceType _spaceType = QVContainerSpaceType::None;
    std::vector<engine::Ref<engine::Transform>> _spacePoints;
    glm::vec3 _localOffset{0.0f};
    std::vector<engine::Ref<engine::Transform>> _spacePool;
    std::vector<engine::Ref<engine::Transform>> _spaces;
    QVType _currentIngredientType = QVType::None;
    std::vector<engine::Ref<QVPfCookableObjectBase>> _ingredients;
    bool _awakeVerified = false;
};

} // namespace game
