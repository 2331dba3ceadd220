/*
 * Attaches objects to a character's hands and waist, at most one per point. The authored points
 * are gathered into a lookup map that leaves out missing ones, while a second map records what is
 * held. PushObject fills a point, PopupObject hands its object to a new parent, and Cleanup sends
 * everything away.
 */
#include "game/map/npc/QVPfNPCBodyPointManager.h"

#include "engine/core/Transform.h"
#include "game/map/QVPfTweenObjectBase.h"

namespace game {

void QVPfNPCBodyPointManager::SetBodyPoints(engine::Transform* leftHand, engine::Transform* rightHand,
                                            engine::Transform* waist) {
    _leftHand = leftHand;
    _rightHand = rightHand;
    _waist = waist;
    // Clearing the flag makes _VerifyAwake rebuild the map; otherwise the old points would stay in
    // use.
    _awakeVerified = false;
    _VerifyAwake();
}

void QVPfNPCBodyPointManager::_VerifyAwake() {
    if (_awakeVerified) return;
    _awakeVerified = true;
    _allBodyPointCache.clear();
    if (_leftHand) _allBodyPointCache[QVBodyPointType::LeftHand] = _leftHand;
    if (_rightHand) _allBodyPointCache[QVBodyPointType::RightHand] = _rightHand;
    if (_waist) _allBodyPointCache[QVBodyPointType::Waist] = _waist;
}

engine::Transform* QVPfNPCBodyPointManager::_ParentOf(QVBodyPointType bodyType) const {
    auto it = _allBodyPointCache.find(bodyType);
    return it == _allBodyPointCache.end() ? nullptr : it->second.get();
}

bool QVPfNPCBodyPointManager::PushObject(QVBodyPointType bodyType, QVPfTweenObjectBase* obj,
                                         bool /*resetPosition*/, bool withEffect) {
    // Lets a push work even before this component has woken.
    _VerifyAwake();
    // PeekObject gives null for a record whose object is gone, so such a point accepts a new
    // object.
    if (!obj || PeekObject(bodyType)) return false;
    engine::Transform* point = _ParentOf(bodyType);
    if (!point) return false;
    // A record whose object is gone is simply replaced.
    _occupied[bodyType] = obj;
    obj->transform().setParent(point, true);
    if (withEffect)
        obj->DO_LocalReset(0.0f, 0.5f, true, true);
    else
        obj->ResetLocalTransform(false);
    return true;
}

QVPfTweenObjectBase* QVPfNPCBodyPointManager::PopupObject(QVBodyPointType bodyType,
                                                          engine::Transform* parent) {
    QVPfTweenObjectBase* obj = PeekObject(bodyType);
    if (!obj) return nullptr;
    obj->transform().setParent(parent, true);
    // Erased only after a live object was found; a stale record stays until the next push or
    // Cleanup.
    _occupied.erase(bodyType);
    return obj;
}

QVPfTweenObjectBase* QVPfNPCBodyPointManager::PeekObject(QVBodyPointType bodyType) const {
    auto it = _occupied.find(bodyType);
    return it == _occupied.end() ? nullptr : it->second.get();
}

void QVPfNPCBodyPointManager::Cleanup() {
    // Taken out first: sending an object home may re-enter this manager.
    auto held = std::move(_occupied);
    // A moved-from map has unspecified contents, so it is emptied explicitly before any object is
    // sent away.
    _occupied.clear();
    for (auto& [type, ref] : held) {
        if (QVPfTweenObjectBase* obj = ref.get()) obj->DestroySelf(0.0f, 0.0f);
    }
}

} // namespace game
