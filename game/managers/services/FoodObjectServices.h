#pragma once

#include "game/datatype/QVInteractableType.h"

namespace game {

// What the object pool uses of the food objects when it fills a pooled pizza with its recipe. The food
// classes implement these on their pooled components.

class IQVPfCookableObject {
public:
    virtual ~IQVPfCookableObject() = default;
    // Switches the raw, cooked and burned looks to their sliced form.
    virtual void TryToSliceIngredient() = 0;
    virtual void SetCookingStatus(QVInteractableType::QVCookingStatus status) = 0;
};

class IQVPfIngredientPizzaDough {
public:
    virtual ~IQVPfIngredientPizzaDough() = default;
    // No delay and no effect: the spread (0..1) is set at once.
    virtual void DO_SpreadIngredient(float delay, bool withEffect, float spreadValue) = 0;
};

class IQVPfMenuObject {
public:
    virtual ~IQVPfMenuObject() = default;
    virtual QVInteractableType::QVMenuType GetMenuType() const = 0;
    virtual void SetMenuType(QVInteractableType::QVMenuType menuType) = 0;
    // False for a null ingredient, and for every menu object but a pizza.
    virtual bool PushIngredient(IQVPfCookableObject* ingredient, bool withEffect, float heightMultiplier) = 0;
};

// Markers of the cooked pizza and the sauce-pouring effect the pool hands out by menu and sauce.
class IQVPfPizzaCooked {
public:
    virtual ~IQVPfPizzaCooked() = default;
};

class IQVPfVisualEffectSaucePouring {
public:
    virtual ~IQVPfVisualEffectSaucePouring() = default;
};

} // namespace game
