/*
 * Lets a container pass for the food it holds. One reference, _currentFood, decides everything:
 * PushFood fills it only when it is empty, PopupFood hands the food over to the caller, and
 * ClearFood destroys it. The ingredient calls are forwarded to that food and give a neutral answer
 * when there is none, so callers can treat a wrapper like the food itself. The lid calls go to an
 * optional door and have no effect without one.
 */
#include "game/map/interactable/StaffOccupyFacility/QVPfFoodWrapper.h"

#include "engine/core/Transform.h"

namespace game {

void QVPfFoodWrapper::_MyAwake() {
    QVPfMenuObjectBase::_MyAwake();
    _VerifyAwake();
    // Runs after _VerifyAwake so that an override of the refresh finds the object already set up.
    _UpateUIFoodType();
}

void QVPfFoodWrapper::Cleanup() {
    QVPfMenuObjectBase::Cleanup();
    // Food still inside is destroyed along with the wrapper's reset; a caller that wants to keep
    // it must take it out with PopupFood first.
    ClearFood();
    // A duration of 0 closes the lid without animation, so the wrapper does not start its next use
    // with a half-shut lid.
    CloseLid(0.0f);
}

void QVPfFoodWrapper::SetFoodType(QVMenuType foodType) {
    // Setting the type it already has skips both the menu update and the refresh of the look.
    if (foodType == MenuType()) return;
    SetMenuType(foodType);
    _UpateUIFoodType();
}

float QVPfFoodWrapper::PushFood(QVPfMenuObjectBase* food, bool withEffect) {
    // A null food gives 0 as well, so 0 alone does not prove that the food went in; PeekFood does.
    if (!food || _currentFood) return 0.0f;
    _currentFood = food;
    engine::Transform* base = _basePoint ? _basePoint.get() : &transform();
    // The world pose is kept while the parent changes, so the reset below starts from where the
    // food was and can glide into place over 0.5 with the effect.
    food->transform().setParent(base, true);
    return food->DO_LocalReset(0.0f, withEffect ? 0.5f : 0.0f, true, true);
}

// Empties the slot before returning, so a new PushFood can succeed at once. From here on the
// wrapper no longer destroys this food in ClearFood or Cleanup. Returns null when nothing was
// inside.
QVPfMenuObjectBase* QVPfFoodWrapper::PopupFood(engine::Transform* parent) {
    QVPfMenuObjectBase* food = _currentFood.get();
    _currentFood = nullptr;
    if (food && parent) food->transform().setParent(parent, true);
    return food;
}

// Unlike PopupFood this ends the food's use, at once and without effect. Calling it on an empty
// wrapper does nothing.
void QVPfFoodWrapper::ClearFood() {
    if (QVPfMenuObjectBase* food = _currentFood.get()) food->DestroySelf(0.0f, 0.0f);
    _currentFood = nullptr;
}

float QVPfFoodWrapper::DurationOpen() const {
    return _door ? _door->DurationOpen() : 0.0f;
}

float QVPfFoodWrapper::DurationClose() const {
    return _door ? _door->DurationClose() : 0.0f;
}

void QVPfFoodWrapper::OpenLid(float duration) {
    if (QVRotatingDoor* door = _door.get()) door->OpenDoor(duration > 0.0f, nullptr);
}

void QVPfFoodWrapper::CloseLid(float duration) {
    if (QVRotatingDoor* door = _door.get()) door->CloseDoor(duration > 0.0f, nullptr);
}

// Without food the ingredient is refused with false and is not touched, so it stays with the
// caller.
bool QVPfFoodWrapper::PushIngredient(IQVPfCookableObject* ingredient, bool withEffect,
                                     float heightMultiplier) {
    QVPfMenuObjectBase* food = _currentFood.get();
    return food && food->PushIngredient(ingredient, withEffect, heightMultiplier);
}

QVPfCookableObjectBase* QVPfFoodWrapper::PopupIngredient(engine::Transform* parent) {
    QVPfMenuObjectBase* food = _currentFood.get();
    return food ? food->PopupIngredient(parent) : nullptr;
}

QVPfFoodWrapper::IngredientList QVPfFoodWrapper::PopupAllIngredient(engine::Transform* parent) {
    QVPfMenuObjectBase* food = _currentFood.get();
    return food ? food->PopupAllIngredient(parent) : IngredientList{};
}

int QVPfFoodWrapper::GetAllIngredientCount() const {
    const QVPfMenuObjectBase* food = _currentFood.get();
    return food ? food->GetAllIngredientCount() : 0;
}

int QVPfFoodWrapper::GetPendingIngredientCount(QVType ingredientType) const {
    const QVPfMenuObjectBase* food = _currentFood.get();
    return food ? food->GetPendingIngredientCount(ingredientType) : 0;
}

QVPfFoodWrapper::QVType QVPfFoodWrapper::PeekLastIngredient() const {
    const QVPfMenuObjectBase* food = _currentFood.get();
    return food ? food->PeekLastIngredient() : QVType::None;
}

// Null when there is no food, and also when the food itself has no positions for the type.
QVPfFoodWrapper::TransformList QVPfFoodWrapper::GetOverridableSliceObjectPositionsFor(QVType ingredientType) {
    QVPfMenuObjectBase* food = _currentFood.get();
    return food ? food->GetOverridableSliceObjectPositionsFor(ingredientType) : nullptr;
}

} // namespace game
