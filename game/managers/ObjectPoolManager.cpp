/*
 * Keeps game objects for reuse and works out which pool type stands for a game type. Returned
 * items wait, inactive, under this manager's transform in one list per pool type, and a set of
 * instance ids beside each list records what is parked; returning and taking must update both
 * together. Game types are turned into pool types by number ranges, with None for a type that has
 * no entry. Pizzas can also be filled on request, their ingredients drawn from the same pool
 * according to the menu's recipe.
 */
#include "game/managers/ObjectPoolManager.h"

#include "engine/core/Engine.h"
#include "game/staticdata/QVStaticData.h"

#include <array>
#include <utility>

namespace game {

namespace {

using PoolType = QVObjectPoolItemType;

PoolType Pool(int value) {
    return static_cast<PoolType>(value);
}

// Consecutive game types mapped onto consecutive pool item types.
struct RangeMap {
    // Both ends are inclusive, and poolFirst is the pool type that stands for first.
    int first;
    int last;
    int poolFirst;
};

// The offset within the range carries over: customer type 203 in {201, 204, 19021} gives 19021 + 2
// = 19023. A value in no range gives None, and if ranges overlapped the earlier one would win.
PoolType MapByRanges(int value, std::initializer_list<RangeMap> ranges) {
    for (const RangeMap& range : ranges)
        if (value >= range.first && value <= range.last) return Pool(range.poolFirst + (value - range.first));
    return PoolType::None;
}

} // namespace

// Takes the item that has been parked longest, or returns null when none is left alive. The item
// is made active, placed under the new parent and moved to the origin before InitializeObjectPool
// runs, so that call sees it in its new place.
QVObjectPoolItemBase* ObjectPoolManager::_TakeParked(QVObjectPoolItemType type, engine::Transform* parent) {
    // Looking up with find avoids adding an empty list for a type that was never returned.
    auto list = _objects.find(type);
    if (list == _objects.end()) return nullptr;
    while (!list->second.empty()) {
        engine::Ref<QVObjectPoolItemBase> front = list->second.front();
        list->second.pop_front();
        QVObjectPoolItemBase* item = front.get();
        if (!item) continue; // destroyed while parked: nothing to reuse
        // The id must leave the set when the item leaves the list; otherwise ReturnObject would
        // take the item for parked and ignore its next return.
        _objectsValidator[type].erase(item->instanceId());
        item->SetObjectActive(true);
        item->SetObjectParent(parent);
        item->transform().setPosition(glm::vec3(0.0f));
        item->InitializeObjectPool();
        return item;
    }
    return nullptr;
}

// Builds a new item from its prefab, or returns null when the prefab cannot be loaded or yields no
// pool item.
QVObjectPoolItemBase* ObjectPoolManager::_CreateForPool(QVObjectPoolItemType type,
                                                        engine::Transform* parent) {
    auto prefab = ResourceLoader::Instance().LoadPrefab(ResourcePathOf(type));
    if (!prefab) return nullptr;
    auto* item = PrefabCreator::CreatePrefab<QVObjectPoolItemBase>(prefab, parent);
    if (!item) return nullptr;
    // ReturnObject later reads this type to choose the list, so it has to be set before the item
    // is handed out.
    item->SetObjectItemType(type);
    item->InitializeObjectPool();
    item->SetObjectParent(parent);
    item->transform().setPosition(glm::vec3(0.0f));
    return item;
}

void ObjectPoolManager::ReturnObject(QVObjectPoolItemBase* o) {
    if (!o) return;
    const QVObjectPoolItemType type = o->ObjectItemType();
    // The insert fails when the id is already there, so a second return of a parked item does
    // nothing. Without this the list would hold the item twice and could hand it to two users.
    if (!_objectsValidator[type].insert(o->instanceId()).second) return;
    o->CleanupObjectPool();
    o->SetObjectActive(false);
    // Parked items hang under the manager's own transform, so they no longer depend on the parent
    // they were used under.
    o->SetObjectParent(&transform());
    o->transform().setPosition(glm::vec3(0.0f));
    _objects[type].emplace_back(o);
}

// Items destroyed while parked are still counted until _TakeParked reaches and drops them.
std::size_t ObjectPoolManager::ParkedCount(QVObjectPoolItemType type) const {
    auto list = _objects.find(type);
    return list == _objects.end() ? 0 : list->second.size();
}

// The numbers between the ranges have no pool item: 106 gives 19006, but 107 gives None.
QVObjectPoolItemType ObjectPoolManager::PoolTypeOfCustomer(DescriptorElement::QVCustomerType type) {
    return MapByRanges(static_cast<int>(type), {{101, 106, 19001}, {201, 204, 19021}});
}

// Each block of staff types has its own start: 203 gives 19113, and 305 gives 19125.
QVObjectPoolItemType ObjectPoolManager::PoolTypeOfStaff(DescriptorElement::QVStaffType type) {
    return MapByRanges(static_cast<int>(type),
                       {{101, 104, 19101}, {201, 206, 19111}, {301, 305, 19121}, {401, 403, 19131}});
}

QVObjectPoolItemType ObjectPoolManager::PoolTypeOfPaymentMethod(DescriptorElement::QVPaymentType type) {
    switch (type) {
    case DescriptorElement::QVPaymentType::CreditCard:
        return PoolType::QVPfUICheckoutCard;
    case DescriptorElement::QVPaymentType::Cash:
        return PoolType::QVPfUICheckoutCash;
    default:
        return PoolType::None;
    }
}

QVObjectPoolItemType ObjectPoolManager::PoolTypeOfFoodWrapper(QVMenuType type) {
    return MapByRanges(static_cast<int>(type), {{1001, 1007, 14001}});
}

// Menu types that are not pizzas are turned away before the range is looked at. The same menu
// number leads to different items here and in PoolTypeOfFoodWrapper: 1003 gives 14203 here and
// 14003 there.
QVObjectPoolItemType ObjectPoolManager::PoolTypeOfCookedPizza(QVMenuType type) {
    if (!QVInteractableType::IsMenuTypePizza(type)) return PoolType::None;
    return MapByRanges(static_cast<int>(type), {{1001, 1007, 14201}});
}

QVObjectPoolItemType ObjectPoolManager::PoolTypeOfSaucePouring(QVType sauceType) {
    return MapByRanges(static_cast<int>(sauceType), {{10201, 10203, 34001}});
}

// Groups that are apart in the game types can be adjacent in the pool types: 10305 gives 11305,
// and 10401 continues with 11306. The table relies on both sides counting up in step within a row,
// so a type inserted in the middle of one side needs its row split.
QVObjectPoolItemType ObjectPoolManager::PoolTypeOfInteractable(QVType type) {
    return MapByRanges(static_cast<int>(type), {
                                                   {4501, 4501, 11051},   // pizza machine group
                                                   {5001, 5001, 11001},   // pizza machine
                                                   {5011, 5011, 11002},   // oven
                                                   {5101, 5101, 11011},   // fryer
                                                   {5201, 5201, 11021},   // drink machine
                                                   {10101, 10101, 11101}, // dough
                                                   {10201, 10203, 11201}, // sauces
                                                   {10301, 10305, 11301}, // cheese .. green pepper
                                                   {10401, 10403, 11306}, // sausage, steak, chicken
                                                   {10501, 10502, 11401}, // drinks
                                                   {10601, 10602, 11501}, // fries, cheese stick
                                                   {30101, 30101, 11601}, // pizza rack
                                                   {30201, 30201, 11602}, // side rack
                                                   {32101, 32101, 11603}, // box storage
                                                   {40101, 40101, 11701}, // tables
                                                   {40111, 40112, 11711}, {41002, 41002, 11801}, // kiosk
                                                   {50201, 50206, 11901},                        // pictures
                                                   {50301, 50306, 12001},                        // plants
                                                   {50401, 50402, 12101},                        // shelves
                                                   {60011, 60012, 10201}, // small item and furniture boxes
                                                   {60101, 60109, 10203}, // dough .. green pepper boxes
                                                   {60110, 60112, 10301}, // sausage, steak, chicken boxes
                                                   {60201, 60202, 10401}, // drink boxes
                                                   {60301, 60302, 10501}, // fries, cheese stick boxes
                                               });
}

IQVPfPizzaCooked* ObjectPoolManager::PopupCookedPizza(QVMenuType menuType, engine::Transform* parent) {
    const QVObjectPoolItemType type = PoolTypeOfCookedPizza(menuType);
    if (type == PoolType::None) return nullptr;
    QVObjectPoolItemBase* item = PopupObject<QVObjectPoolItemBase>(type, parent);
    if (!item) return nullptr;
    // Taking a parked item resets its position but not its scale, so a scale left from earlier use
    // is cleared here.
    item->transform().setLocalScale(glm::vec3(1.0f));
    return item->gameObject().getComponent<IQVPfPizzaCooked>();
}

IQVPfVisualEffectSaucePouring* ObjectPoolManager::PopupVisualEffectSaucePouring(QVType sauceType,
                                                                                engine::Transform* parent) {
    return _PopupMapped<IQVPfVisualEffectSaucePouring>(PoolTypeOfSaucePouring(sauceType), parent);
}

// The result points into the static tables and is not owned by the caller. It is null when the
// tables, the menu table or the row for this menu type is absent.
const std::vector<QVDataTypeIngredientType>* ObjectPoolManager::_RecipeOf(QVMenuType menuType) {
    QVStaticData* tables = QVStaticData::Instance();
    if (!tables || !tables->MenuInfo) return nullptr;
    const auto* row = tables->MenuInfo->MenuInfoOf(menuType);
    return row ? &row->Ingredients : nullptr;
}

// Items without a menu component are left as they are. The menu type is set before any filling, so
// it is already in place when ingredients are pushed.
void ObjectPoolManager::_PreparePizza(QVObjectPoolItemBase& pizza, QVMenuType menuType, bool fillIngredient) {
    auto* menu = pizza.gameObject().getComponent<IQVPfMenuObject>();
    if (!menu) return;
    menu->SetMenuType(menuType);
    if (fillIngredient) _FillPizza(*menu, menuType);
}

// Each recipe ingredient comes from the pool, sliced, in its cooking state, and is stacked onto the pizza
// at once; dough is spread fully first. Ingredients without a pool entry are skipped.
void ObjectPoolManager::_FillPizza(IQVPfMenuObject& pizza, QVMenuType menuType) {
    // A lookup that has been set replaces the static tables entirely: if it returns null, the
    // tables are not tried and the pizza stays unfilled.
    const std::vector<QVDataTypeIngredientType>* recipe =
        _recipeLookup ? _recipeLookup(menuType) : _RecipeOf(menuType);
    if (!recipe) return;
    for (const QVDataTypeIngredientType& record : *recipe) {
        // The ingredient starts under the manager's transform and is handed to the pizza only by
        // PushIngredient, after its slicing and cooking state are done.
        auto* ingredient = PopupInteractableItem<IQVPfCookableObject>(record.IngredientType, &transform());
        if (!ingredient) continue;
        if (auto* dough = dynamic_cast<IQVPfIngredientPizzaDough*>(ingredient))
            dough->DO_SpreadIngredient(0, false, 1);
        ingredient->TryToSliceIngredient();
        ingredient->SetCookingStatus(record.CookingStatus);
        pizza.PushIngredient(ingredient, false, 2.2f);
    }
}

} // namespace game
