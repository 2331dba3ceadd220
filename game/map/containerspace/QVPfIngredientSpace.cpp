/*
 * Holds a stack of ingredients of one type on a set of slot transforms. The slots are either laid
 * out in a grid or circle chosen by the space type, or are fixed points collected by _Verify. The
 * first ingredient pushed sets the type and, through SetSpaceType and _Rebuild, the layout; each
 * further one takes the next slot. Popping goes from the last back to the first, and the last pop
 * or Cleanup clears the type. Laid-out slots are then parked in a pool, from which _TakeSlot
 * reuses them.
 */
#include "game/map/containerspace/QVPfIngredientSpace.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "game/staticdata/QVStaticData.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace game {

namespace {

using SpaceType = QVInteractableType::QVContainerSpaceType;

// Columns run along x and rows along z; `cell` is the distance between neighbouring slot centres.
struct GridLayout {
    int columns = 0;
    int rows = 0;
    float cell = 0.0f;
};

struct CircleLayout {
    float radius = 0.0f;
};

// False leaves `grid` untouched and tells _LayOut to try the circles instead.
bool GridOf(SpaceType type, GridLayout& grid) {
    switch (type) {
    case SpaceType::Space1x1:
        // A single slot sits at the pivot's origin, so its cell size does not matter.
        grid = {1, 1, 0.0f};
        return true;
    case SpaceType::Space2x2Narrow:
        grid = {2, 2, 0.19f};
        return true;
    case SpaceType::Space2x2Medium:
        grid = {2, 2, 0.26f};
        return true;
    case SpaceType::Space2x2Wide:
        grid = {2, 2, 0.33f};
        return true;
    case SpaceType::Space3x3Narrow:
        grid = {3, 3, 0.15f};
        return true;
    case SpaceType::Space3x3Medium:
        grid = {3, 3, 0.175f};
        return true;
    case SpaceType::Space3x3Wide:
        grid = {3, 3, 0.2f};
        return true;
    case SpaceType::Space4x2Narrow:
        grid = {4, 2, 0.1f};
        return true;
    case SpaceType::Space4x2Medium:
        grid = {4, 2, 0.15f};
        return true;
    case SpaceType::Space4x2Wide:
        grid = {4, 2, 0.2f};
        return true;
    case SpaceType::Space4x3Narrow:
        grid = {4, 3, 0.1f};
        return true;
    case SpaceType::Space4x3Medium:
        grid = {4, 3, 0.15f};
        return true;
    case SpaceType::Space4x3Wide:
        grid = {4, 3, 0.2f};
        return true;
    default:
        return false;
    }
}

bool CircleOf(SpaceType type, CircleLayout& circle) {
    switch (type) {
    case SpaceType::SpaceCircle12Narrow:
        circle = {0.12f};
        return true;
    case SpaceType::SpaceCircle12Medium:
        circle = {0.22f};
        return true;
    case SpaceType::SpaceCircle12Wide:
        circle = {0.32f};
        return true;
    default:
        return false;
    }
}

} // namespace

void QVPfIngredientSpace::awake() {
    engine::Transform* pivot = _pivot.get();
    if (!pivot) return;
    pivot->setLocalPosition(_localOffset);
    _Verify();
    _Rebuild();
}

// Fixed points that are inactive are left out. While the list is empty or has a gap the flag stays
// unset, and GetTotalSpaceCount tries again.
void QVPfIngredientSpace::_Verify() {
    if (_awakeVerified) return;
    if (!_useSpaceType) {
        if (_spacePoints.empty()) return;
        std::vector<engine::Ref<engine::Transform>> points;
        for (const auto& point : _spacePoints) {
            if (!point) return; // a missing point leaves the space unverified; the scan runs again later
            if (point->gameObject().activeSelf()) points.push_back(point);
        }
        // Replaced only after the whole scan, so a scan that stops at a gap leaves the old slots
        // in place.
        _spaces = std::move(points);
    }
    _awakeVerified = true;
}

// Switches the slots off and keeps them for reuse, in their order; references that read as null
// are dropped.
void QVPfIngredientSpace::_ParkSlots() {
    for (const auto& slot : _spaces) {
        if (!slot) continue;
        slot->gameObject().setActive(false);
        _spacePool.push_back(slot);
    }
    _spaces.clear();
}

// Takes the oldest parked slot, throwing away pool entries that read as null, and creates a new
// object under the pivot only when none is left.
engine::Transform* QVPfIngredientSpace::_TakeSlot(int n) {
    engine::Transform* slot = nullptr;
    while (!_spacePool.empty() && !slot) {
        slot = _spacePool.front().get();
        _spacePool.erase(_spacePool.begin());
    }
    if (slot) {
        slot->gameObject().setActive(true);
    } else {
        engine::GameObject* created = engine().createObject("Space");
        created->transform().setParent(_pivot.get(), true);
        slot = &created->transform();
    }
    // A reused slot may carry the number of an earlier layout, so it is named anew.
    slot->gameObject().setName(fmt::format("Space_{}(Clone)", n));
    return slot;
}

// Parks every slot and takes back as many as the type needs: going from nine to four with an empty
// pool leaves five parked. Spaces with fixed points are not touched.
void QVPfIngredientSpace::_Rebuild() {
    if (!_useSpaceType || !_pivot) return;
    _ParkSlots();
    const int count = QVInteractableType::ContainableCountOf(_spaceType);
    if (_spaceType == SpaceType::None || count == 0) return;
    for (int n = 1; n <= count; ++n)
        _spaces.emplace_back(_TakeSlot(n));
    _LayOut();
}

void QVPfIngredientSpace::_LayOut() {
    const int count = static_cast<int>(_spaces.size());
    GridLayout grid;
    CircleLayout circle;
    if (GridOf(_spaceType, grid)) {
        // A layout with fewer slots than cells fills the first cells, row by row.
        const int cells = std::min(count, grid.columns * grid.rows);
        // The grid is centred on the pivot and starts at its low x, high z corner. In a 3 by 3
        // grid with cell 0.2, k = 5 is row 1, column 2, which gives x = -0.2 + 0.4 = 0.2 and z =
        // 0.2 - 0.2 = 0.
        for (int k = 0; k < cells; ++k) {
            const int row = k / grid.columns, column = k % grid.columns;
            const float x = -(grid.columns - 1) * grid.cell / 2.0f + column * grid.cell;
            const float z = (grid.rows - 1) * grid.cell / 2.0f - row * grid.cell;
            _spaces[k]->setLocalPosition(glm::vec3(x, 0.0f, z));
            // Clears the turn a reused slot may have kept from a circle layout.
            _spaces[k]->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    } else if (CircleOf(_spaceType, circle)) {
        for (int k = 0; k < count; ++k) {
            // Steps of 30 degrees let twelve slots close the circle. Slot 0 is at 90 degrees, on
            // the positive z axis, and slot 3 at 180 degrees, on the negative x axis.
            const float a = glm::radians(90.0f + 30.0f * static_cast<float>(k));
            const glm::vec3 position(circle.radius * std::cos(a), 0.0f, circle.radius * std::sin(a));
            _spaces[k]->setLocalPosition(position);
            // Facing the pivot's origin.
            _spaces[k]->setLocalEulerAngles(
                glm::vec3(0.0f, glm::degrees(std::atan2(-position.x, -position.z)), 0.0f));
        }
    }
}

// The slot count is compared too, because the type can already be set while its slots have not
// been built. With fixed points only the stored type changes.
void QVPfIngredientSpace::SetSpaceType(QVContainerSpaceType type) {
    if (type == _spaceType &&
        static_cast<int>(_spaces.size()) == QVInteractableType::ContainableCountOf(type))
        return;
    _spaceType = type;
    _Rebuild();
}

// An empty space takes any type but None, since its layout is chosen by the push;
// TryToPushIngredient can still refuse a type that has no space type.
bool QVPfIngredientSpace::CanPushItem(QVType pushItemType) const {
    if (pushItemType == QVType::None) return false;
    if (IsEmpty() || _spaces.empty()) return true;
    return pushItemType == _currentIngredientType && _ingredients.size() < _spaces.size();
}

// A space without slots is not full, as after the last pop has parked them.
bool QVPfIngredientSpace::IsFull() const {
    return !_spaces.empty() && _ingredients.size() >= _spaces.size();
}

// Verifies first, so that fixed points are counted even if awake has not collected them yet.
int QVPfIngredientSpace::GetTotalSpaceCount() {
    _Verify();
    return static_cast<int>(_spaces.size());
}

engine::Transform* QVPfIngredientSpace::SlotAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_spaces.size())) return nullptr;
    return _spaces[index].get();
}

// Refusals come before the ingredient is touched, though an empty space may have switched its
// layout by then.
bool QVPfIngredientSpace::TryToPushIngredient(QVPfCookableObjectBase* ingredient, bool withEffect,
                                              TransformList overrideSlicedObjectMoveFrom, Curve movePatternX,
                                              Curve movePatternY, Curve movePatternZ, float delay) {
    if (!ingredient) return false;
    const QVType type = ingredient->InteractableType();
    if (!IsEmpty() && type != _currentIngredientType) return false;
    if (!CanPushItem(type)) return false;
    const bool wasEmpty = IsEmpty();
    if (wasEmpty) {
        QVContainerSpaceType spaceType = QVContainerSpaceType::None;
        if (QVStaticData::HasInstance() && QVStaticData::Instance()->InventoryItemInfo())
            spaceType = QVStaticData::Instance()->InventoryItemInfo()->GetSpaceTypeOf(type);
        // Without static data, or for a type that has no space type there, an empty space refuses
        // the ingredient, even one with fixed points.
        if (spaceType == QVContainerSpaceType::None) return false;
        SetSpaceType(spaceType);
    }
    // The number held is the index of the next slot, so ingredient i stands in slot i. Beyond the
    // last slot SlotAt gives null and the push fails.
    engine::Transform* slot = SlotAt(static_cast<int>(_ingredients.size()));
    if (!slot) return false;
    // The move below ends at local zero, so the slot has to be the parent before it starts.
    ingredient->transform().setParent(slot, true);
    ingredient->ResetLocalScale();
    ingredient->DO_LocalMoveWithSlice(delay, withEffect ? 0.5f : 0.0f, true, glm::vec3(0.0f), true,
                                      glm::quat(1.0f, 0.0f, 0.0f, 0.0f), overrideSlicedObjectMoveFrom,
                                      nullptr, movePatternX, movePatternY, movePatternZ);
    // TryToPopupIngredient itself sets neither gravity nor interaction back.
    ingredient->EnableGravity(false);
    ingredient->SetInteractable(false);
    _ingredients.emplace_back(ingredient);
    if (wasEmpty) _currentIngredientType = type;
    return true;
}

// Peeking returns the last ingredient and changes nothing. A null result means an empty stack or
// an ingredient that no longer exists. With a null parent the ingredient stays under its slot, and
// the caller has to move it.
QVPfCookableObjectBase* QVPfIngredientSpace::TryToPopupIngredient(engine::Transform* parent, bool peek,
                                                                  bool withEffect) {
    if (_ingredients.empty()) return nullptr;
    QVPfCookableObjectBase* top = _ingredients.back().get();
    if (peek) return top;
    _ingredients.pop_back();
    // An emptied space forgets its type, so the next push may bring another one and choose a new
    // layout; fixed points stay in use.
    if (_ingredients.empty()) {
        if (_useSpaceType) _ParkSlots();
        _spaceType = QVContainerSpaceType::None;
        _currentIngredientType = QVType::None;
    }
    if (top && parent) {
        top->transform().setParent(parent, true);
        if (withEffect) top->DO_LocalReset(0.0f, 0.5f, true, true);
    }
    return top;
}

// Destroys the ingredients still held and then resets the space just as the last pop does.
void QVPfIngredientSpace::Cleanup() {
    for (const auto& ingredient : _ingredients)
        if (ingredient) ingredient->DestroySelf(0.0f, 0.0f);
    _ingredients.clear();
    if (_useSpaceType) _ParkSlots();
    _spaceType = QVContainerSpaceType::None;
    _currentIngredientType = QVType::None;
}

} // namespace game
