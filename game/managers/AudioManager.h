/*
 * Offers the game one call per sound and hides which clip and which source serve it. A one-shot
 * wrapper passes its clip to PlaySfxAudioClip, which plays it at the module's own position through
 * the pooled PlaySound. Loop wrappers instead pass a fixed source to PlayLoopSound and
 * StopLoopSound. Clips and settings are registered as fields and must be in place before
 * Initialize, which copies some of them into the sources it creates.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/managers/ManagerModule.h"

#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// Background music, one-shot effects from a growing pool of sources, and looping effects. Game code calls
// one named wrapper per sound; the module plays the clip assigned to it. The sound and music options are
// read at every play; one-shot sources are freed after their clip's length of game time.
class AudioManager : public ManagerModule {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    // The starting size of the pool, not a limit: PlaySound adds sources when all are busy.
    static constexpr int InitialOneShotSources = 10;
    // Given both to the sources made by Initialize and to those added later, so the name does not
    // identify a single source.
    static constexpr const char* OneShotSourceName = "Sound Effect";

    // Registers the settings, the two loop sources that come from data, and the clips. The music
    // and wheel sources are left out because Initialize creates them.
    static void describe(engine::FieldList<AudioManager>& fields) {
        fields.field("_soundDistance", &AudioManager::_soundDistance)
            .field("_GlobalVolume", &AudioManager::_GlobalVolume)
            .field("_GlobalPitch", &AudioManager::_GlobalPitch)
            .field("_soundSouceObject", &AudioManager::_soundSouceObject)
            .field("_audioLoopRun", &AudioManager::_audioLoopRun)
            .field("_audioLoopFuseFire", &AudioManager::_audioLoopFuseFire)
            .field("_sfxBGMMain", &AudioManager::_sfxBGMMain)
            .field("_sfxLoopWheelSpin", &AudioManager::_sfxLoopWheelSpin)
            .field("_sfxStarRating", &AudioManager::_sfxStarRating);
        // The single clips are registered in a helper of their own, which keeps this chain short.
        describeClips(fields);
    }

    // Creates the music, loop and one-shot sources and starts the music; nothing at all outside play mode
    // or without a source parent.
    void Initialize() override;

    // Does nothing when the music option is off, when the source or its clip is absent, or when
    // the music is already playing.
    void PlayBackgroundMusicMain();
    // Does not look at the music option, so it still works after the player has switched music
    // off.
    void StopBackgroundMusic();

    // Returns true only when a source was started; false means that effects are off or the clip is
    // null. The rate-limited overload relies on this result to decide whether to record the time.
    bool PlaySound(const Clip& clip, const glm::vec3& position);
    // Skips the clip when it was played by this call less than `minInterval` seconds ago.
    void PlaySound(const Clip& clip, const glm::vec3& position, float minInterval);
    // The clip at the clamped index (from the end with `inverse`).
    void PlaySound(const std::vector<Clip>& clips, int index, bool inverse, const glm::vec3& position);
    // Ignores a null source and one that is already playing, so it may be called repeatedly while
    // the loop should run.
    void PlayLoopSound(engine::AudioSource* loopSound);
    // Does not check the effects option, so a loop can still be ended after effects are switched
    // off.
    void StopLoopSound(engine::AudioSource* loopSound);
    // Covers the loops started through PlayLoopSound; music and one-shot effects carry on.
    void StopLoopSfxAll();
    // Plays at the position of this module, not where the event happened. For a sound placed in
    // the world, call PlaySound with a position.
    void PlaySfxAudioClip(const Clip& clip);

    // The value handed to sources when they are created, not a reading from a playing source.
    float GlobalVolume() const { return _GlobalVolume; }
    void SetGlobalVolume(float) {}
    float GlobalPitch() const { return _GlobalPitch; }
    void SetGlobalPitch(float) {}

    // This and the similar wrappers below stay silent when their clip is unassigned, because
    // PlaySound rejects a null clip.
    void PlaySfxButtonClick() { PlaySfxAudioClip(_sfxButtonClick); }
    void PlaySfxLevelSuccess() { PlaySfxAudioClip(_sfxLevelCleared); }
    void PlaySfxLevelFail() { PlaySfxAudioClip(_sfxLevelFail); }
    void PlaySfxMoneyObtained() { PlaySfxAudioClip(_sfxMoneyObstained); }
    void PlaySfxUpgraded() { PlaySfxAudioClip(_sfxUpgraded); }
    // Shares the upgrade clip, so replacing that clip changes both sounds.
    void PlaySfxStoreOpen() { PlaySfxAudioClip(_sfxUpgraded); }
    void PlaySfxOrderDelivered() { PlaySfxAudioClip(_sfxOrderDelivered); }
    void PlaySfxRepackFurniture() { PlaySfxAudioClip(_sfxRepackFurniture); }
    void PlaySfxOrderReady() { PlaySfxAudioClip(_sfxOrderReady); }
    void PlaySfxFryerCookStart() { PlaySfxAudioClip(_sfxFryerCookStart); }
    void PlaySfxStartCashCheckout() { PlaySfxAudioClip(_sfxStartCashCheckout); }
    void PlaySfxStartCardCheckout() { PlaySfxAudioClip(_sfxStartCardCheckout); }
    void PlaySfxCashCentButtonClick() { PlaySfxAudioClip(_sfxCashCentButtonClick); }
    void PlaySfxCashBillButtonClick() { PlaySfxAudioClip(_sfxCashBillButtonClick); }
    void PlaySfxCashCheckoutSuccess() { PlaySfxAudioClip(_sfxCashCheckoutSuccess); }
    void PlaySfxCashCheckoutFail() { PlaySfxAudioClip(_sfxCashCheckoutFail); }
    void PlaySfxCardButtonClick() { PlaySfxAudioClip(_sfxCardButtonClick); }
    void PlaySfxCardCheckoutSuccess() { PlaySfxAudioClip(_sfxCardCheckoutSuccess); }
    void PlaySfxCardCheckoutFail() { PlaySfxAudioClip(_sfxCardCheckoutFail); }
    void PlaySfxCashCollected() { PlaySfxAudioClip(_sfxCashCollected); }
    void PlaySfxPaymentCorrect() { PlaySfxAudioClip(_sfxPaymentCorrect); }
    void PlaySfxTapTrayTrash() { PlaySfxAudioClip(_sfxTapTrayTrash); }
    void PlaySfxTrashBox() { PlaySfxAudioClip(_sfxTrashBox); }
    void PlaySfxTapOpenSign() { PlaySfxAudioClip(_sfxTapOpenSign); }
    void PlaySfxTapCustomerCup() { PlaySfxAudioClip(_sfxTapCustomerCup); }
    void PlaySfxTapCardToBeginCheckout() { PlaySfxAudioClip(_sfxTapCardToBeginCheckout); }
    void PlaySfxTapCashToBeginCheckout() { PlaySfxAudioClip(_sfxTapCashToBeginCheckout); }
    void PlaySfxPickupBox() { PlaySfxAudioClip(_sfxPickupBox); }
    void PlaySfxDropBox() { PlaySfxAudioClip(_sfxDropBox); }
    void PlaySfxPlaceStock() { PlaySfxAudioClip(_sfxPlaceStock); }
    // The prep tray, burger wrapper and fryer or grill taps all reuse the stock placement clip; a
    // new clip there is heard in four places.
    void PlaySfxTapPrepTray() { PlaySfxAudioClip(_sfxPlaceStock); }
    void PlaySfxTapBurgerWrapper() { PlaySfxAudioClip(_sfxPlaceStock); }
    void PlaySfxTapFryerGrill() { PlaySfxAudioClip(_sfxPlaceStock); }
    void PlaySfxPizzaPutIntoOven() { PlaySfxAudioClip(_sfxPizzaPutIntoOven); }
    // The member is spelt "TakOut", unlike the method; the registered field name uses the member's
    // spelling.
    void PlaySfxPizzaTakeOutFromOven() { PlaySfxAudioClip(_sfxPizzaTakOutFromOven); }
    void PlaySfxPizzaSlice() { PlaySfxAudioClip(_sfxPizzaSlice); }
    void PlaySfxHoldFurniture() { PlaySfxAudioClip(_sfxHoldFurniture); }
    void PlaySfxFailedToPlaceFurniture() { PlaySfxAudioClip(_sfxFailedToPlaceFurniture); }
    void PlaySfxCarHornShort() { PlaySfxAudioClip(_sfxCarHornShort); }
    void PlaySfxGiftArrived() { PlaySfxAudioClip(_sfxGiftArrived); }
    void PlaySfxDoorOpen() { PlaySfxAudioClip(_sfxDoorOpen); }
    void PlaySfxJewelRewarded() { PlaySfxAudioClip(_sfxJewelRewarded); }
    void PlaySfxArriveAtFinishLine() { PlaySfxAudioClip(_sfxArriveAtFinishLine); }
    void PlaySfxWrong() { PlaySfxAudioClip(_sfxWrong); }
    void PlaySfxGrillCookStart() { PlaySfxAudioClip(_sfxGrillCookStart); }
    void PlaySfxLiquidDrip() { PlaySfxAudioClip(_sfxLiquedDrip); }
    void PlaySfxSyrupDripping() { PlaySfxAudioClip(_sfxSyrupDripping); }
    void PlaySfxIceCollision() { PlaySfxAudioClip(_sfxIceCollision); }
    // The index picks from _sfxStarRating and is clamped: with three clips, -1 gives the first and
    // 7 the third. An empty list plays nothing.
    void PlaySfxStarRating(int index);
    // Selects one of four clips from the two flags; for example, success false with isFemale true
    // plays _sfxPaymentFailFemale.
    void PlaySfxCustomer_PaymentResult(bool success, bool isFemale);
    // There is no failing counterpart, so only the voice is chosen.
    void PlaySfxCustomer_PaymentResultWithJoy(bool isFemale);
    // Silent until Initialize has created the wheel source, since the reference is empty before
    // that.
    void PlayLoopSfxWheelSpin() { PlayLoopSound(_audioLoopWheelSpin.get()); }
    void StopLoopSfxWheelSpin() { StopLoopSound(_audioLoopWheelSpin.get()); }
    // Uses a source supplied as field data, with whatever clip and loop setting it carries;
    // Initialize does not configure it.
    void PlayLoopSfxRun() { PlayLoopSound(_audioLoopRun.get()); }
    void StopLoopSfxRun() { StopLoopSound(_audioLoopRun.get()); }
    // Also a source from field data, and tracked like the others, so StopLoopSfxAll ends it too.
    void PlayLoopSfxFuseFire() { PlayLoopSound(_audioLoopFuseFire.get()); }
    void StopLoopSfxFuseFire() { StopLoopSound(_audioLoopFuseFire.get()); }
    void PlaySfxBySoundIndexSample(int) {}
    void PlaySfxPlayerGetHit() {}

    // Holds busy and free sources alike; an active object marks a busy one. The reference shows
    // later growth, but an iterator into it may become invalid when PlaySound adds a source.
    const std::vector<engine::Ref<engine::AudioSource>>& OneShotPool() const { return _poolOneShot; }
    // Null until Initialize has run past its early return, and also once the source is destroyed.
    engine::AudioSource* MusicSource() const { return _audioBGMMain.get(); }
    engine::AudioSource* WheelSpinSource() const { return _audioLoopWheelSpin.get(); }

    // One shared clip for each kind of event, from here to _sfxIceCollision. A clip added to this
    // group also needs a line in describeClips to be registered, and a wrapper to be played by
    // name.
    Clip _sfxButtonClick;
    Clip _sfxLevelCleared;
    Clip _sfxLevelFail;
    Clip _sfxLevelFinish;
    Clip _sfxMoneyObstained;
    Clip _sfxUpgraded;
    Clip _sfxOrderDelivered;
    Clip _sfxRepackFurniture;
    Clip _sfxOrderReady;
    Clip _sfxFryerCookStart;
    Clip _sfxStartCashCheckout;
    Clip _sfxStartCardCheckout;
    Clip _sfxCashCentButtonClick;
    Clip _sfxCashBillButtonClick;
    Clip _sfxCashCheckoutSuccess;
    Clip _sfxCashCheckoutFail;
    Clip _sfxCardButtonClick;
    Clip _sfxCardCheckoutSuccess;
    Clip _sfxCardCheckoutFail;
    Clip _sfxCashCollected;
    Clip _sfxPaymentCorrect;
    Clip _sfxTapTrayTrash;
    Clip _sfxTrashBox;
    Clip _sfxTapOpenSign;
    Clip _sfxTapCustomerCup;
    Clip _sfxTapCardToBeginCheckout;
    Clip _sfxTapCashToBeginCheckout;
    Clip _sfxPickupBox;
    Clip _sfxDropBox;
    // Played by four wrappers: stock placement, prep tray, burger wrapper, and fryer or grill.
    Clip _sfxPlaceStock;
    Clip _sfxPizzaPutIntoOven;
    Clip _sfxPizzaTakOutFromOven;
    Clip _sfxPizzaSlice;
    Clip _sfxHoldFurniture;
    Clip _sfxFailedToPlaceFurniture;
    Clip _sfxCarHornShort;
    Clip _sfxGiftArrived;
    Clip _sfxDoorOpen;
    // The payment clips come in female and male pairs, chosen by the isFemale flag; a missing one
    // silences only its own case.
    Clip _sfxPaymentSuccessFemale;
    Clip _sfxPaymentSuccessMale;
    Clip _sfxPaymentFailFemale;
    Clip _sfxPaymentFailMale;
    Clip _sfxPaymentSuccessWithJoyFemale;
    Clip _sfxPaymentSuccessWithJoyMale;
    Clip _sfxJewelRewarded;
    Clip _sfxArriveAtFinishLine;
    Clip _sfxWrong;
    Clip _sfxGrillCookStart;
    Clip _sfxLiquedDrip;
    Clip _sfxSyrupDripping;
    Clip _sfxIceCollision;

    // Editor data: the parent of the sources Initialize creates, the music and loop clips, the stars.
    engine::Ref<engine::GameObject> _soundSouceObject;
    // Copied into the music source by Initialize, so assigning another clip afterwards does not
    // change what that source plays.
    Clip _sfxBGMMain;
    // Handed to the wheel source in Initialize in the same way, and played only on request.
    Clip _sfxLoopWheelSpin;
    // Ordered by rating index, lowest first, as PlaySfxStarRating uses the index directly as the
    // position.
    std::vector<Clip> _sfxStarRating;

private:
    // Lists the single clips in the order of their declaration, which makes a missing one easy to
    // spot. Each string equals the member's name, unusual spellings included, so a renamed member
    // needs both parts of its line changed.
    static void describeClips(engine::FieldList<AudioManager>& fields) {
        fields.field("_sfxButtonClick", &AudioManager::_sfxButtonClick);
        fields.field("_sfxLevelCleared", &AudioManager::_sfxLevelCleared);
        fields.field("_sfxLevelFail", &AudioManager::_sfxLevelFail);
        fields.field("_sfxLevelFinish", &AudioManager::_sfxLevelFinish);
        fields.field("_sfxMoneyObstained", &AudioManager::_sfxMoneyObstained);
        fields.field("_sfxUpgraded", &AudioManager::_sfxUpgraded);
        fields.field("_sfxOrderDelivered", &AudioManager::_sfxOrderDelivered);
        fields.field("_sfxRepackFurniture", &AudioManager::_sfxRepackFurniture);
        fields.field("_sfxOrderReady", &AudioManager::_sfxOrderReady);
        fields.field("_sfxFryerCookStart", &AudioManager::_sfxFryerCookStart);
        fields.field("_sfxStartCashCheckout", &AudioManager::_sfxStartCashCheckout);
        fields.field("_sfxStartCardCheckout", &AudioManager::_sfxStartCardCheckout);
        fields.field("_sfxCashCentButtonClick", &AudioManager::_sfxCashCentButtonClick);
        fields.field("_sfxCashBillButtonClick", &AudioManager::_sfxCashBillButtonClick);
        fields.field("_sfxCashCheckoutSuccess", &AudioManager::_sfxCashCheckoutSuccess);
        fields.field("_sfxCashCheckoutFail", &AudioManager::_sfxCashCheckoutFail);
        fields.field("_sfxCardButtonClick", &AudioManager::_sfxCardButtonClick);
        fields.field("_sfxCardCheckoutSuccess", &AudioManager::_sfxCardCheckoutSuccess);
        fields.field("_sfxCardCheckoutFail", &AudioManager::_sfxCardCheckoutFail);
        fields.field("_sfxCashCollected", &AudioManager::_sfxCashCollected);
        fields.field("_sfxPaymentCorrect", &AudioManager::_sfxPaymentCorrect);
        fields.field("_sfxTapTrayTrash", &AudioManager::_sfxTapTrayTrash);
        fields.field("_sfxTrashBox", &AudioManager::_sfxTrashBox);
        fields.field("_sfxTapOpenSign", &AudioManager::_sfxTapOpenSign);
        fields.field("_sfxTapCustomerCup", &AudioManager::_sfxTapCustomerCup);
        fields.field("_sfxTapCardToBeginCheckout", &AudioManager::_sfxTapCardToBeginCheckout);
        fields.field("_sfxTapCashToBeginCheckout", &AudioManager::_sfxTapCashToBeginCheckout);
        fields.field("_sfxPickupBox", &AudioManager::_sfxPickupBox);
        fields.field("_sfxDropBox", &AudioManager::_sfxDropBox);
        fields.field("_sfxPlaceStock", &AudioManager::_sfxPlaceStock);
        fields.field("_sfxPizzaPutIntoOven", &AudioManager::_sfxPizzaPutIntoOven);
        fields.field("_sfxPizzaTakOutFromOven", &AudioManager::_sfxPizzaTakOutFromOven);
        fields.field("_sfxPizzaSlice", &AudioManager::_sfxPizzaSlice);
        fields.field("_sfxHoldFurniture", &AudioManager::_sfxHoldFurniture);
        fields.field("_sfxFailedToPlaceFurniture", &AudioManager::_sfxFailedToPlaceFurniture);
        fields.field("_sfxCarHornShort", &AudioManager::_sfxCarHornShort);
        fields.field("_sfxGiftArrived", &AudioManager::_sfxGiftArrived);
        fields.field("_sfxDoorOpen", &AudioManager::_sfxDoorOpen);
        fields.field("_sfxPaymentSuccessFemale", &AudioManager::_sfxPaymentSuccessFemale);
        fields.field("_sfxPaymentSuccessMale", &AudioManager::_sfxPaymentSuccessMale);
        fields.field("_sfxPaymentFailFemale", &AudioManager::_sfxPaymentFailFemale);
        fields.field("_sfxPaymentFailMale", &AudioManager::_sfxPaymentFailMale);
        fields.field("_sfxPaymentSuccessWithJoyFemale", &AudioManager::_sfxPaymentSuccessWithJoyFemale);
        fields.field("_sfxPaymentSuccessWithJoyMale", &AudioManager::_sfxPaymentSuccessWithJoyMale);
        fields.field("_sfxJewelRewarded", &AudioManager::_sfxJewelRewarded);
        fields.field("_sfxArriveAtFinishLine", &AudioManager::_sfxArriveAtFinishLine);
        fields.field("_sfxWrong", &AudioManager::_sfxWrong);
        fields.field("_sfxGrillCookStart", &AudioManager::_sfxGrillCookStart);
        fields.field("_sfxLiquedDrip", &AudioManager::_sfxLiquedDrip);
        fields.field("_sfxSyrupDripping", &AudioManager::_sfxSyrupDripping);
        fields.field("_sfxIceCollision", &AudioManager::_sfxIceCollision);
    }

    // The new object becomes a child of the given parent: the configured sound object during
    // Initialize, this module's own transform for sources added later.
    engine::AudioSource* _CreateSource(const std::string& name, engine::Transform& parent);
    // Returns the first free source in pool order, or null when all are taken; it does not reserve
    // the source, which the caller does by activating it.
    engine::AudioSource* _FreeOneShotSource() const;
    // Takes a Ref by value, so the routine holds its own handle across the wait and can notice
    // that the source has gone.
    engine::Routine _ReleaseAfter(engine::Ref<engine::AudioSource> source, float seconds);
    // False also when the options cannot be reached, so effects stay silent until the archive is
    // available.
    bool _IsSfxOn() const;
    bool _IsMusicOn() const;

    // These two are filled by Initialize; the two after them come from field data.
    engine::Ref<engine::AudioSource> _audioBGMMain;
    engine::Ref<engine::AudioSource> _audioLoopWheelSpin;
    engine::Ref<engine::AudioSource> _audioLoopRun;
    engine::Ref<engine::AudioSource> _audioLoopFuseFire;
    // Becomes the minDistance of each created source.
    float _soundDistance = 7.0f;
    // Volume and pitch are applied when a source is created, so they must be set before Initialize
    // to reach the first sources.
    float _GlobalVolume = 1.0f;
    float _GlobalPitch = 1.0f;
    // Entries are only ever added. Sources are reused by switching their objects on and off, so
    // the pool stays at the largest number of overlapping sounds reached, and never below the
    // initial ten once Initialize has filled it.
    std::vector<engine::Ref<engine::AudioSource>> _poolOneShot;
    // Loop sources started and not yet stopped, in the order they started.
    std::vector<engine::Ref<engine::AudioSource>> _playingLoopSound;
    // Game time at which each clip (by name) was last played by the rate-limited play.
    std::map<std::string, double> _lastSoundPlayed;
};

} // namespace game
