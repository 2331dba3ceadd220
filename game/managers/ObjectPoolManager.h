#pragma once

#include "engine/core/Ref.h"
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVDataTypeIngredientType.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/framework/resource/PrefabCreator.h"
#include "game/framework/resource/ResourceLoader.h"
#include "game/managers/ManagerModule.h"
#include "game/managers/services/FoodObjectServices.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace game {

// Every object that comes and goes during play, requested by pool item type and parent and handed back
// by the object itself. Parked objects are inactive children of the pool's own object (so they survive
// scene loads) and are reused first in, first out per type; the pool grows by one object whenever a
// request finds nothing parked, and never destroys what it parked.
class ObjectPoolManager : public ManagerModule {
public:
    using QVObjectPoolItemType = game::QVObjectPoolItemType;
    using QVType = QVInteractableType::QVType;
    using QVMenuType = QVInteractableType::QVMenuType;
    // The ingredients of a menu's recipe, in order; null when the menu has no recipe row.
    using RecipeLookup = std::function<const std::vector<QVDataTypeIngredientType>*(QVMenuType)>;

    void Initialize() override { _status = ManagerStatus::Started; }
    void Initialize(engine::Transform*) {}

    template <class T> T* PopupObject(QVObjectPoolItemType type, engine::Transform* parent) {
        QVObjectPoolItemBase* item = _TakeParked(type, parent);
        if (!item) item = _CreateForPool(type, parent);
        return item ? _ComponentOf<T>(*item) : nullptr;
    }
    void ReturnObject(QVObjectPoolItemBase* o);
    // A copy made outside the pool's bookkeeping: the type is not written, the object not readied.
    template <class T> T* CreateObject(QVObjectPoolItemType type, engine::Transform* parent) {
        return PrefabCreator::CreatePrefab<T>(ResourceLoader::Instance().LoadPrefab(ResourcePathOf(type)),
                                              parent);
    }

    static std::string ResourcePathOf(QVObjectPoolItemType type) { return ResourcePathOfPoolItemType(type); }

    // Typed requests: a game type to its pool item type (None for a type without an entry).
    static QVObjectPoolItemType PoolTypeOfCustomer(DescriptorElement::QVCustomerType type);
    static QVObjectPoolItemType PoolTypeOfStaff(DescriptorElement::QVStaffType type);
    static QVObjectPoolItemType PoolTypeOfPaymentMethod(DescriptorElement::QVPaymentType type);
    static QVObjectPoolItemType PoolTypeOfFoodWrapper(QVMenuType type);
    static QVObjectPoolItemType PoolTypeOfCookedPizza(QVMenuType type);
    static QVObjectPoolItemType PoolTypeOfSaucePouring(QVType sauceType);
    static QVObjectPoolItemType PoolTypeOfInteractable(QVType type);

    template <class T> T* CreateCity(DescriptorElement::QVCityType type, engine::Transform* parent) {
        if (type != DescriptorElement::QVCityType::City1) return nullptr;
        return CreateObject<T>(QVObjectPoolItemType::QVPfCity1, parent);
    }
    template <class T>
    T* CreatePlayerCharacter(DescriptorElement::QVCharacterType type, engine::Transform* parent) {
        if (type != DescriptorElement::QVCharacterType::PlayerCharacter1) return nullptr;
        return CreateObject<T>(QVObjectPoolItemType::QVPfMainCharacter1, parent);
    }
    template <class T> T* PopupCustomer(DescriptorElement::QVCustomerType type, engine::Transform* parent) {
        return _PopupMapped<T>(PoolTypeOfCustomer(type), parent);
    }
    template <class T> T* PopupStaff(DescriptorElement::QVStaffType type, engine::Transform* parent) {
        return _PopupMapped<T>(PoolTypeOfStaff(type), parent);
    }
    template <class T>
    T* PopupUIPaymentMethod(DescriptorElement::QVPaymentType type, engine::Transform* parent) {
        return _PopupMapped<T>(PoolTypeOfPaymentMethod(type), parent);
    }
    template <class T> T* PopupCustomerCup(QVMenuType, bool, engine::Transform* parent) {
        return PopupObject<T>(QVObjectPoolItemType::QVPfCustomerCup, parent);
    }
    template <class T> T* PopupFoodWrapper(QVMenuType type, engine::Transform* parent) {
        return _PopupMapped<T>(PoolTypeOfFoodWrapper(type), parent);
    }
    // Set to unit scale: cooked pizzas come from templates of several sizes.
    IQVPfPizzaCooked* PopupCookedPizza(QVMenuType menuType, engine::Transform* parent);
    IQVPfVisualEffectSaucePouring* PopupVisualEffectSaucePouring(QVType sauceType, engine::Transform* parent);
    template <class T> T* PopupInteractableItem(QVType type, engine::Transform* parent) {
        return _PopupMapped<T>(PoolTypeOfInteractable(type), parent);
    }
    // A pizza menu gives a pizza showing that menu (filled with its recipe when asked); the two sides give
    // their side menus; drinks and None give null.
    template <class T> T* PopupMenu(QVMenuType type, bool fillIngredient, engine::Transform* parent) {
        if (QVInteractableType::IsMenuTypePizza(type)) {
            QVObjectPoolItemBase* pizza =
                PopupObject<QVObjectPoolItemBase>(QVObjectPoolItemType::QVPfPizza, parent);
            if (!pizza) return nullptr;
            _PreparePizza(*pizza, type, fillIngredient);
            return _ComponentOf<T>(*pizza);
        }
        if (type == QVMenuType::SideFrenchFries)
            return PopupObject<T>(QVObjectPoolItemType::QVPfSideMenuFrenchFries, parent);
        if (type == QVMenuType::SideCheeseSticks)
            return PopupObject<T>(QVObjectPoolItemType::QVPfSideMenuCheeseSticks, parent);
        return nullptr;
    }

    // Replaces the static menu table as the source of recipes (tests); without either a pizza stays empty.
    void SetRecipeLookup(RecipeLookup lookup) { _recipeLookup = std::move(lookup); }

    std::size_t ParkedCount(QVObjectPoolItemType type) const;

private:
    template <class T> T* _PopupMapped(QVObjectPoolItemType type, engine::Transform* parent) {
        return type == QVObjectPoolItemType::None ? nullptr : PopupObject<T>(type, parent);
    }
    template <class T> static T* _ComponentOf(QVObjectPoolItemBase& item) {
        if constexpr (std::is_base_of_v<QVObjectPoolItemBase, T>) {
            if (auto* exact = dynamic_cast<T*>(&item)) return exact;
        }
        return item.gameObject().getComponent<T>();
    }

    QVObjectPoolItemBase* _TakeParked(QVObjectPoolItemType type, engine::Transform* parent);
    QVObjectPoolItemBase* _CreateForPool(QVObjectPoolItemType type, engine::Transform* parent);
    void _PreparePizza(QVObjectPoolItemBase& pizza, QVMenuType menuType, bool fillIngredient);
    void _FillPizza(IQVPfMenuObject& pizza, QVMenuType menuType);
    // The recipe row of the static menu table; null without tables or row.
    static const std::vector<QVDataTypeIngredientType>* _RecipeOf(QVMenuType menuType);

    // Parked objects per type, earliest returned first; and, per type, the ids of those parked (to spot
    // an object returned twice).
    std::map<QVObjectPoolItemType, std::deque<engine::Ref<QVObjectPoolItemBase>>> _objects;
    std::map<QVObjectPoolItemType, std::set<std::uint64_t>> _objectsValidator;
    RecipeLookup _recipeLookup;
};

} // namespace game
