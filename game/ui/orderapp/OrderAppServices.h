#pragma once

#include "game/datatype/DescriptorElement.h"
#include "game/managers/services/UIEffectServices.h"

#include <any>
#include <functional>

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
};

} // namespace game
