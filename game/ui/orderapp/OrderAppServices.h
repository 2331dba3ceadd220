#pragma once

#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/managers/services/UIEffectServices.h"

#include <any>
#include <functional>
#include <vector>

namespace game {

// What the store uses of the in-game phone app (`QVPfUIOrderApp`, pool 40110), and what the app raises
// into the gameplay task. The app implements this on its pooled component.
class IQVPfUIOrderApp {
public:
    // The page that raised it, the kind of change and up to three boxed parameters.
    using CityChangedHandler =
        std::function<void(QVTabMenuItemType page, DescriptorElement::QVCityChangeEventType type,
                           const std::any& param1, const std::any& param2, const std::any& param3)>;

    virtual ~IQVPfUIOrderApp() = default;

    virtual void SetOnEventAppClosing(std::function<void()> handler) = 0;
    virtual void SetOnEventCityChanged(CityChangedHandler handler) = 0;
    // Shows the app; `onExit` receives it when it closes.
    virtual void ShowDialog(std::function<void(IQVPfUIOrderApp* app)> onExit) = 0;
    virtual void SetActiveTabMenu(QVTabMenuItemType menu) = 0;
    virtual void SetActiveTabMenu(QVTabMenuItemType mainMenu, QVTabMenuItemType subTabMenu) = 0;
    virtual void DestroySelf() = 0;
    // Whether the page of that id is on the screen now (shown, and every page above it shown).
    virtual bool IsPageVisible(QVTabMenuItemType page) const = 0;
};

// What the order app asks of the stock-order sub-manager: booking the boxes of a bought cart as one
// delivery order. The order sub-manager registers itself while it exists; without one nothing is booked.
class IQVGameManagerOrderBooking {
public:
    virtual ~IQVGameManagerOrderBooking() = default;
    // One entry per box; true when booked (false for an empty list or without city data).
    virtual bool AddNewOrder(const std::vector<QVInteractableType::QVType>& orderItems,
                             bool overrideDeliveryDuration, float deliveryDuration) = 0;

    static IQVGameManagerOrderBooking* Instance();
    static void Register(IQVGameManagerOrderBooking* booking);
    // Forgets the registration only when it is still `booking`.
    static void Unregister(IQVGameManagerOrderBooking* booking);
};

} // namespace game
