/*
 * Each frame moves the store clock first and then sets the light from the new time. The clock
 * lives in _elapsedSecond and is copied to the city archive, and the working-hour arithmetic reads
 * that copy while the light and the remaining time use the member. Reaching the closing hour pins
 * the clock, raises the closing flag, calls the listener and pauses, which halts the light as
 * well. MoveToNextDay clears the flag but leaves the pause in place, so the clock runs again only
 * after Resume or Cleanup.
 */
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/staticdata/QVStaticData.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kSecondsPerHour = 3600.0f;
constexpr float kSaveIntervalSeconds = 1.0f;
constexpr const char* kDirectionalLightName = "Directional Light";
constexpr const char* kSkyExposure = "_Exposure";

// Null when the tables or their store record are missing, so each caller brings its own fallback.
// The record stays owned by the tables.
const QVStaticDataStoreOption* StoreOption() {
    QVStaticData* tables = QVStaticData::Instance();
    return tables ? tables->StoreOption.get() : nullptr;
}

// The hour of a clock, bounded to the day: a clock past the last hour counts as its end, so closing is
// still reached; one before midnight (or undefined) as its start.
int HourOf(float seconds) {
    const float hours = std::floor(seconds / kSecondsPerHour);
    // Written as a negated test so that NaN, for which every comparison is false, also ends up as
    // hour 0.
    if (!(hours > 0.0f)) return 0;
    // The bound is checked before the cast, because converting a float too large for int is
    // undefined. 61200 seconds give hour 17.
    return hours < 24.0f ? static_cast<int>(hours) : 24;
}

// The fastest store clock: a whole day per second of frame time.
constexpr float kFastestStoreClock = 24.0f * kSecondsPerHour;

// Linear blend: factor 0 gives bright and 1 gives dark. From 1.0 to 0.2 a factor of 0.5 gives 0.6.
// It serves both floats and colours.
template <class T> T Fade(const T& bright, const T& dark, float factor) {
    return bright + factor * (dark - bright);
}

} // namespace

void QVGameManagerDayAndNight::describe(engine::FieldList<QVGameManagerDayAndNight>& fields) {
    fields.inherit<QVGameManagerBase>()
        .field("LightDarkingStartHour", &QVGameManagerDayAndNight::LightDarkingStartHour)
        .field("LightDarkingEndHour", &QVGameManagerDayAndNight::LightDarkingEndHour)
        .field("_lightIntensityBright", &QVGameManagerDayAndNight::_lightIntensityBright)
        .field("_lightIntensityDark", &QVGameManagerDayAndNight::_lightIntensityDark)
        .field("_useSkyboxExposure", &QVGameManagerDayAndNight::_useSkyboxExposure)
        .field("_skyboxExposureBright", &QVGameManagerDayAndNight::_skyboxExposureBright)
        .field("_skyboxExposureDark", &QVGameManagerDayAndNight::_skyboxExposureDark)
        .field("_useAbmientColor", &QVGameManagerDayAndNight::_useAbmientColor)
        .field("_colAmbientBright", &QVGameManagerDayAndNight::_colAmbientBright)
        .field("_colAmbientDark", &QVGameManagerDayAndNight::_colAmbientDark)
        .field("_directionalLight", &QVGameManagerDayAndNight::_directionalLight);
}

void QVGameManagerDayAndNight::_MyAwake() {
    // The hours are converted once here, so a later change to the hour fields has no effect on
    // LightFactor until this runs again. The defaults 16 and 19 become 57600 and 68400 seconds.
    _lightDarkingStartSeconds = static_cast<float>(LightDarkingStartHour) * kSecondsPerHour;
    _lightDarkingEndSeconds = static_cast<float>(LightDarkingEndHour) * kSecondsPerHour;
}

void QVGameManagerDayAndNight::_MyStart() {
    const QVStaticDataStoreOption* option = StoreOption();
    _elapsedSecond = option ? static_cast<float>(option->OpeningHour) * kSecondsPerHour : 0.0f;
}

void QVGameManagerDayAndNight::_MyUpadate() {
    const engine::Time& time = engine().time();
    // The clock takes scaled time, while the save interval counts unscaled time and so keeps its
    // real-time pace when the time scale changes.
    _UpdateForDayAndNight(time.deltaTime, time.unscaledDeltaTime);
    _UpdateForLight(time.deltaTime);
}

void QVGameManagerDayAndNight::RegisterEvent_StoreClosing(const void* owner, StoreClosingHandler evt) {
    _OnStoreClosing = std::move(evt);
    // Tests the stored handler, since `evt` has been moved from. A null handler leaves no owner
    // behind.
    _onStoreClosingOwner = _OnStoreClosing ? owner : nullptr;
    if (_OnStoreClosing && _isStoreClosingTime) _OnStoreClosing();
}

void QVGameManagerDayAndNight::UnrgisterEvent_StoreClosing(const void* owner) {
    // An earlier owner that unregisters late must not remove the listener that has since replaced
    // its own.
    if (!_OnStoreClosing || owner != _onStoreClosingOwner) return;
    _OnStoreClosing = nullptr;
    _onStoreClosingOwner = nullptr;
}

float QVGameManagerDayAndNight::StoreClockSpeed(const QVStaticDataStoreOption& option) {
    const float speed = option.TimeSpeedForStore;
    // The finite test is needed because NaN would pass the comparison with zero and then spoil the
    // clock for good.
    if (!std::isfinite(speed) || speed <= 0.0f) return QVStaticDataStoreOption{}.TimeSpeedForStore;
    return std::min(speed, kFastestStoreClock);
}

int QVGameManagerDayAndNight::GetCurrentDay() const {
    ArchiveCityDataWrapper* city = services::CityData();
    return city ? city->DayAndNight().GetCurrentDay() : 0;
}

void QVGameManagerDayAndNight::ResetElapsedSecondsWith(float elapsedSeconds) {
    const QVStaticDataStoreOption* option = StoreOption();
    const float opening = option ? static_cast<float>(option->OpeningHour) * kSecondsPerHour : 0.0f;
    // A time the archive's check rejects is replaced by the opening hour, or by midnight without a
    // store record.
    _elapsedSecond = ArchiveCityDataDayAndNight::IsTimeOfDay(elapsedSeconds) ? elapsedSeconds : opening;
    // Raises the flag only: the listener is called by the next running update, which also pulls
    // the clock back to the closing hour. An earlier time does not lower a flag already raised.
    if (option && HourOf(_elapsedSecond) >= option->ClosingHour) _isStoreClosingTime = true;
}

void QVGameManagerDayAndNight::_UpdateForDayAndNight(float deltaTime, float unscaledDeltaTime) {
    const QVStaticDataStoreOption* option = StoreOption();
    ArchiveCityDataWrapper* city = services::CityData();
    // While any of these holds, neither the clock nor the save timer advances, so no time has to
    // be caught up later.
    if (!option || !city || !IsGameStarted() || _pause) return;
    _elapsedSecond += StoreClockSpeed(*option) * deltaTime;
    _elapsedFromLastSave += unscaledDeltaTime;
    // Closing returns early because _CloseStore stores the time itself, and storing the overshot
    // clock first would be wrong.
    if (HourOf(_elapsedSecond) >= option->ClosingHour) {
        _CloseStore(*city, static_cast<float>(option->ClosingHour) * kSecondsPerHour);
        return;
    }
    const bool write = _elapsedFromLastSave >= kSaveIntervalSeconds;
    // The archive gets the time on every running frame; `write` is true only once the interval is
    // reached.
    city->DayAndNight().SetElapsedSeconds(_elapsedSecond, write);
    if (write) _elapsedFromLastSave = 0.0f;
}

void QVGameManagerDayAndNight::_CloseStore(ArchiveCityDataWrapper& city, float closeSeconds) {
    // A frame can overshoot: with closing at 22, a clock of 79260 is set back to 79200, so no time
    // after closing is counted.
    _elapsedSecond = closeSeconds;
    city.DayAndNight().SetElapsedSeconds(_elapsedSecond, true);
    // Set before the call so that a listener asking IsTimeStoreClosed already gets true.
    _isStoreClosingTime = true;
    if (_OnStoreClosing) _OnStoreClosing();
    // Without the pause the next update would close the store again. It comes last, so the clock
    // ends up paused whatever the listener did.
    Pause();
}

// The share of the darkening span already passed. With 57600 and 68400 as bounds, a clock of 63000
// gives 5400 / 10800 = 0.5. Equal bounds turn the fade into a step from 0 to 1.
float QVGameManagerDayAndNight::LightFactor() const {
    if (_elapsedSecond <= _lightDarkingStartSeconds) return 0.0f;
    if (_elapsedSecond >= _lightDarkingEndSeconds) return 1.0f;
    if (_lightDarkingEndSeconds <= _lightDarkingStartSeconds) return 0.0f;
    const float span = _lightDarkingEndSeconds - _lightDarkingStartSeconds;
    return std::clamp((_elapsedSecond - _lightDarkingStartSeconds) / span, 0.0f, 1.0f);
}

bool QVGameManagerDayAndNight::_FindDirectionalLight() {
    // A light that was assigned or found earlier is kept; the search by name is repeated on each
    // call only while there is none.
    if (_directionalLight) return true;
    engine::GameObject* object = engine().find(kDirectionalLightName);
    _directionalLight = engine::Ref<engine::Light>(object ? object->getComponent<engine::Light>() : nullptr);
    return static_cast<bool>(_directionalLight);
}

void QVGameManagerDayAndNight::_UpdateForLight(float /*deltaTime*/) {
    // Without a directional light the skybox and the ambient colour are left alone too.
    if (_pause || !_FindDirectionalLight()) return;
    const float factor = LightFactor();
    _directionalLight->intensity = Fade(_lightIntensityBright, _lightIntensityDark, factor);
    engine::RenderSettings& scene = engine::RenderSettings::of(engine());
    if (_useSkyboxExposure && scene.skybox())
        scene.skybox()->setFloat(kSkyExposure, Fade(_skyboxExposureBright, _skyboxExposureDark, factor));
    if (_useAbmientColor) scene.setAmbientSkyColor(Fade(_colAmbientBright, _colAmbientDark, factor));
}

void QVGameManagerDayAndNight::MoveToNextDay(bool updateArchive) {
    ArchiveCityDataWrapper* city = services::CityData();
    // Without city data nothing changes, not even the closing flag.
    if (!city) return;
    const QVStaticDataStoreOption* option = StoreOption();
    _elapsedSecond = option ? static_cast<float>(option->OpeningHour) * kSecondsPerHour : 0.0f;
    // The day is set with its write flag off; `updateArchive` is passed to the two calls after it.
    city->DayAndNight().SetCurrentDay(city->DayAndNight().GetCurrentDay() + 1, false);
    city->DayAndNight().SetElapsedSeconds(_elapsedSecond, updateArchive);
    city->DailyReport().ResetData(updateArchive);
    _isStoreClosingTime = false;
}

void QVGameManagerDayAndNight::Cleanup() {
    _OnStoreClosing = nullptr;
    _onStoreClosingOwner = nullptr;
    const QVStaticDataStoreOption* option = StoreOption();
    _elapsedSecond = option ? static_cast<float>(option->OpeningHour) * kSecondsPerHour : 0.0f;
    _elapsedFromLastSave = 0.0f;
    _pause = false;
    _isStoreClosingTime = false;
}

float QVGameManagerDayAndNight::ElapsedSecondsForWorkingHour(int fromDay, float fromSecond) const {
    // Also keeps a negative start, as an unset one would be, out of the sums below.
    if (fromSecond < 0.0f || fromDay < 0) return LongTimePassed;
    ArchiveCityDataWrapper* city = services::CityData();
    if (!city) return LongTimePassed;
    const int today = city->DayAndNight().GetCurrentDay();
    if (today < fromDay) return 0.0f;
    const QVStaticDataStoreOption* option = StoreOption();
    if (!option) return LongTimePassed;
    const float open = static_cast<float>(option->OpeningHour) * kSecondsPerHour;
    const float close = static_cast<float>(option->ClosingHour) * kSecondsPerHour;
    // Read from the archive, as is the day, so both come from the same record.
    const float now = city->DayAndNight().GetElapsedSeconds();
    if (today == fromDay) return now - fromSecond;
    const float wholeDays = static_cast<float>(today - fromDay - 1);
    // Rest of the first day, full days between, and today so far. Open 8 to 22, from day 3 at
    // 20:00 to day 5 at 10:00: 2 + 1 * 14 + 2 = 18 hours, or 64800 seconds.
    return (close - fromSecond) + wholeDays * (close - open) + (now - open);
}

bool QVGameManagerDayAndNight::IsTimePassed(int day, float startSecond, float duration) const {
    // A negative day counts as not passed. Without this test LongTimePassed would make nearly
    // every duration look over.
    if (day < 0) return false;
    return ElapsedSecondsForWorkingHour(day, startSecond) >= duration;
}

float QVGameManagerDayAndNight::RemainedSecondsToClosingTime() const {
    const QVStaticDataStoreOption* option = StoreOption();
    if (!option) return 0.0f;
    return std::max(static_cast<float>(option->ClosingHour) * kSecondsPerHour - _elapsedSecond, 0.0f);
}

} // namespace game
