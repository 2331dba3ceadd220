#pragma once

#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <vector>

namespace engine {
class Collider;
}

namespace game {

class QVPfFoodBase;

// A counter's tray of food icons, which the player taps to confirm an order. Nothing in play puts one into a
// counter's slot; the counter only takes it out, looks at it and returns it at cleanup.
class QVPfCustomerTray : public QVObjectPoolItemBase {
public:
    static void describe(engine::FieldList<QVPfCustomerTray>& fields);

    void awake() override { _VerifyAwake(); }
    void onDestroy() override { _KillTween(); }
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

    // Onto the next free place point; a food beyond the last point is destroyed.
    void PushItem(QVPfFoodBase* food, bool withEffect);
    void SetInteractable(bool interactable);
    void DOLocalReset(bool move, bool rotate, bool withEffect);
    void ShowShowupEffect();
    bool IsClicked() const { return _isClicked; }
    bool HasItems() const { return !_foods.empty(); }
    const std::vector<engine::Ref<QVPfFoodBase>>& PeekAllFoods() const { return _foods; }
    std::vector<QVPfFoodBase*> PopupAllFoods();
    QVPfFoodBase* PopupRandomFood();
    void TryToShowTutorialHandForClick();
    void Cleanup();

private:
    void _VerifyAwake();
    void _KillTween();
    void _OnClickObject(engine::Collider* collider);

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Transform> _rootTray;
    engine::Ref<engine::GameObject> _objPlate;
    std::vector<engine::Ref<engine::Transform>> _placePoints;
    engine::Ref<engine::Transform> _posTutorialHandClick;
    // Kept in the order the foods were put on.
    std::vector<engine::Ref<QVPfFoodBase>> _foods;
    engine::Ref<engine::Component> _inputHandlerTapObject;
    bool _isClicked = false;
    bool _awakeVerified = false;
};

} // namespace game
