#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "game/map/gamemanager/QVGameManagerBase.h"

#include <functional>
#include <glm/vec4.hpp>

namespace game {

class ArchiveCityDataWrapper;
class QVStaticDataStoreOption;

// The store clock: seconds since midnight, advanced from the opening hour at the store's speed, stopped at
// the closing hour. It tells the one registered listener when the store closes, follows the clock into the
// city save (writing the file about once per real second and at closing), darkens the scene from late
// afternoon to evening, and counts working hours: only the time between opening and closing, across days.
class QVGameManagerDayAndNight : public QVGameManagerBase {
public:
    using StoreClosingHandler = std::function<void()>;
    // What the working-hour arithmetic answers when its inputs are unusable: a long time has passed.
    static constexpr float LongTimePassed = 999999.0f;

    static void describe(engine::FieldList<QVGameManagerDayAndNight>& fields);

    // Store seconds per second of frame time: the table's speed, or its record's default when the table
    // holds one that is not finite or would stop or reverse the clock; at most a day per second.
    static float StoreClockSpeed(const QVStaticDataStoreOption& option);

    void Pause() { _pause = true; }
    void Resume() { _pause = false; }
    bool IsPaused() const { return _pause; }

    // Makes `evt` the one listener, known by its `owner` (a listener cannot be compared, its owner can);
    // a null `evt` clears it. Invoked at once when closing time has already come.
    void RegisterEvent_StoreClosing(const void* owner, StoreClosingHandler evt);
    // Clears the listener only when `owner` registered it.
    void UnrgisterEvent_StoreClosing(const void* owner);

    bool IsTimeStoreClosed() const { return _isStoreClosingTime; }
    // The clock as whole seconds of a time span.
    double GetCurrentTime() const { return static_cast<double>(_elapsedSecond); }
    float GetCurrentSeconds() const { return _elapsedSecond; }
    int GetCurrentDay() const;

    void ResetElapsedSecondsWith(float elapsedSeconds);
    void ResetToStartingTime(float seconds) { _elapsedSecond = seconds; }
    void ForceUpdateTime() { _UpdateForDayAndNight(0.0f, 0.0f); }
    void MoveToNextDay(bool updateArchive);
    void Cleanup() override;

    float ElapsedSecondsForWorkingHour(int fromDay, float fromSecond) const;
    bool IsTimePassed(int day, float startSecond, float duration) const;
    float RemainedSecondsToClosingTime() const;
    bool IsElapsedSecondsPassed(float elapsedTime) const { return _elapsedSecond >= elapsedTime; }

    // The darkening factor of the current clock: 0 by day, 1 when dark.
    float LightFactor() const;
    engine::Light* DirectionalLight() const { return _directionalLight.get(); }

    int LightDarkingStartHour = 16;
    int LightDarkingEndHour = 19;

protected:
    void _MyAwake() override;
    void _MyStart() override;
    void _MyUpadate() override;

    void _UpdateForDayAndNight(float deltaTime, float unscaledDeltaTime);
    void _UpdateForLight(float deltaTime);

    float _lightIntensityBright = 1.0f;
    float _lightIntensityDark = 0.0f;
    bool _useSkyboxExposure = false;
    float _skyboxExposureBright = 1.0f;
    float _skyboxExposureDark = 0.2f;
    bool _useAbmientColor = true;
    glm::vec4 _colAmbientBright{0.74f, 0.74f, 0.74f, 1.0f};
    glm::vec4 _colAmbientDark{0.377f, 0.377f, 0.377f, 1.0f};
    engine::Ref<engine::Light> _directionalLight;

    float _lightDarkingStartSeconds = 0.0f;
    float _lightDarkingEndSeconds = 0.0f;
    StoreClosingHandler _OnStoreClosing;
    const void* _onStoreClosingOwner = nullptr;
    float _elapsedSecond = 0.0f;
    float _elapsedFromLastSave = 0.0f;
    bool _pause = false;
    bool _isStoreClosingTime = false;

private:
    void _CloseStore(ArchiveCityDataWrapper& city, float closeSeconds);
    bool _FindDirectionalLight();
};

} // namespace game
