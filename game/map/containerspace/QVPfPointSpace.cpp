/*
 * Places cookables on fixed points and records them in a map from point index to handle. A push
 * checks the index, parents the object to the point, starts its local reset and then records it; a
 * pop drops the record and hands the object to a new parent. The queries read the same map, so an
 * index counts as taken while it has an entry, even if the object behind the handle is gone.
 */
#include "game/map/containerspace/QVPfPointSpace.h"

#include "engine/core/Transform.h"
#include "game/managers/Managers.h"

#include <algorithm>

namespace game {

void QVPfPointSpace::awake() {
    if (_pivot) _Verify();
}

void QVPfPointSpace::_Verify() {
    // The flag is set once every point resolves, so a failed check is repeated by the next push or
    // pop. An empty list passes.
    if (_awakeVerified) return;
    _awakeVerified = std::all_of(_points.begin(), _points.end(), [](const auto& p) { return bool(p); });
}

int QVPfPointSpace::GetEmptyIndex() const {
    for (int i = 0; i < GetMaxPointCount(); ++i)
        if (_points[i] && !_occupied.contains(i)) return i;
    return -1;
}

std::optional<std::vector<int>> QVPfPointSpace::GetEmptyIndices() const {
    std::vector<int> indices;
    for (int i = 0; i < GetMaxPointCount(); ++i)
        if (_points[i] && !_occupied.contains(i)) indices.push_back(i);
    if (indices.empty()) return std::nullopt;
    return indices;
}

int QVPfPointSpace::GetEmptyCount() const {
    return std::max(0, GetMaxPointCount() - static_cast<int>(_occupied.size()));
}

bool QVPfPointSpace::IsEmpty() const {
    // With no points the space offers nothing either way: IsEmpty gives false and IsFull gives
    // true. With four points and one entry both are false.
    return !_points.empty() && _occupied.empty();
}

bool QVPfPointSpace::IsFull() const {
    return _points.empty() || static_cast<int>(_occupied.size()) >= GetMaxPointCount();
}

engine::Transform* QVPfPointSpace::GetPointOf(int index) const {
    if (index < 0 || index >= GetMaxPointCount()) return nullptr;
    return _points[index].get();
}

bool QVPfPointSpace::TryToPushIngredientAt(int index, QVPfCookableObjectBase* ingredient, bool withEffect,
                                           float delay) {
    _Verify();
    if (_points.empty() || !ingredient || index < 0 || index >= GetMaxPointCount() ||
        _occupied.contains(index))
        return false;
    engine::Transform* point = _points[index].get();
    if (!point) return false;
    // Parented first, because the reset further down works in the space of the new parent.
    ingredient->transform().setParent(point, true);
    ingredient->ResetLocalScale();
    const engine::AnimationCurve* curve = nullptr;
    if (Managers::HasInstance() && Managers::Instance()->AnimCurves())
        curve = Managers::Instance()->AnimCurves()->GetAnimationCurveFor(_placePattern);
    // At most one of these flags is true, so the curve goes to a single axis and the others get
    // null.
    const bool x = _placePatternDirection == QVDirectionSimple3D::X;
    const bool y = _placePatternDirection == QVDirectionSimple3D::Y;
    const bool z = _placePatternDirection == QVDirectionSimple3D::Z;
    ingredient->DO_LocalReset(delay, withEffect ? 0.5f : 0.0f, true, true, x ? curve : nullptr,
                              y ? curve : nullptr, z ? curve : nullptr);
    // A pop does not undo these two settings; they stay until other code changes them.
    ingredient->EnableGravity(false);
    ingredient->SetInteractable(false);
    _occupied[index] = ingredient;
    return true;
}

QVPfCookableObjectBase* QVPfPointSpace::TryToPopupIngredient(int index, engine::Transform* parent) {
    _Verify();
    auto it = _occupied.find(index);
    if (it == _occupied.end()) return nullptr;
    QVPfCookableObjectBase* item = it->second.get();
    // Erased before the object is checked, so a pop also frees an index whose object is gone. Null
    // therefore means either that or an index with no entry.
    _occupied.erase(it);
    if (item) item->transform().setParent(parent, true);
    return item;
}

QVPfCookableObjectBase* QVPfPointSpace::PeekIngredient(int index) const {
    auto it = _occupied.find(index);
    return it == _occupied.end() ? nullptr : it->second.get();
}

void QVPfPointSpace::Cleanup() {
    for (const auto& [index, item] : _occupied)
        if (item) item->DestroySelf(0.0f, 0.0f);
    _occupied.clear();
}

} // namespace game
