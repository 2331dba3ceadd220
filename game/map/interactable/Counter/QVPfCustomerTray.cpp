/*
 * Holds a customer's foods on fixed place points and records the player's tap on one of them.
 * PushItem fills the points in list order, SetInteractable opens the tray and its foods to taps,
 * and a tap on a held food sets the flag that IsClicked reports. The Popup methods hand foods over
 * to the caller, while Cleanup destroys those still listed and clears the flag for the next use.
 * Tweens on the tray and on its pivot are separate, so both are killed on cleanup and on
 * destruction.
 */
#include "game/map/interactable/Counter/QVPfCustomerTray.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/framework/util/UtilComponentFinder.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/map/interactable/InteractableServices.h"
#include "game/map/interactable/QVPfFoodBase.h"
#include "game/ui/tutorial/QVTutorialID.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kMoveDuration = 0.5f;
constexpr float kLidDelay = 0.3f;
constexpr float kShowupDuration = 0.25f;
// The hand is offered while the tutorial was shown at most this often.
constexpr int kMaxTutorialShownCount = 2;
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

engine::TweenManager& Tweens() {
    return engine::TweenManager::of(engine::Engine::current());
}

} // namespace

void QVPfCustomerTray::describe(engine::FieldList<QVPfCustomerTray>& fields) {
    using T = QVPfCustomerTray;
    fields.inherit<QVObjectPoolItemBase>()
        .field("_pivot", &T::_pivot)
        .field("_rootTray", &T::_rootTray)
        .field("_objPlate", &T::_objPlate)
        .field("_placePoints", &T::_placePoints)
        .field("_posTutorialHandClick", &T::_posTutorialHandClick);
}

// Runs from awake and again from PushItem, so a push that comes before awake still finds the tap
// handler wired. The flag is set only after every required reference is present; an incomplete
// tray therefore tries again at the next push.
void QVPfCustomerTray::_VerifyAwake() {
    if (_awakeVerified) return;
    if (!_pivot || !_rootTray || !_objPlate || _placePoints.empty()) return;
    if (std::ranges::any_of(_placePoints, [](const auto& p) { return !p; })) return;
    _awakeVerified = true;
    for (const auto& c : gameObject().components()) {
        // The first component with the click interface wins. It starts disabled, so taps do
        // nothing until SetInteractable(true).
        if (auto* handler = dynamic_cast<IQVInputHandler3DClick*>(c.get())) {
            _inputHandlerTapObject = c.get();
            handler->SetEnabled(false);
            handler->SetOnClickObject(boundArgs<engine::Collider*>(std::function<void(engine::Collider*)>(
                [this](engine::Collider* col) { _OnClickObject(col); })));
            break;
        }
    }
}

void QVPfCustomerTray::PushItem(QVPfFoodBase* food, bool withEffect) {
    _VerifyAwake();
    if (!food) return;
    if (_foods.size() >= _placePoints.size()) {
        food->DestroySelf(0.0f, 0.0f);
        return;
    }
    // The current count is the index of the next point: with four points and three foods the new
    // one goes to index 3, and a fifth food is destroyed by the check above.
    engine::Transform* point = _placePoints[_foods.size()].get();
    // Parent first: the zero position and identity rotation used below are in the space of the
    // point.
    food->transform().setParent(point, true);
    if (withEffect) {
        // A food with a lid starts moving 0.3 s late, and its lid is given the same delay, so both
        // begin together.
        const float delay = food->HasLid() ? kLidDelay : 0.0f;
        food->DO_LocalMove(delay, kMoveDuration, true, glm::vec3(0.0f), true, kIdentity);
        if (food->HasLid()) food->CloseLid(delay);
    } else {
        if (food->HasLid()) food->CloseLid(0.0f);
        food->transform().setLocalPosition(glm::vec3(0.0f));
        food->transform().setLocalRotation(kIdentity);
    }
    // A change of parent can alter the local scale, so it is set back to one whichever branch ran.
    food->transform().setLocalScale(glm::vec3(1.0f));
    if (!food->gameObject().activeSelf()) food->gameObject().setActive(true);
    _foods.emplace_back(food);
}

void QVPfCustomerTray::SetInteractable(bool interactable) {
    for (auto& food : _foods) {
        if (!food) continue;
        food->ShowOutline(interactable, true);
        food->SetInteractable(interactable);
    }
    if (auto* handler = dynamic_cast<IQVInputHandler3DClick*>(_inputHandlerTapObject.get()))
        handler->SetEnabled(interactable);
}

// A tap counts only if its collider leads to a food in this tray's own list; anything else is
// ignored. Later taps sound again but change nothing, since the flag stays set until Cleanup.
void QVPfCustomerTray::_OnClickObject(engine::Collider* collider) {
    if (!collider) return;
    auto* food = UtilComponentFinder::FindComponent<QVPfFoodBase>(&collider->gameObject());
    if (!food) return;
    if (std::ranges::none_of(_foods, [food](const auto& f) { return f.get() == food; })) return;
    if (Managers::HasInstance())
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxTapCustomerCup();
    _isClicked = true;
}

void QVPfCustomerTray::DOLocalReset(bool move, bool rotate, bool withEffect) {
    if (withEffect) {
        if (move) Tweens().tweenLocalPosition(transform(), glm::vec3(0.0f), kMoveDuration);
        if (rotate) Tweens().tweenLocalRotation(transform(), kIdentity, kMoveDuration);
        return;
    }
    if (move) transform().setLocalPosition(glm::vec3(0.0f));
    if (rotate) transform().setLocalRotation(kIdentity);
}

// An earlier scale tween is killed first, or it would fight the new one over the pivot. OutBack
// overshoots full size a little before settling at one.
void QVPfCustomerTray::ShowShowupEffect() {
    if (!_pivot) return;
    Tweens().killTweensOf(*_pivot);
    _pivot->setLocalScale(glm::vec3(0.0f));
    Tweens().tweenLocalScale(*_pivot, glm::vec3(1.0f), kShowupDuration).setEase(engine::Ease::OutBack);
}

// Empties the list without destroying anything, skipping references that have gone null. The foods
// are still children of their place points, so the caller has to move or destroy them.
std::vector<QVPfFoodBase*> QVPfCustomerTray::PopupAllFoods() {
    std::vector<QVPfFoodBase*> foods;
    for (auto& food : _foods)
        if (food) foods.push_back(food.get());
    _foods.clear();
    return foods;
}

QVPfFoodBase* QVPfCustomerTray::PopupRandomFood() {
    // Dead references go first, so the draw can neither pick a null nor return null while a live
    // food remains.
    std::erase_if(_foods, [](const auto& f) { return !f; });
    if (_foods.empty()) return nullptr;
    // The result is used as an index unchecked, which relies on an exclusive upper bound: three
    // foods give GetRange(0, 3) and indices 0 to 2.
    const int index = RandomGenerator::Instance().GetRange(0, static_cast<int>(_foods.size()));
    QVPfFoodBase* food = _foods[static_cast<std::size_t>(index)].get();
    _foods.erase(_foods.begin() + index);
    return food;
}

void QVPfCustomerTray::TryToShowTutorialHandForClick() {
    auto& services = InteractableTutorialServices::Current();
    if (!services.shownCount || !services.showTapPointer) return;
    const int id = static_cast<int>(QVTutorialID::TutorialID::TapRecipeToCompleteOrder_UIHand);
    // Shown counts of 0, 1 and 2 pass and 3 is refused. The count is raised only after the pointer
    // reports that it was really shown.
    if (services.shownCount(id) > kMaxTutorialShownCount) return;
    if (!services.showTapPointer(_posTutorialHandClick ? _posTutorialHandClick.get() : &transform())) return;
    if (services.addShownCount) services.addShownCount(id);
}

// A pop killed halfway would leave the pivot partly scaled, so full size is restored by hand. The
// rotation is reset too, but the tray's position is left where it is.
void QVPfCustomerTray::_KillTween() {
    Tweens().killTweensOf(transform());
    if (_pivot) {
        Tweens().killTweensOf(*_pivot);
        _pivot->setLocalScale(glm::vec3(1.0f));
    }
    transform().setLocalRotation(kIdentity);
}

void QVPfCustomerTray::Cleanup() {
    _KillTween();
    _isClicked = false;
    for (auto& food : _foods)
        if (food) food->DestroySelf(0.0f, 0.0f);
    _foods.clear();
}

// Back to the pool at once: the tray plays no vanishing effect.
void QVPfCustomerTray::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

} // namespace game
