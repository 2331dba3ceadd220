/*
 * Runs the shared life cycle of a store object: waking resolves references and sets the starting
 * state, placement swaps renderer materials and later puts them back, and removal pools or
 * destroys the object. The caches of materials, uninstallable areas and obstacles are filled by
 * _VerifyAwake; the placement, revert and obstacle methods call it first, so they also work when
 * _MyAwake has not got that far. Collider, body and outline may be missing, in which case the
 * methods that switch them do nothing. Cleanup stops running tweens and restores the starting
 * state for reuse.
 */
#include "game/map/interactable/QVPfInteractableObjectBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/base/ManagersLink.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/managers/MaterialManager.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/interactable/QVPfInteractableObjectGroup.h"
#include "game/staticdata/QVStaticData.h"

#include <algorithm>

namespace game {

// The quoted names are the data keys and are separate from the C++ names: a member can be renamed
// freely as long as its string stays the same.
void QVPfInteractableObjectBase::describe(engine::FieldList<QVPfInteractableObjectBase>& fields) {
    using T = QVPfInteractableObjectBase;
    fields.inherit<QVPfTweenObjectBase>()
        .field("_interactableType", &T::_interactableType)
        .field("_poolingAtDestroy", &T::_poolingAtDestroy)
        .field("_ignoreInteractableTarget", &T::_ignoreInteractableTarget)
        .field("_colliderInteractable", &T::_colliderInteractable)
        .field("_setInteractableAtAwake", &T::_setInteractableAtAwake)
        .field("_setEnableGravityAtAwake", &T::_setEnableGravityAtAwake)
        .field("_outline", &T::_outline)
        .field("_showOutlineAtAiming", &T::_showOutlineAtAiming)
        .field("_isRotatable", &T::_isRotatable)
        .field("_rotationType", &T::_rotationType)
        .field("_meshHeight", &T::_meshHeight)
        .field("_keyWhatToDo", &T::_keyWhatToDo)
        .field("_waitLine", &T::_waitLine)
        .field("_installArea", &T::_installArea)
        .field("_rootUninstallableArea", &T::_rootUninstallableArea)
        .field("_pointIndicator", &T::_pointIndicator)
        .field("_pointIndicatorDirection", &T::_pointIndicatorDirection)
        .field("_rootNavMeshObstacles", &T::_rootNavMeshObstacles);
}

// Each early return leaves the rest undone: type None stops before the outline is touched, and an
// object without a collider or body never reaches the starting switches below. References assigned
// in data win over the lookup on the own object.
void QVPfInteractableObjectBase::_MyAwake() {
    QVPfTweenObjectBase::_MyAwake();
    if (_interactableType == QVType::None) return;
    if (!_outline) _outline = getComponent<QVOutlineBase>();
    if (auto* outline = _outline.get()) outline->EnableOutline(false);
    if (!_colliderInteractable) _colliderInteractable = getComponent<engine::Collider>();
    engine::Collider* collider = _colliderInteractable.get();
    if (!collider) return;
    // The body is looked up on the collider's object, which need not be this one when the collider
    // was assigned in data.
    _rigid = collider->getComponent<engine::Rigidbody>();
    if (!_rigid) return;
    _VerifyAwake();
    // Both calls are virtual, so an override in a derived class runs here, before the remainder of
    // that class's own _MyAwake.
    SetInteractable(_setInteractableAtAwake);
    EnableGravity(_setEnableGravityAtAwake);
}

// The guard matters because a second pass would append the same areas and obstacles to their
// caches again.
void QVPfInteractableObjectBase::_VerifyAwake() {
    if (_IsVerifyAwaked()) return;
    QVPfTweenObjectBase::_VerifyAwake();
    // A wait line assigned in data is kept. Otherwise the loop runs to the end, so with two
    // matching components the later one is used.
    if (!_waitLine) {
        for (const auto& c : gameObject().components())
            if (dynamic_cast<IQVCustomerWaitLine*>(c.get())) _waitLine = c.get();
    }
    // Types that cannot be installed get no cache at all, and the material swap and revert then
    // skip their loops. Each nested interactable is asked through the virtual method, so a
    // subclass can decide which renderers it records.
    if (QVInteractableType::CanInstallInteractableTypeAtPlace(_interactableType)) {
        _originalMaterialCache.emplace();
        auto owners = gameObject().getComponentsInChildren<QVPfInteractableObjectBase>(true);
        for (QVPfInteractableObjectBase* owner : owners)
            owner->FindOriginalSharedMaterials(&owner->transform(), *_originalMaterialCache);
    }
    if (engine::Transform* root = _rootUninstallableArea.get()) {
        // The interface is not an engine component type, so all components are fetched and
        // filtered by cast. The stored pointers do not own the areas; this file only compares
        // their addresses.
        for (auto* c : root->gameObject().getComponentsInChildren<engine::Component>(true))
            if (auto* area = dynamic_cast<IQVPfUnInstallableArea*>(c))
                _uninstallableAreaCache.push_back(area);
    }
    if (engine::Transform* root = _rootNavMeshObstacles.get()) {
        for (auto* obstacle : root->gameObject().getComponentsInChildren<engine::NavMeshObstacleBox>(true))
            _navMeshObstaclesCache.emplace_back(obstacle);
    }
}

void QVPfInteractableObjectBase::FindOriginalSharedMaterials(engine::Transform* parent,
                                                             OriginalMaterialCache& mats) {
    if (!parent) return;
    for (engine::Renderer* renderer : parent->gameObject().getComponentsInChildren<engine::Renderer>(true)) {
        // Subtrees of nested interactables overlap, so a renderer can turn up twice. If one pass
        // records renderers A, B and C and a nested object then offers C again, the list stays at
        // three entries and C keeps the materials recorded first.
        const bool known = std::any_of(mats.begin(), mats.end(),
                                       [&](const auto& entry) { return entry.first.get() == renderer; });
        if (!known) mats.emplace_back(engine::Ref<engine::Renderer>(renderer), renderer->sharedMaterials());
    }
}

// Relies on _MyAwake having resolved _outline. Without static data, or with the override switched
// off, the outline keeps its own colour.
void QVPfInteractableObjectBase::_MyStart() {
    QVPfTweenObjectBase::_MyStart();
    QVOutlineBase* outline = _outline.get();
    if (!outline || !QVStaticData::HasInstance()) return;
    const auto& options = QVStaticData::Instance()->ColorOption;
    if (options && options->OutlineInteractableColorOverride)
        outline->SetOutlineColor(options->OutlineInteractableColor);
}

// The field is typed as a plain component, so the interface is recovered by a cast on each call;
// the result is null when the reference is empty or the component lacks the interface.
IQVCustomerWaitLine* QVPfInteractableObjectBase::WaitLine() const {
    return dynamic_cast<IQVCustomerWaitLine*>(_waitLine.get());
}

IQVPfInstallArea* QVPfInteractableObjectBase::_InstallArea() const {
    return dynamic_cast<IQVPfInstallArea*>(_installArea.get());
}

// Hiding goes through regardless of the flags. Showing with _showOutlineAtAiming false is ignored
// when forceIfShowing is false and carried out when it is true.
void QVPfInteractableObjectBase::ShowOutline(bool show, bool forceIfShowing) {
    QVOutlineBase* outline = _outline.get();
    if (!outline) return;
    if (show && !forceIfShowing && !_showOutlineAtAiming) return;
    outline->EnableOutline(show);
}

bool QVPfInteractableObjectBase::IsOutlingShowing() const {
    const QVOutlineBase* outline = _outline.get();
    return outline && outline->IsEnabled();
}

// Gives an empty string when no key is set or the locale handler does not exist yet.
std::string QVPfInteractableObjectBase::GetDescriptionWhatToDo() const {
    if (_keyWhatToDo.empty() || !QVLocaleHandler::HasInstance()) return {};
    return QVLocaleHandler::Instance().GetLocalizedString(_keyWhatToDo);
}

// Being interactable is expressed by the collider's enabled state; no separate flag is kept.
void QVPfInteractableObjectBase::SetInteractable(bool interactable) {
    if (auto* collider = _colliderInteractable.get()) collider->setEnabled(interactable);
}

// Works through the kinematic flag, not a gravity setting: true makes the body dynamic, false
// freezes it against forces. AddForce therefore has an effect only while gravity is enabled here.
void QVPfInteractableObjectBase::EnableGravity(bool enable) {
    if (auto* rigid = _rigid.get()) rigid->setKinematic(!enable);
}

void QVPfInteractableObjectBase::AddForce(const glm::vec3& force) {
    if (auto* rigid = _rigid.get()) rigid->addForce(force);
}

std::vector<engine::Transform*> QVPfInteractableObjectBase::GetRaycastEdgeForInstall() const {
    if (auto* area = _InstallArea()) return area->GetRaycastEdgeForInstall();
    return {};
}

void QVPfInteractableObjectBase::_SetPlacementMaterials(
    const std::vector<std::shared_ptr<engine::Material>>& materials) {
    // The originals must be cached before the first swap; otherwise the placement materials would
    // be recorded as the originals and the revert could not bring the real ones back.
    _VerifyAwake();
    ShowOutline(false, false);
    if (_originalMaterialCache) {
        for (auto& [ref, original] : *_originalMaterialCache) {
            engine::Renderer* renderer = ref.get();
            // Renderers recorded without materials are left alone. The others receive the whole
            // list, whatever number of materials they had.
            if (renderer && !original.empty()) renderer->setSharedMaterials(materials);
        }
    }
    if (auto* area = _InstallArea()) area->ShowInstallArea(true);
}

namespace {
// Null until the Managers instance exists, so callers have to test the result.
MaterialManager* MaterialModule() {
    return Managers::HasInstance() ? Managers::Instance()->Materials() : nullptr;
}
} // namespace

void QVPfInteractableObjectBase::SetRendererMaterialInstallable() {
    auto* module = MaterialModule();
    _SetPlacementMaterials(module ? module->FurnitureInstallable1
                                  : std::vector<std::shared_ptr<engine::Material>>{});
}

void QVPfInteractableObjectBase::SetRendererMaterialNotInstallable() {
    auto* module = MaterialModule();
    _SetPlacementMaterials(module ? module->FurnitureNotInstallable1
                                  : std::vector<std::shared_ptr<engine::Material>>{});
}

// Writes the recorded lists back without clearing the cache, so repeated calls give the same
// result and the next placement can reuse it. Entries whose renderer is gone are skipped.
void QVPfInteractableObjectBase::RevertRendererMaterialToOriginal() {
    _VerifyAwake();
    ShowOutline(false, false);
    if (_originalMaterialCache) {
        for (auto& [ref, original] : *_originalMaterialCache)
            if (engine::Renderer* renderer = ref.get()) renderer->setSharedMaterials(original);
    }
    if (auto* area = _InstallArea()) area->ShowInstallArea(false);
}

engine::Bounds QVPfInteractableObjectBase::GetInstallAreaBounds() const {
    engine::Collider* collider = _colliderInteractable.get();
    if (!collider) return engine::Bounds();
    const bool wasDisabled = !collider->enabled();
    // The collider is switched directly and not through SetInteractable, so overrides do not react
    // to this brief change. The earlier state is restored before returning.
    if (wasDisabled) collider->setEnabled(true);
    const engine::Bounds bounds = collider->bounds();
    if (wasDisabled) collider->setEnabled(false);
    return bounds;
}

// Compares by address. The cache is filled by _VerifyAwake, which this const method does not run,
// so the answer is false until then.
bool QVPfInteractableObjectBase::IsUninstallableAreaOf(
    const IQVPfUnInstallableArea* uninstallableArea) const {
    return !_uninstallableAreaCache.empty() &&
           std::find(_uninstallableAreaCache.begin(), _uninstallableAreaCache.end(), uninstallableArea) !=
               _uninstallableAreaCache.end();
}

engine::Transform* QVPfInteractableObjectBase::GetIndicatorPoint() {
    if (engine::Transform* point = _pointIndicator.get()) return point;
    return &transform();
}

// Steps the stored rotation type only; the transform is not turned here.
void QVPfInteractableObjectBase::RotateRotateType() {
    SetRotationType(QVInteractableType::RotateTypeRotate(_rotationType));
}

void QVPfInteractableObjectBase::RotateRotateInverseType() {
    SetRotationType(QVInteractableType::RotateTypeInverseRotate(_rotationType));
}

// Obstacles are off while the object is being moved and come back on when relocating ends, so
// navigation is not blocked by furniture in transit.
void QVPfInteractableObjectBase::SetIsRelocating(bool relocating) {
    _isRelocating = relocating;
    _TurnOnAllNavMeshObstacles(!relocating);
}

void QVPfInteractableObjectBase::SetParentGroupObjectRef(QVPfInteractableObjectGroup* group) {
    _parentGroupObjectRef = group;
}

void QVPfInteractableObjectBase::_TurnOnAllNavMeshObstacles(bool turnOn) {
    _VerifyAwake();
    for (const auto& ref : _navMeshObstaclesCache)
        if (auto* obstacle = ref.get()) obstacle->setEnabled(turnOn);
}

// The first argument is unused: DestroySelf(2, 0) removes the object at once, and DestroySelf(2,
// 0.3) starts shrinking at once and removes it after 0.3. Earlier tweens are killed first so that
// they do not compete for the scale.
void QVPfInteractableObjectBase::DestroySelf(float, float durationEffect) {
    if (durationEffect <= 0.0f) {
        _DestroySelfNow();
        return;
    }
    _KillTween();
    Tweens()
        .tweenLocalScale(transform(), glm::vec3(0.0f), durationEffect)
        .onComplete([this] { _DestroySelfNow(); }, this);
}

void QVPfInteractableObjectBase::_DestroySelfNow() {
    if (_poolingAtDestroy) {
        // The qualified name bypasses virtual dispatch. A plain DestroySelf(0, 0) would enter the
        // override above, which calls this method again without end.
        QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
        return;
    }
    engine().destroy(&gameObject());
}

// Tweens are killed before the scale is set to 1, since a running shrink would overwrite it. The
// switches return to their wake values, while _id, _rotationType and the parent group reference
// are not reset here.
void QVPfInteractableObjectBase::Cleanup() {
    QVPfTweenObjectBase::Cleanup();
    _KillTween();
    if (auto* waitLine = WaitLine()) waitLine->Cleanup();
    _isValid = false;
    // Only the flag: an object pooled while relocating keeps its obstacles off until the flag is set again.
    _isRelocating = false;
    ShowOutline(false, false);
    SetInteractable(_setInteractableAtAwake);
    EnableGravity(_setEnableGravityAtAwake);
    AfxGlobal::StopRigidbody(_rigid.get());
    transform().setLocalScale(glm::vec3(1.0f));
    ShowAllStorages(true);
    RevertRendererMaterialToOriginal();
}

// Returns true only when the pointer was really shown, and the count is raised after that, so a
// failed attempt uses up nothing. With maxCount 3, stored counts 0, 1 and 2 allow a showing and 3
// refuses it; tutorialID 0 is refused outright.
bool QVPfInteractableObjectBase::_TryToShowTutorialTemporaryHandForClick(engine::Transform* tapObject,
                                                                         int tutorialID, int maxCount) {
    auto& services = InteractableTutorialServices::Current();
    if (tutorialID == 0 || !tapObject || !ManagersLink::HasInstance()) return false;
    if (!services.shownCount || !services.showTapPointer) return false;
    if (services.shownCount(tutorialID) >= maxCount) return false;
    if (!services.showTapPointer(tapObject)) return false;
    if (services.addShownCount) services.addShownCount(tutorialID);
    return true;
}

} // namespace game
