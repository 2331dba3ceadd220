/*
 * Stores menu objects by a single slot index and derives the slot's local pose from that index,
 * using either a grid or a list of transforms. A push resolves the index, computes the pose,
 * parents the object to the root, records it in _retainedMenus and then animates or snaps it into
 * place. Both pops end in _TakeOut, which removes the record and, if a shift mode is set, has
 * _CloseGapAfter slide neighbours into the hole. Queries and pushes go by _retainedMenus when they
 * decide whether a slot is taken.
 */
#include "game/map/containerspace/QVPfStorageSpace.h"

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/AnimationCurveManager.h"
#include "game/managers/Managers.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {
// A dynamic_cast of null gives null, so a missing object and a cookable without the menu interface
// both read as None, which the searches below refuse to look for.
QVInteractableType::QVMenuType MenuTypeOf(const QVPfCookableObjectBase* item) {
    const auto* menu = dynamic_cast<const IQVPfMenuObject*>(item);
    return menu ? menu->GetMenuType() : QVInteractableType::QVMenuType::None;
}
} // namespace

void QVPfStorageSpace::describe(engine::FieldList<QVPfStorageSpace>& fields) {
    using T = QVPfStorageSpace;
    fields.field("_pivot", &T::_pivot)
        .field("_root", &T::_root)
        .field("_layoutMode", &T::_layoutMode)
        .field("_layoutStyle", &T::_layoutStyle)
        .field("_depthInveseDirection", &T::_depthInveseDirection)
        .field("_dimensionWidth", &T::_dimensionWidth)
        .field("_dimensionDepth", &T::_dimensionDepth)
        .field("_maxHeight", &T::_maxHeight)
        .field("_width", &T::_width)
        .field("_depth", &T::_depth)
        .field("_height", &T::_height)
        .field("_fixedLocalRotateAngle", &T::_fixedLocalRotateAngle)
        .field("_useRandomLocalRotate", &T::_useRandomLocalRotate)
        .field("_randomLocalRotateAngleRange", &T::_randomLocalRotateAngleRange)
        .field("_shiftMode", &T::_shiftMode)
        .field("_layoutPoints", &T::_layoutPoints);
}

void QVPfStorageSpace::awake() {
    if (_pivot && _root) _Verify();
}

void QVPfStorageSpace::_Verify() {
    if (_awakeVerified) return;
    // The grid needs no points, so they are checked in the transform mode alone.
    if (_layoutMode == _QVLayoutMode::LayoutByTransformPoint &&
        !std::all_of(_layoutPoints.begin(), _layoutPoints.end(), [](const auto& p) { return bool(p); }))
        return;
    _RefillEmptyIndices();
    _awakeVerified = true;
}

int QVPfStorageSpace::_MaxAccepableCount() const {
    switch (_layoutMode) {
    case _QVLayoutMode::LayoutByTransformPoint:
        return static_cast<int>(_layoutPoints.size());
    case _QVLayoutMode::LayoutByDimension:
        return _dimensionWidth * _dimensionDepth * _maxHeight;
    }
    // Reached for a mode value outside the enum; a capacity of zero makes the space count as full.
    return 0;
}

void QVPfStorageSpace::_RefillEmptyIndices() {
    _emptyIndices.clear();
    for (int i = 0; i < _MaxAccepableCount(); ++i)
        if (!_retainedMenus.contains(i)) _emptyIndices.push_back(i);
}

int QVPfStorageSpace::_IndexOf(int x, int y, int z) const {
    // x runs fastest, then z, then y. In a 3 by 3 grid, x 1, y 1, z 2 gives 3 * (2 + 3 * 1) + 1 =
    // 16, and LocalPositionOf undoes it: 16 % 3 = 1, (16 / 3) % 3 = 2, 16 / 9 = 1.
    return _dimensionWidth * (z + _dimensionDepth * y) + x;
}

glm::vec3 QVPfStorageSpace::LocalPositionOf(int index) const {
    if (_layoutMode == _QVLayoutMode::LayoutByTransformPoint) {
        if (index < 0 || index >= static_cast<int>(_layoutPoints.size()) || !_layoutPoints[index])
            return glm::vec3(0.0f);
        return _layoutPoints[index]->localPosition();
    }
    // The lower bound of 1 keeps the next line from dividing by zero.
    const int w = std::max(1, _dimensionWidth), d = std::max(1, _dimensionDepth);
    // y has no upper limit here, so an index past the grid stacks on top: in a 3 by 3 by 1 grid,
    // index 9 becomes x 0, z 0, y 1.
    const int x = index % w, z = (index / w) % d, y = index / (w * d);
    // Half the distance between the first and last column, used to centre the row on the origin.
    // Three columns 0.25 apart give 0.375 - 0.125 = 0.25, so BaseCenterLeftToRight puts them at
    // -0.25, 0 and 0.25.
    const float half = _width * static_cast<float>(w) / 2.0f - _width / 2.0f;
    float lx = 0.0f;
    switch (_layoutStyle) {
    case _QVStorageLayoutStyle::BaseLeft:
        lx = _width * x;
        break;
    case _QVStorageLayoutStyle::BaseRight:
        lx = -_width * x;
        break;
    case _QVStorageLayoutStyle::BaseCenterRightToLeft:
        lx = half - _width * x;
        break;
    case _QVStorageLayoutStyle::BaseCenterLeftToRight:
        lx = _width * x - half;
        break;
    }
    const float lz = _depth * static_cast<float>(z);
    return glm::vec3(lx, _height * static_cast<float>(y), _depthInveseDirection ? -lz : lz);
}

// In the grid mode with random rotation on, every call draws a new rotation, so ask once per
// placement and keep the result.
glm::quat QVPfStorageSpace::LocalRotationOf(int index) const {
    if (_layoutMode == _QVLayoutMode::LayoutByTransformPoint) {
        if (index < 0 || index >= static_cast<int>(_layoutPoints.size()) || !_layoutPoints[index])
            return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        return _layoutPoints[index]->localRotation();
    }
    if (!_useRandomLocalRotate) return engine::eulerDegreesToQuat(_fixedLocalRotateAngle);
    auto& random = RandomGenerator::Instance();
    const glm::vec3& range = _randomLocalRotateAngleRange;
    // Drawn in the order x, y, z.
    const float ax = random.GetRange(-range.x, range.x);
    // Separate statements fix the order of the draws; C++ leaves the evaluation order of function
    // arguments open, and the order decides which axis gets which number.
    const float ay = random.GetRange(-range.y, range.y);
    const float az = random.GetRange(-range.z, range.z);
    return engine::eulerDegreesToQuat(glm::vec3(ax, ay, az));
}

int QVPfStorageSpace::GetEmptyPushIndex() const {
    for (int i = 0; i < _MaxAccepableCount(); ++i)
        if (!_retainedMenus.contains(i)) return i;
    return -1;
}

// Requiring obj to be non-null stops a null argument from matching an entry whose object is gone,
// since the two pointers would compare equal.
int QVPfStorageSpace::FindIndexForObjectInSpace(const QVPfCookableObjectBase* obj) const {
    for (const auto& [index, item] : _retainedMenus)
        if (item.get() == obj && obj) return index;
    return -1;
}

bool QVPfStorageSpace::HasMenuInSpace(QVMenuType menuType, QVPfCookableObjectBase*& menuObject,
                                      int& pushPointIndex) const {
    // Reset before any return, so a failed search leaves no stale result with the caller.
    menuObject = nullptr;
    pushPointIndex = -1;
    if (menuType == QVMenuType::None || _retainedMenus.empty()) return false;
    for (const auto& [index, item] : _retainedMenus) {
        if (item && MenuTypeOf(item.get()) == menuType) {
            menuObject = item.get();
            pushPointIndex = index;
            return true;
        }
    }
    return false;
}

int QVPfStorageSpace::CountMenuItems(QVMenuType menuType) const {
    if (menuType == QVMenuType::None) return 0;
    int count = 0;
    for (const auto& [index, item] : _retainedMenus)
        if (item && MenuTypeOf(item.get()) == menuType) ++count;
    return count;
}

// A full space still takes an object past its last regular slot, at the index equal to the number held;
// once a box past the last slot has left while a later one stays, that index can be taken, and the object
// goes to the next free index above it rather than being refused.
int QVPfStorageSpace::_PushIndexFor(int indexToPush) const {
    if (indexToPush >= 0) return indexToPush;
    const int empty = GetEmptyPushIndex();
    if (empty >= 0) return empty;
    // Say nine slots are full and two extras sit at 9 and 10. Once 9 is taken out without
    // shifting, ten objects remain, index 10 is in use, and the next object goes to 11.
    int index = static_cast<int>(_retainedMenus.size());
    while (_retainedMenus.contains(index))
        ++index;
    return index;
}

bool QVPfStorageSpace::TryToPushMenuItem(int indexToPush, QVPfCookableObjectBase* item, bool useOffsetPos,
                                         const glm::vec3& offsetPos, bool useOffsetAngle,
                                         const glm::vec3& offsetAngle, bool withEffect) {
    if (!item) return false;
    // An index of zero or more is used as given, without a check against the capacity. If it is
    // taken, the push is refused before the object is touched.
    const int index = _PushIndexFor(indexToPush);
    if (_retainedMenus.contains(index)) return false;
    glm::vec3 position = LocalPositionOf(index);
    if (useOffsetPos) position += offsetPos;
    glm::quat rotation = LocalRotationOf(index);
    // The offset is added to the Euler angles axis by axis, in degrees, and not composed as a
    // second rotation.
    if (useOffsetAngle)
        rotation = engine::eulerDegreesToQuat(
            AfxGlobal::AngleNormalized(engine::quatToEulerDegrees(rotation)) + offsetAngle);
    // Must come before the move, because the pose is local to the root. With no root the object
    // keeps its current parent.
    if (engine::Transform* root = _root.get()) item->transform().setParent(root, true);
    // Recorded before the animation runs, so the slot already counts as taken while the object is
    // on its way.
    _retainedMenus.set(index, engine::Ref<QVPfCookableObjectBase>(item));
    if (withEffect) {
        const engine::AnimationCurve* curve = nullptr;
        if (Managers::HasInstance() && Managers::Instance()->AnimCurves())
            curve = Managers::Instance()->AnimCurves()->GetAnimationCurveFor(
                AnimationCurveManager::QVAnimationCurveType::PlaceStockInGrill);
        item->DO_LocalMove(0.0f, 0.5f, true, position, true, rotation, nullptr, curve, nullptr);
    } else {
        item->transform().setLocalPosition(position);
        item->transform().setLocalRotation(rotation);
    }
    return true;
}

QVPfCookableObjectBase* QVPfStorageSpace::PeekMenuitem(int index1D) const {
    if (index1D < 0) return nullptr;
    const auto* found = _retainedMenus.find(index1D);
    return found ? found->get() : nullptr;
}

QVPfCookableObjectBase* QVPfStorageSpace::_TakeOut(int index, engine::Transform* parent) {
    const auto* found = _retainedMenus.find(index);
    if (!found) return nullptr;
    // Read before the removal, because found points into the dictionary.
    QVPfCookableObjectBase* item = found->get();
    _retainedMenus.remove(index);
    if (item) item->transform().setParent(parent, true);
    _emptyIndices.push_back(index);
    // Comes after the removal, since the shift may write a neighbour into the freed index.
    if (_shiftMode != _QVShiftMode::None) _CloseGapAfter(index);
    return item;
}

QVPfCookableObjectBase* QVPfStorageSpace::TryToPopupMenuItem(int index1D, engine::Transform* parent) {
    if (index1D < 0 || _retainedMenus.empty()) return nullptr;
    return _TakeOut(index1D, parent);
}

QVPfCookableObjectBase* QVPfStorageSpace::TryToPopupMenuItem(QVMenuType menuType, engine::Transform* parent) {
    if (menuType == QVMenuType::None || _retainedMenus.empty()) return nullptr;
    int chosen = -1;
    // There is no early exit, so the last match in iteration order wins. HasMenuInSpace returns
    // the first, so the two can name different objects of the same type.
    for (const auto& [index, item] : _retainedMenus)
        if (item && MenuTypeOf(item.get()) == menuType) chosen = index;
    if (chosen < 0) return nullptr;
    return _TakeOut(chosen, parent);
}

void QVPfStorageSpace::_CloseGapAfter(int index) {
    const int w = std::max(1, _dimensionWidth), d = std::max(1, _dimensionDepth);
    const int x = index % w, z = (index / w) % d, y = index / (w * d);
    std::vector<std::pair<int, int>> moves; // from, to
    // Moves are gathered from the hole outward and stop at the next hole, so objects beyond that
    // one stay put. In a 3 by 3 by 3 grid with index 1 freed, ShiftYDown moves 10 to 1 and 19 to
    // 10, while ShiftZForward moves 4 to 1 and 7 to 4.
    if (_shiftMode == _QVShiftMode::ShiftYDown) {
        for (int level = y + 1; level < _maxHeight; ++level) {
            const int from = _IndexOf(x, level, z);
            if (!_retainedMenus.contains(from)) break;
            moves.emplace_back(from, _IndexOf(x, level - 1, z));
        }
    } else if (_shiftMode == _QVShiftMode::ShiftZForward) {
        for (int row = z + 1; row < d; ++row) {
            const int from = _IndexOf(x, y, row);
            if (!_retainedMenus.contains(from)) break;
            moves.emplace_back(from, _IndexOf(x, y, row - 1));
        }
    }
    // Every move is collected before any index changes, so no item overwrites another.
    std::vector<std::pair<int, engine::Ref<QVPfCookableObjectBase>>> moved;
    for (const auto& [from, to] : moves) {
        moved.emplace_back(to, *_retainedMenus.find(from));
        _retainedMenus.remove(from);
    }
    for (auto& [to, item] : moved) {
        _retainedMenus.set(to, item);
        // An entry whose object is gone still changes its index but has nothing to animate.
        // Offsets given at push are not stored, so a shifted object goes to the plain slot
        // position.
        if (auto* object = item.get())
            object->DO_LocalMove(0.0f, 0.25f, true, LocalPositionOf(to), false,
                                 glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    _RefillEmptyIndices();
}

void QVPfStorageSpace::Cleanup() {
    // The loop walks the dictionary while it destroys, so destroying an item must not pop it from
    // this space; the entries are dropped together afterwards.
    for (const auto& [index, item] : _retainedMenus)
        if (item) item->DestroySelf(0.0f, 0.0f);
    _retainedMenus.clear();
    _RefillEmptyIndices();
}

} // namespace game
