/*
 * Fills, hands over and empties a serving tray that holds either for-here menu objects or one
 * to-go bag. The order type must be set first, because each filling method refuses the other type.
 * Objects come from the object pool or from the caller, are placed at the point found for their
 * recipe, and are recorded in a list and a count per recipe that have to agree. PopUpForHereTray
 * moves the contents to a second pooled tray, which can later be laid out for eating. Changes to
 * the contents are followed by an update of the tray mesh, whose visibility may depend on them.
 */
#include "game/map/interactable/ServeTable/QVPfMenuServeTableTray.h"

#include "engine/core/GameObject.h"
#include "game/framework/objectpool/QVObjectPoolItemType.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/managers/AnimationCurveManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/interactable/QVPfMenuObjectBase.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryBag.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfCustomerCupBase.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfFoodWrapper.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaCooked.h"

#include <algorithm>

namespace game {

namespace {

// Length of the move when a menu is placed or laid out; the popup of a newly created menu uses
// _durationMenuPopup instead.
constexpr float kPlaceDuration = 0.5f;
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// Null once the managers are gone, so each user checks the result before asking for an object.
ObjectPoolManager* Pool() {
    return Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
}

const engine::AnimationCurve* PlacingCurve() {
    if (!Managers::HasInstance() || !Managers::Instance()->AnimCurves()) return nullptr;
    return Managers::Instance()->AnimCurves()->GetAnimationCurveFor(
        AnimationCurveManager::QVAnimationCurveType::PlaceMenuOrBagOnTray);
}

} // namespace

void QVPfMenuServeTableTray::_QVMenuObjectPointInfo::describe(
    engine::FieldList<_QVMenuObjectPointInfo>& fields) {
    fields.field("MenuKind", &_QVMenuObjectPointInfo::MenuKind)
        .field("MenuType", &_QVMenuObjectPointInfo::MenuType)
        .field("PointOnServing", &_QVMenuObjectPointInfo::PointOnServing)
        .field("PointOnCustomerTable", &_QVMenuObjectPointInfo::PointOnCustomerTable);
}

void QVPfMenuServeTableTray::describe(engine::FieldList<QVPfMenuServeTableTray>& fields) {
    using T = QVPfMenuServeTableTray;
    fields.inherit<QVPfMenuServeCustomerTrayOrBag>()
        .field("_trayMeshShowMode", &T::_trayMeshShowMode)
        .field("_objTrayMesh", &T::_objTrayMesh)
        .field("_pointCenter", &T::_pointCenter)
        .field("_pointsForMenu", &T::_pointsForMenu)
        .field("_durationMenuPopup", &T::_durationMenuPopup);
}

void QVPfMenuServeTableTray::_MyAwake() {
    QVPfMenuServeCustomerTrayOrBag::_MyAwake();
    _VerifyAwake();
}

// Later entries replace earlier ones for the same recipe.
void QVPfMenuServeTableTray::_VerifyAwake() {
    // Runs the setup once, although both _MyAwake and each point lookup call this method.
    if (_IsVerifyAwaked()) return;
    QVPfMenuServeCustomerTrayOrBag::_VerifyAwake();
    for (const auto& info : _pointsForMenu) {
        // An entry needs both points, which lets _GetParentToAddMenu return either one without a
        // fallback of its own.
        if (!info.PointOnServing || !info.PointOnCustomerTable) continue;
        if (info.MenuKind == QVMenuKind::None && info.MenuType == QVMenuType::None) continue;
        // A kind is spread over all its recipes, so the lookup later needs the recipe alone. Since
        // later entries win, an entry for one recipe has to stand after the entry for its kind:
        // with the recipe first and the kind second, the kind's points would replace the special
        // ones.
        if (const auto* recipes = QVInteractableType::GetMenuTypesFor(info.MenuKind))
            for (QVMenuType recipe : *recipes)
                _pointsforMenuCache[recipe] = &info;
        // The cache stores pointers into _pointsForMenu, so that vector must not grow or be
        // reassigned once the cache is built.
        if (info.MenuType != QVMenuType::None) _pointsforMenuCache[info.MenuType] = &info;
    }
    _UpdateUITrayMesh();
}

engine::Transform* QVPfMenuServeTableTray::_CenterPoint() {
    return _pointCenter ? _pointCenter.get() : &transform();
}

engine::Transform* QVPfMenuServeTableTray::_GetParentToAddMenu(QVMenuType recipe, bool forMenuServeTable) {
    // A tray fresh from the pool may be asked for a point before its own awake has run, and an
    // empty cache would send every menu to the centre.
    _VerifyAwake();
    auto it = _pointsforMenuCache.find(recipe);
    // A recipe without an entry goes to the centre point, or to the tray's own transform when no
    // centre is set, so the result is usable as a parent.
    if (it == _pointsforMenuCache.end()) return _CenterPoint();
    return forMenuServeTable ? it->second->PointOnServing.get() : it->second->PointOnCustomerTable.get();
}

bool QVPfMenuServeTableTray::IsTrayMeshShown() const {
    return _objTrayMesh && _objTrayMesh->activeSelf();
}

void QVPfMenuServeTableTray::_UpdateUITrayMesh() {
    if (!_objTrayMesh) return;
    bool show = true;
    if (_trayMeshShowMode == _QVShowTrayMode::NeverShow) show = false;
    // In this mode the mesh follows the contents, which is why callers change the list or the bag
    // first and update the mesh afterwards.
    if (_trayMeshShowMode == _QVShowTrayMode::ShowWithMenuObject)
        show = !_forHereAllMenus.empty() || static_cast<bool>(_toGoDeliveryBag);
    // Switches the object only on a real change, so repeated updates cost nothing.
    if (_objTrayMesh->activeSelf() != show) _objTrayMesh->setActive(show);
}

// Destroys what the tray still lists and clears the counts with it. Objects meant to survive must
// be taken off the list first, as PopupAllForHereMenus and PopUpToGoBag do. The mesh is left
// alone, so a caller can refill the tray and update it once.
void QVPfMenuServeTableTray::_ClearAllMenus() {
    for (auto& menu : _forHereAllMenus)
        if (menu) menu->DestroySelf(0.0f, 0.0f);
    _forHereAllMenus.clear();
    if (QVPfDeliveryBag* bag = _toGoDeliveryBag.get()) bag->DestroySelf(0.0f, 0.0f);
    _toGoDeliveryBag = nullptr;
    _retainedMenuInfo.clear();
}

// Expects a non-null menu, which both callers check, and adds to the list and the count together
// so that they stay equal.
void QVPfMenuServeTableTray::_AddMenu(QVPfMenuObjectBase* menu) {
    _forHereAllMenus.emplace_back(menu);
    ++_retainedMenuInfo[menu->GetMenuType()];
}

// A drink is a cup, a wrapped recipe a box holding its cooked pizza, any other recipe its own menu object.
QVPfMenuObjectBase* QVPfMenuServeTableTray::_CreateMenuObject(QVMenuType recipe, engine::Transform* parent) {
    ObjectPoolManager* pool = Pool();
    if (!pool) return nullptr;
    if (QVInteractableType::IsMenuTypeDrink(recipe)) {
        auto* cup = pool->PopupCustomerCup<QVPfCustomerCupBase>(recipe, false, parent);
        // A pooled cup may come back with another recipe set, and the recipe decides later where
        // it stands and how it is counted.
        if (cup && cup->GetMenuType() != recipe) cup->SetMenuType(recipe);
        return cup;
    }
    if (QVInteractableType::IsMenuHaveWrapper(recipe)) {
        auto* wrapper = pool->PopupFoodWrapper<QVPfFoodWrapper>(recipe, parent);
        if (!wrapper) return nullptr;
        // If no pizza can be had, the wrapper is still returned empty; PushForHereMenu or
        // PrepareForCustomerToEatOnTable can fill it later.
        if (auto* pizza = dynamic_cast<QVPfPizzaCooked*>(pool->PopupCookedPizza(recipe, &transform())))
            wrapper->PushFood(pizza, false);
        return wrapper;
    }
    return pool->PopupMenu<QVPfMenuObjectBase>(recipe, false, parent);
}

// One object per recipe whatever its count; the menus always pop up.
bool QVPfMenuServeTableTray::AddForHereMenus(const std::map<QVMenuType, int>& menus, bool forMenuServeTable,
                                             bool /*withEffect*/) {
    // Refusing before the clear means that a wrong order type or an empty order leaves the present
    // contents untouched.
    if (_orderTypeOnTray != QVCustomerOrderType::ForHere || menus.empty()) return false;
    _ClearAllMenus();
    for (const auto& [recipe, count] : menus) {
        (void)count;
        engine::Transform* parent = _GetParentToAddMenu(recipe, forMenuServeTable);
        QVPfMenuObjectBase* menu = _CreateMenuObject(recipe, parent);
        // A recipe whose object could not be created is left out of both list and counts, and the
        // rest of the order still goes on the tray.
        if (!menu) continue;
        menu->transform().setParent(parent, true);
        menu->transform().setLocalPosition(glm::vec3(0.0f));
        menu->transform().setLocalRotation(kIdentity);
        // Grows the menu to full scale at its point.
        menu->DO_LocalPopup(0.0f, _durationMenuPopup, glm::vec3(1.0f));
        _forHereAllMenus.emplace_back(menu);
        // Counts objects, not ordered portions: an order of three of one recipe and one of another
        // leaves a count of 1 for each.
        ++_retainedMenuInfo[recipe];
    }
    _UpdateUITrayMesh();
    return true;
}

bool QVPfMenuServeTableTray::PutToGoBag() {
    if (_orderTypeOnTray != QVCustomerOrderType::ToGo) return false;
    _ClearAllMenus();
    ObjectPoolManager* pool = Pool();
    auto* bag =
        pool ? pool->PopupObject<QVPfDeliveryBag>(QVObjectPoolItemType::QVPfDeliveryBag, _CenterPoint())
             : nullptr;
    if (!bag) return false;
    // The bag gets the order id and type itself, because it leaves the tray in PopUpToGoBag and
    // must still be matched to its order.
    bag->SetOrderID(_orderID);
    bag->SetOrderTypeOnTray(QVCustomerOrderType::ToGo);
    bag->transform().setLocalPosition(glm::vec3(0.0f));
    bag->transform().setLocalRotation(kIdentity);
    bag->DO_LocalPopup(0.0f, _durationMenuPopup, glm::vec3(1.0f));
    _toGoDeliveryBag = bag;
    _UpdateUITrayMesh();
    return true;
}

std::vector<QVPfMenuObjectBase*> QVPfMenuServeTableTray::PopupAllForHereMenus(engine::Transform* parent) {
    std::vector<QVPfMenuObjectBase*> menus;
    // The objects are passed on alive: they are moved under the new parent and dropped from the
    // tray's list, so a later clear cannot destroy them. Entries that no longer point to an object
    // are skipped.
    for (auto& menu : _forHereAllMenus) {
        if (!menu) continue;
        menu->transform().setParent(parent, true);
        menus.push_back(menu.get());
    }
    _forHereAllMenus.clear();
    _retainedMenuInfo.clear();
    _UpdateUITrayMesh();
    return menus;
}

void QVPfMenuServeTableTray::_PlaceMenu(QVPfMenuObjectBase* menu, engine::Transform* parent,
                                        bool withEffect) {
    menu->transform().setParent(parent, true);
    // Both branches end at the local origin of the parent with no rotation; the effect only takes
    // kPlaceDuration to get there.
    if (withEffect) {
        menu->DO_LocalMove(0.0f, kPlaceDuration, true, glm::vec3(0.0f), true, kIdentity, nullptr,
                           PlacingCurve(), nullptr);
    } else {
        menu->transform().setLocalPosition(glm::vec3(0.0f));
        menu->transform().setLocalRotation(kIdentity);
    }
}

bool QVPfMenuServeTableTray::PutForHereMenus(const std::vector<QVPfMenuObjectBase*>& menus,
                                             bool forMenuServeTable, bool withEffect) {
    if (_orderTypeOnTray != QVCustomerOrderType::ForHere || menus.empty()) return false;
    // The clear destroys what this tray lists, so the menus passed in must not still be on that
    // list.
    _ClearAllMenus();
    for (QVPfMenuObjectBase* menu : menus) {
        if (!menu) continue;
        _PlaceMenu(menu, _GetParentToAddMenu(menu->GetMenuType(), forMenuServeTable), withEffect);
        _AddMenu(menu);
    }
    _UpdateUITrayMesh();
    return true;
}

QVPfDeliveryBag* QVPfMenuServeTableTray::PopUpToGoBag(engine::Transform* parent) {
    // The pointer is saved before the reference is dropped, since the bag must outlive its place
    // on the tray. With no bag the result is null.
    QVPfDeliveryBag* bag = _toGoDeliveryBag.get();
    _toGoDeliveryBag = nullptr;
    if (bag) bag->transform().setParent(parent, true);
    _UpdateUITrayMesh();
    return bag;
}

QVPfMenuServeTableTray* QVPfMenuServeTableTray::PopUpForHereTray(engine::Transform* parent,
                                                                 bool forMenuServeTable) {
    ObjectPoolManager* pool = Pool();
    auto* tray =
        pool ? pool->PopupObject<QVPfMenuServeTableTray>(QVObjectPoolItemType::QVPfMenuServeTableTray, parent)
             : nullptr;
    // Leaving here keeps the order on this tray, as nothing has been moved yet.
    if (!tray) return nullptr;
    tray->SetOrderID(_orderID);
    // Has to come before PutForHereMenus, which rejects the menus unless the new tray is already
    // marked as for-here.
    tray->SetOrderTypeOnTray(_orderTypeOnTray);
    // The new tray starts exactly where this one stands, so the handover shows no jump even though
    // its parent is different.
    tray->transform().setPositionAndRotation(transform().position(), transform().rotation());
    tray->transform().setLocalScale(glm::vec3(1.0f));
    // The argument is evaluated first, so the menus are off this tray's list before the new one
    // takes them. They are placed without effect because the new tray is in the same place.
    tray->PutForHereMenus(PopupAllForHereMenus(&tray->transform()), forMenuServeTable, false);
    // Must follow the move: Cleanup destroys whatever this tray still lists.
    Cleanup();
    return tray;
}

QVPfFoodWrapper* QVPfMenuServeTableTray::_FindFoodWrapperToPush(QVMenuType recipe) const {
    for (const auto& menu : _forHereAllMenus) {
        auto* wrapper = dynamic_cast<QVPfFoodWrapper*>(menu.get());
        // A wrapper that already holds food is passed over, so with two wrappers of one recipe the
        // second can still take a pizza.
        if (wrapper && wrapper->GetMenuType() == recipe && !wrapper->PeekFood()) return wrapper;
    }
    return nullptr;
}

bool QVPfMenuServeTableTray::PushForHereMenu(QVPfMenuObjectBase* menu, bool forMenuServeTable,
                                             bool withEffect) {
    if (_orderTypeOnTray != QVCustomerOrderType::ForHere || !menu) return false;
    // A pizza goes back into its wrapper and is not added to the list or counts, since the wrapper
    // already stands for that recipe there. Without an empty wrapper of the recipe the call fails
    // and the pizza stays with the caller.
    if (QVInteractableType::IsMenuTypePizza(menu->GetMenuType())) {
        QVPfFoodWrapper* wrapper = _FindFoodWrapperToPush(menu->GetMenuType());
        if (!wrapper) return false;
        wrapper->PushFood(menu, true);
        return true;
    }
    _PlaceMenu(menu, _GetParentToAddMenu(menu->GetMenuType(), forMenuServeTable), withEffect);
    _AddMenu(menu);
    _UpdateUITrayMesh();
    return true;
}

QVPfMenuObjectBase* QVPfMenuServeTableTray::PopupRandomMenu() {
    std::vector<QVPfFoodWrapper*> candidates;
    for (const auto& menu : _forHereAllMenus) {
        auto* wrapper = dynamic_cast<QVPfFoodWrapper*>(menu.get());
        // Only filled wrappers are candidates, so drinks and unwrapped menus are not picked and
        // the counts need no change when the food leaves.
        if (wrapper && wrapper->PeekFood()) candidates.push_back(wrapper);
    }
    if (candidates.empty()) return nullptr;
    const int index = RandomGenerator::Instance().GetRange(0, static_cast<int>(candidates.size()));
    QVPfFoodWrapper* wrapper = candidates[static_cast<std::size_t>(index)];
    return wrapper->PopupFood(nullptr);
}

void QVPfMenuServeTableTray::PrepareForCustomerToEatOnTable() {
    for (auto& menu : _forHereAllMenus) {
        if (!menu) continue;
        engine::Transform* point = _GetParentToAddMenu(menu->GetMenuType(), false);
        // A menu already under its dining-table point is left alone, so a second call does not
        // restart its move.
        if (point && menu->transform().parent() != point) {
            menu->transform().setParent(point, true);
            menu->DO_LocalMove(0.0f, kPlaceDuration, true, glm::vec3(0.0f), true, kIdentity);
        }
        auto* wrapper = dynamic_cast<QVPfFoodWrapper*>(menu.get());
        if (!wrapper) continue;
        wrapper->OpenLid(wrapper->DurationOpen());
        // A wrapper that lost its food gets a new cooked pizza of the same recipe, so that the
        // opened box is not empty.
        if (wrapper->PeekFood()) continue;
        if (ObjectPoolManager* pool = Pool())
            if (auto* pizza = dynamic_cast<QVPfPizzaCooked*>(
                    pool->PopupCookedPizza(wrapper->GetMenuType(), &transform())))
                wrapper->PushFood(pizza, false);
    }
}

void QVPfMenuServeTableTray::ShowAllDrinkMenu(bool show) {
    for (auto& menu : _forHereAllMenus)
        if (menu && QVInteractableType::IsMenuTypeDrink(menu->GetMenuType()))
            menu->ComponentProperty::ShowObject(show, false);
}

void QVPfMenuServeTableTray::Cleanup() {
    QVPfMenuServeCustomerTrayOrBag::Cleanup();
    _ClearAllMenus();
    _UpdateUITrayMesh();
}

} // namespace game
