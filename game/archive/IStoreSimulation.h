#pragma once

#include <glm/vec3.hpp>

#include <memory>

namespace game {

class ControllerGame;
class QVJSONLevelData;

// What the save files ask of the running store: its day-and-night clock. The play scene's game manager
// implements it and registers itself while it exists; without one, `HasInstance()` is false and the
// questions that need the live clock answer as if no store were running.
class IStoreSimulation {
public:
    virtual ~IStoreSimulation() = default;

    // The current day number of the current city; 0 without one.
    virtual int GetCurrentDay() const = 0;
    // The running store clock: seconds since midnight (09:00 is 32400).
    virtual float GetCurrentSeconds() const = 0;
    // Store-opening-hour seconds since (fromDay, fromSecond); 999999 when either is negative or the city or
    // the tables are missing.
    virtual float ElapsedSecondsForWorkingHour(int fromDay, float fromSecond) const = 0;
    // True when `day` >= 0 and the working-hour seconds since then reach `duration`.
    virtual bool IsTimePassed(int day, float startSecond, float duration) const = 0;
    // The closing-time flag: the clock has reached the closing hour today.
    virtual bool IsTimeStoreClosed() const = 0;
    // Stops the sub-managers one after another in their fixed order and forgets the city; leaving the
    // play scene for the main scene calls it.
    virtual void StopGame() = 0;

    // The registered store of this run; null while the play scene has none.
    static IStoreSimulation* Instance();
    static bool HasInstance() { return Instance() != nullptr; }
    static void Register(IStoreSimulation* simulation);
    // Forgets the registration only when it is still `simulation`.
    static void Unregister(IStoreSimulation* simulation);
};

// What the play controller uses of the store level beyond the level base: the store level's component
// implements this next to its level-map base. The controller links itself and the level data after loading,
// and reads the light override.
class IQVLevelMapMyGame {
public:
    virtual ~IQVLevelMapMyGame() = default;

    virtual void SetController(ControllerGame* controller) = 0;
    virtual void SetLevelData(std::shared_ptr<QVJSONLevelData> levelData) = 0;
    virtual const std::shared_ptr<QVJSONLevelData>& LevelData() const = 0;
    // Whether the level sets the scene light, and to which Euler angles (degrees).
    virtual bool OverrideLight() const = 0;
    virtual glm::vec3 DirectionalLightAngle() const = 0;
};

} // namespace game
