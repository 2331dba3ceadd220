/*
 * Draws the day, the store clock and the store level. The day and clock are polled from the game's
 * clock by a loop, while the level and its bar change only when StoreLevel_Refresh or
 * StoreLevel_SetFull is called, which start does once. Either call can also pop the gained
 * experience, a chain of tweens on one text that is stopped before the next pop and on
 * destruction.
 */
#include "game/ui/hud/QVPfUIDayAndTime.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/config/AfxNumberBalancing.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/ui/hud/HudSupport.h"
#include "game/ui/widgets/QVPfUIProgressBarEx.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {

namespace {

constexpr float kLoopPeriod = 0.1f;
constexpr float kPopScale = 1.2f;
constexpr float kPopScaleDuration = 0.5f;
constexpr int kPopLoops = 4;
constexpr float kPopFadeDuration = 1.0f;

// The hour of the day from 0 to 23; seconds beyond one day wrap, so 90000 s is hour 25 and gives
// 1.
int HoursOf(double seconds) {
    return static_cast<int>(std::floor(seconds / 3600.0)) % 24;
}

} // namespace

void QVPfUIDayAndTime::describe(engine::FieldList<QVPfUIDayAndTime>& fields) {
    using T = QVPfUIDayAndTime;
    fields.field("_pivot", &T::_pivot)
        .field("_textDay", &T::_textDay)
        .field("_textTime", &T::_textTime)
        .field("_textTimeAmPm", &T::_textTimeAmPm)
        .field("_textCafeLevel", &T::_textCafeLevel)
        .field("_textAdditionalXP", &T::_textAdditionalXP)
        .field("_progressCafeLevel", &T::_progressCafeLevel)
        .property(
            "_durationShowHide", [](const T& t) { return t._slide.duration; },
            [](T& t, float v) { t._slide.duration = v; })
        .property(
            "_uiWidth", [](const T& t) { return t._slide.width; }, [](T& t, float v) { t._slide.width = v; });
}

// Two digits are a minimum width, so day 123 reads in full.
std::string QVPfUIDayAndTime::DayText(int day) {
    return fmt::format("DAY {:02}", day);
}

// For 49500 s the hour is 13 and the total minutes are 825, which leave 45 after whole hours, so
// the text is "01:45" and AmPmText gives "PM".
std::string QVPfUIDayAndTime::TimeText(double secondsSinceMidnight) {
    const int hours = HoursOf(secondsSinceMidnight);
    const int minutes = static_cast<int>(std::floor(secondsSinceMidnight / 60.0)) % 60;
    return fmt::format("{:02}:{:02}", hours < 12 ? hours : hours - 12, minutes);
}

std::string QVPfUIDayAndTime::AmPmText(double secondsSinceMidnight) {
    return HoursOf(secondsSinceMidnight) > 11 ? "PM" : "AM";
}

void QVPfUIDayAndTime::awake() {
    if (!_pivot || !_textDay || !_textTime || !_textTimeAmPm || !_textCafeLevel || !_textAdditionalXP) return;
    // Cleared before the progress bar is checked, so a panel without a bar still starts with no
    // gained amount, though its slide is not set up.
    _textAdditionalXP->setText("");
    if (!_progressCafeLevel) return;
    _slide.pivot = _pivot;
    _slide.rect = engine::Ref<engine::RectTransform>(getComponent<engine::RectTransform>());
    if (_slide.rect) _slide.Setup();
}

void QVPfUIDayAndTime::start() {
    // Drawn here because the loop waits before its first refresh; otherwise the panel would show
    // its placed texts for 0.1 s.
    RefreshDayAndTime();
    StoreLevel_Refresh(false, 0.0f);
    // Set only now, so an enable before start launches no loop and the panel does not run two.
    _started = true;
    _coroutineRunLoop = startRoutine(_RunLoop());
}

// Hiding a layout ends the routines under it: the loop comes back with the panel.
void QVPfUIDayAndTime::onEnable() {
    if (_started) _coroutineRunLoop = startRoutine(_RunLoop());
}

void QVPfUIDayAndTime::onDestroy() {
    _slide.Kill();
    _KillPopTweens();
}

engine::Routine QVPfUIDayAndTime::_RunLoop() {
    while (true) {
        co_await engine::WaitForSeconds{kLoopPeriod};
        RefreshDayAndTime();
    }
}

void QVPfUIDayAndTime::RefreshDayAndTime() {
    QVGameManager* manager = services::GameManager();
    QVGameManagerDayAndNight* clock = manager ? manager->DayAndNight() : nullptr;
    // Without a clock the texts keep what they last showed.
    if (!clock) return;
    const double now = clock->GetCurrentTime();
    if (_textDay) _textDay->setText(DayText(clock->GetCurrentDay()));
    if (_textTime) _textTime->setText(TimeText(now));
    if (_textTimeAmPm) _textTimeAmPm->setText(AmPmText(now));
}

void QVPfUIDayAndTime::StoreLevel_Refresh(bool showEffect, float additionalExp) {
    ArchiveCityDataWrapper* city = services::CityData();
    if (!city) return;
    const int level = city->GlobalData().StoreLevel_GetCurrentLevel();
    const float exp = city->GlobalData().StoreLevel_GetCurrentExp();
    // The requirement is asked for the next level, and the bar shows the stored experience as a
    // share of it: 30 of 120 fills 0.25. A requirement of zero or less gives a full bar and avoids
    // the division.
    const float need = AfxNumberBalancing::StoreLevel_GetExpToStoreUpgrade(level + 1);
    const float fill = need > 0.0f ? std::clamp(exp / need, 0.0f, 1.0f) : 1.0f;
    // Markup in the string colours the level number alone, not the localized label.
    if (_textCafeLevel)
        _textCafeLevel->setText(hud::Localized("TextStoreLevel") + " <#ffff00>" + std::to_string(level) +
                                "</color>");
    if (_progressCafeLevel) _progressCafeLevel->SetValue(fill, true);
    if (showEffect) _ShowAdditionalExp(additionalExp);
}

// Fills the bar without reading the stored experience and leaves the level text alone; the next
// StoreLevel_Refresh puts the real share back.
void QVPfUIDayAndTime::StoreLevel_SetFull(bool showEffect, float additionalExp) {
    if (_progressCafeLevel) _progressCafeLevel->SetValue(1.0f, true);
    if (showEffect) _ShowAdditionalExp(additionalExp);
}

// The gained amount pops twice, then fades out and clears.
void QVPfUIDayAndTime::_ShowAdditionalExp(float exp) {
    if (exp <= 0.0f || !_textAdditionalXP) return;
    // A pop still scaling must end first, or two tweens would drive the same scale.
    _KillPopTweens();
    engine::Text& pop = *_textAdditionalXP;
    // An earlier pop may have stopped at any scale, and a finished one leaves the alpha at 0, so
    // both are reset before the new amount is set.
    pop.transform().setLocalScale(glm::vec3(1.0f));
    pop.setAlpha(1.0f);
    // The cast drops the fraction: 12.9 shows as "+12", and a gain below 1 as "+0".
    pop.setText("+" + std::to_string(static_cast<int>(exp)));
    const engine::Ref<engine::Text> text(&pop);
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    // Four yoyo loops of 0.5 s go up, down, up and down, so the text is back at scale 1 after 2 s.
    // The fade of 1 s starts only then, which makes 3 s in all.
    tweens.tweenLocalScale(pop.transform(), glm::vec3(kPopScale), kPopScaleDuration)
        .setLoops(kPopLoops, engine::LoopType::Yoyo)
        .onComplete(
            [text] {
                // The fade is built from the text's own reference and engine, so this callback
                // does not touch the panel.
                if (!text) return;
                engine::TweenManager::of(text->engine())
                    .tweenValue<float>(
                        &text->gameObject(), [text] { return text ? text->alpha() : 0.0f; },
                        [text](const float& a) {
                            if (text) text->setAlpha(a);
                        },
                        0.0f, kPopFadeDuration)
                    .onComplete(
                        [text] {
                            if (text) text->setText("");
                        },
                        text.get());
            },
            this);
}

void QVPfUIDayAndTime::_KillPopTweens() {
    if (_textAdditionalXP) engine::TweenManager::of(engine()).killTweensOf(_textAdditionalXP->transform());
}

} // namespace game
