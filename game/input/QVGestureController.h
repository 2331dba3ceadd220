/*
 * Declares a component that keeps one gesture record per pointer id and raises events as the
 * records grow and end. Pointer listeners feed the private handlers, which test the records
 * against the tunable limits and pass value snapshots to subscribers. The limits are read at each
 * test, so a change also affects gestures in progress.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/util/OrderedDictionary.h"
#include "game/input/QVGestureRecords.h"
#include "game/input/QVPointerInputManager.h"

namespace game {

// Follows each pointer of a pointer manager as a gesture and classifies it as a tap or a swipe.
class QVGestureController : public engine::Component {
public:
    static void describe(engine::FieldList<QVGestureController>& fields) {
        using T = QVGestureController;
        fields.field("inputManager", &T::inputManager)
            .field("maxTapDuration", &T::maxTapDuration)
            .field("maxTapDrift", &T::maxTapDrift)
            .field("maxSwipeDuration", &T::maxSwipeDuration)
            .field("minSwipeDistance", &T::minSwipeDistance)
            .field("swipeDirectionSamenessThreshold", &T::swipeDirectionSamenessThreshold);
    }

    engine::Ref<QVPointerInputManager> inputManager;
    // Durations use the same unit as the times passed with the pointer events, and distances the
    // same unit as the pointer positions.
    float maxTapDuration = 0.15f;
    float maxTapDrift = 10.0f;
    float maxSwipeDuration = 0.5f;
    // With the defaults a path between 10 and 15 is neither tap nor swipe. Keeping this above
    // maxTapDrift stops one release from raising both events.
    float minSwipeDistance = 15.0f;
    float swipeDirectionSamenessThreshold = 0.6f;

    QVMulticastEvent<const QVSwipeInput&> OnPressed;
    QVMulticastEvent<const QVSwipeInput&> OnDrag;
    // Can be raised on many drags of one stroke, and the release may still fail the swipe test,
    // for example by coming too late.
    QVMulticastEvent<const QVSwipeInput&> OnPotentiallySwiped;
    QVMulticastEvent<const QVSwipeInput&> OnSwiped;
    QVMulticastEvent<const QVSwipeInput&> OnReleased;
    QVMulticastEvent<const QVTapInput&> OnTapped;

    bool IsValidSwipe(const QVActiveGesture& gesture) const;
    bool IsValidTap(const QVActiveGesture& gesture) const;
    std::size_t ActiveGestureCount() const { return activeGestures.size(); }

    void awake() override;

private:
    void OnPointerPressed(const QVPointerInput& input, double time);
    void OnPointerDragged(const QVPointerInput& input, double time);
    void OnPointerReleased(const QVPointerInput& input, double time);

    engine::OrderedDictionary<int, QVActiveGesture> activeGestures;
};

} // namespace game
