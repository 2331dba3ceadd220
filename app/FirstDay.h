#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {
class QVPfInteractableObjectBase;
class QVTaskMyGameMain;
} // namespace game

namespace pizzeria {

class DayDriver;

// The first day of a new store, played by touches alone from the first scene's opening: the input
// tutorials, building the store, stocking the dough, opening, one customer served from the front desk's
// checkout through the station and the oven to the front pick-up table, then closing and the day's
// report, ending with a tap that changes nothing once the next day is saved. Each step waits for what the
// screen shows, so the script holds while the content keeps its shape; when a step cannot be done the run
// stops there and says which.
class FirstDay {
public:
    // About how many simulated seconds the day takes (its recording ends near 730 s): what the host spaces
    // its progress lines by.
    static constexpr double kExpectedSeconds = 740.0;

    explicit FirstDay(DayDriver& driver);

    // Plays the day; false with the failed step in failure().
    bool play();
    const std::string& failure() const { return m_failure; }
    // The step being played (the last one reached after play()).
    const std::string& step() const { return m_step; }

private:
    bool reachPlay();
    bool playTutorials();
    bool buildStore();
    bool stockDough();
    bool openStore();
    bool checkOutCustomer();
    bool pay();
    bool cookPizza();
    bool bakePizza();
    bool servePizza();
    bool closeDay();
    bool endOnNextDay();

    // Walks within `reach` of the object, then aims at it and taps it.
    bool reachAndTap(game::QVPfInteractableObjectBase& target, float reach, bool farSideFirst = false);
    bool reach(game::QVPfInteractableObjectBase& target, float reach);
    // Waits while the game itself turns the player's view.
    void waitForOwnTurn();
    // Takes a counter, machine or pick-up table (walks up and taps it); leaves through the exit button.
    bool occupy(game::QVPfInteractableObjectBase& facility);
    bool leaveFacility();
    // Taps the object where the screen shows it (the view stays as the facility set it).
    bool tapInWorld(const game::QVPfInteractableObjectBase& object);
    // Taps a push button's normal look, once it is active.
    bool tapButton(const engine::GameObject* button, double seconds = 3.0);
    bool fail(const std::string& why);
    game::QVTaskMyGameMain* task() const;

    DayDriver& m_driver;
    std::string m_step;
    std::string m_failure;
};

} // namespace pizzeria
