#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class Transform;
}

namespace game {

// What the services and the start-up scenes use of the reusable widgets and effects. The widgets
// themselves implement these on their pooled components.

// Tab ids of the tab bars (`QVPfUITabMenuControl`).
enum class QVTabMenuItemType : std::int32_t {
    None = 0,
    OrderAppMain = 1,
    Store = 100,
    Store_Procuct = 101,
    Store_Furniture = 102,
    Store_Decorator = 103,
    Manage = 200,
    Manage_License = 201,
    Manage_MenuPrice = 202,
    Manage_ServiceGrowth = 203,
    Manage_AreaGrowth = 204,
    Staff = 300,
    Staff_Cashier = 301,
    Staff_Chef = 302,
    Staff_StockClerk = 303,
    Staff_Busser = 304,
    Service = 400,
    Service_Service = 401,
    Bank = 500,
    Bank_Bank = 501,
};

// The pooled inform message (toast), pool item 36002.
class IQVPfUIEffectInformMessage {
public:
    static constexpr float DefaultShowingDuration = 1.0f;

    virtual ~IQVPfUIEffectInformMessage() = default;
    virtual void SetMessage(const std::string& message) = 0;
    // Below 0.01 s becomes 0.01 s; back to the default whenever the message returns to the pool.
    virtual void SetShowingDuration(float seconds) = 0;
    // Shows the message and returns it to the pool afterwards; a message started less than 0.5 s after
    // the previous one returns at once without showing.
    virtual void StartEffect(float delay) = 0;
};

// The progress bar widget.
class IQVPfUIProgressBarEx {
public:
    virtual ~IQVPfUIProgressBarEx() = default;
    // Clamps to 0..1; `progressively` lets the bar move there over the following frames.
    virtual void SetValue(float val, bool progressively) = 0;
    // Shows or hides the bar; `withEffect` lets it pop in or out.
    virtual void ShowObject(bool bShow, bool withEffect) = 0;
};

// The pooled UI confetti, pool item 38002.
class IQVPfUIEffectConfetti {
public:
    virtual ~IQVPfUIEffectConfetti() = default;
    // Restarts the particles; returns to the pool after the auto-destroy time when that is above 0.
    virtual void StartEffect() = 0;
};

// What the store's Parts use of the widgets and effects.

// The scene fade (`QVPfUISceneFadeInOut`, pool 40002).
class IQVPfUISceneFadeInOut {
public:
    virtual ~IQVPfUISceneFadeInOut() = default;
    virtual void StartEffect(bool autoDestroy) = 0;
};

// A plain button (`QVPfUISimpleButton`).
class IQVPfUISimpleButton {
public:
    virtual ~IQVPfUISimpleButton() = default;
    virtual glm::vec3 GetCenterPosition() const = 0;
    virtual void Show(bool bShow) = 0;
    virtual bool IsVisible() const = 0;
};

// The currency counter whose icon the fly effects land on.
class IQVPfUIMoney {
public:
    virtual ~IQVPfUIMoney() = default;
    // Pulses the currency icon.
    virtual void ShowMoneyEarningEffect() = 0;
    // World position of the icon; the origin without one.
    virtual glm::vec3 GetMoneyIconPosition() const = 0;
};

} // namespace game
