/*
 * Makes several interactable members act as one piece of furniture. Waking builds a cache with one
 * member per type, and cleanup, outline, interactability, materials, bounds and area tests are
 * then passed on to the cached members, not to the raw serialized list. Until the group has woken
 * the cache is empty, so those calls reach no member.
 */
#include "game/map/interactable/QVPfInteractableObjectGroup.h"

#include "engine/core/Transform.h"

namespace game {

void QVPfInteractableObjectGroup::_MyAwake() {
    // The group itself switches no outline and looks up no collider: the interactable wake is skipped.
    for (const auto& ref : _interactableObjects) {
        QVPfInteractableObjectBase* member = ref.get();
        // The first empty entry ends the list: with A, empty, B, only A is registered and given
        // this group as its parent.
        if (!member) break;
        member->SetParentGroupObjectRef(this);
        const QVType type = member->InteractableType();
        // For members of types X, Y, X the cache becomes X with the third member, then Y. The
        // first member still has its parent reference but no longer receives the calls passed on
        // by the group.
        auto it = std::find_if(_interactableObjectCache.begin(), _interactableObjectCache.end(),
                               [&](const auto& entry) { return entry.first == type; });
        if (it != _interactableObjectCache.end())
            it->second = member;
        else
            _interactableObjectCache.emplace_back(type, member);
    }
}

QVPfInteractableObjectBase* QVPfInteractableObjectGroup::MemberOfType(QVType type) const {
    for (const auto& entry : _interactableObjectCache)
        if (entry.first == type) return entry.second.get();
    return nullptr;
}

void QVPfInteractableObjectGroup::Cleanup() {
    // The base runs first because its virtual calls reach the overrides here and apply the group's
    // own wake settings to the members. Each member's Cleanup then follows and leaves that member
    // with its own settings.
    QVPfInventoryItemBase::Cleanup();
    _ForEachMember([](QVPfInteractableObjectBase& m) { m.Cleanup(); });
}

void QVPfInteractableObjectGroup::ShowOutline(bool show, bool forceIfShowing) {
    QVPfInventoryItemBase::ShowOutline(show, forceIfShowing);
    _ForEachMember([&](QVPfInteractableObjectBase& m) { m.ShowOutline(show, forceIfShowing); });
}

void QVPfInteractableObjectGroup::SetInteractable(bool interactable) {
    QVPfInventoryItemBase::SetInteractable(interactable);
    _ForEachMember([&](QVPfInteractableObjectBase& m) { m.SetInteractable(interactable); });
}

// Keeps one result per serialized entry, so an empty reference appears as a null pointer in the
// result.
std::vector<engine::Transform*> QVPfInteractableObjectGroup::GetRaycastEdgeForInstall() const {
    std::vector<engine::Transform*> edges;
    for (const auto& edge : _raycastEdgesForInstallArea)
        edges.push_back(edge.get());
    return edges;
}

// The base version is not called: the members own the renderers, and each swaps its materials from
// its own cache.
void QVPfInteractableObjectGroup::SetRendererMaterialInstallable() {
    _ForEachMember([](QVPfInteractableObjectBase& m) { m.SetRendererMaterialInstallable(); });
}

void QVPfInteractableObjectGroup::SetRendererMaterialNotInstallable() {
    _ForEachMember([](QVPfInteractableObjectBase& m) { m.SetRendererMaterialNotInstallable(); });
}

void QVPfInteractableObjectGroup::RevertRendererMaterialToOriginal() {
    _ForEachMember([](QVPfInteractableObjectBase& m) { m.RevertRendererMaterialToOriginal(); });
}

engine::Bounds QVPfInteractableObjectGroup::GetInstallAreaBounds() const {
    bool any = false;
    engine::Bounds all;
    _ForEachMember([&](const QVPfInteractableObjectBase& m) {
        const engine::Bounds b = m.GetInstallAreaBounds();
        // The first box is copied, so the default-built one never enters the union. Boxes from
        // (0,0,0) to (1,1,1) and from (2,0,0) to (3,2,1) merge into (0,0,0) to (3,2,1).
        if (!any) {
            all = b;
            any = true;
            return;
        }
        all = engine::Bounds::fromMinMax(glm::min(all.min(), b.min()), glm::max(all.max(), b.max()));
    });
    // With no members the result is a box of zero size at the group's position.
    if (!any) return engine::Bounds(transform().position(), glm::vec3(0.0f));
    return all;
}

bool QVPfInteractableObjectGroup::IsUninstallableAreaOf(const IQVPfUnInstallableArea* area) const {
    bool found = false;
    _ForEachMember(
        [&](const QVPfInteractableObjectBase& m) { found = found || m.IsUninstallableAreaOf(area); });
    return found;
}

} // namespace game
