#pragma once

namespace game {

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

    // The registered store of this run; null while the play scene has none.
    static IStoreSimulation* Instance();
    static bool HasInstance() { return Instance() != nullptr; }
    static void Register(IStoreSimulation* simulation);
    // Forgets the registration only when it is still `simulation`.
    static void Unregister(IStoreSimulation* simulation);
};

} // namespace game
