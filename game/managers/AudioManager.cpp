/*
 * Plays music, loops and one-shot effects, checking the player's options before each start.
 * Initialize builds the music source, the wheel loop and the first pooled sources. A one-shot
 * request takes an inactive source from the pool, or adds a new one, and a routine deactivates it
 * later; the active state of the object is the pool's only record of what is free. Started loops
 * are listed separately so that they can be stopped together.
 */
#include "game/managers/AudioManager.h"

#include "engine/core/Engine.h"
#include "game/archive/ArchiveManager.h"
#include "game/archive/ArchiveOption.h"
#include "game/managers/Managers.h"

#include <algorithm>

namespace game {

namespace {

// Looked up afresh on each call; null while there is no holder or archive, which callers treat as
// sound being off.
ArchiveOption* Options() {
    Managers* holder = Managers::Instance();
    ArchiveManager* archive = holder ? holder->Archive() : nullptr;
    return archive ? &archive->Option() : nullptr;
}

} // namespace

bool AudioManager::_IsSfxOn() const {
    ArchiveOption* option = Options();
    return option && option->GetSfx();
}

bool AudioManager::_IsMusicOn() const {
    ArchiveOption* option = Options();
    return option && option->GetMusic();
}

// Volume, pitch and distance are copied here once, so later changes to those fields affect only
// sources created afterwards.
engine::AudioSource* AudioManager::_CreateSource(const std::string& name, engine::Transform& parent) {
    engine::GameObject* object = engine().createObject(name, &parent);
    auto* source = object->addComponent<engine::AudioSource>();
    source->spatialBlend = 1.0f;
    source->minDistance = _soundDistance;
    source->volume = _GlobalVolume;
    source->pitch = _GlobalPitch;
    return source;
}

void AudioManager::Initialize() {
    engine::GameObject* parentObject = _soundSouceObject.get();
    // Returning here leaves _status untouched, so the module does not report Started.
    if (!engine().app().isPlaying || !parentObject) return;
    engine::Transform& parent = parentObject->transform();

    engine::AudioSource* music = _CreateSource("BGM(Main)", parent);
    music->loop = true;
    music->clip = _sfxBGMMain;
    _audioBGMMain = engine::Ref<engine::AudioSource>(music);

    engine::AudioSource* wheel = _CreateSource("LoopSound(WheelSpin)", parent);
    wheel->loop = true;
    wheel->clip = _sfxLoopWheelSpin;
    _audioLoopWheelSpin = engine::Ref<engine::AudioSource>(wheel);

    for (int i = 0; i < InitialOneShotSources; ++i) {
        engine::AudioSource* oneShot = _CreateSource(OneShotSourceName, parent);
        // Inactive means free, so all ten begin as available.
        oneShot->gameObject().setActive(false);
        _poolOneShot.emplace_back(oneShot);
    }
    if (_IsMusicOn()) {
        // Sources made while the holder's document is still waking are enabled later in that walk.
        if (music->isActiveAndEnabled())
            PlayBackgroundMusicMain();
        else
            invokeNextFrame([this] { PlayBackgroundMusicMain(); });
    }
    _status = ManagerStatus::Started;
}

// Checks the option again because this may run a frame after Initialize asked for it. Music
// already playing is not restarted.
void AudioManager::PlayBackgroundMusicMain() {
    engine::AudioSource* music = _audioBGMMain.get();
    if (!_IsMusicOn() || !music || !music->clip || music->isPlaying()) return;
    music->play();
}

void AudioManager::StopBackgroundMusic() {
    engine::AudioSource* music = _audioBGMMain.get();
    if (!music || !music->clip || !music->isPlaying()) return;
    music->stop();
}

// Tests activeSelf rather than isPlaying, so a source stays taken until _ReleaseAfter switches it
// off.
engine::AudioSource* AudioManager::_FreeOneShotSource() const {
    for (const auto& source : _poolOneShot)
        if (engine::AudioSource* s = source.get(); s && !s->gameObject().activeSelf()) return s;
    return nullptr;
}

bool AudioManager::PlaySound(const Clip& clip, const glm::vec3& position) {
    if (!_IsSfxOn() || !clip) return false;
    engine::AudioSource* source = _FreeOneShotSource();
    if (!source) {
        // The pool grows instead of cutting off a sound: with ten sources busy, the eleventh
        // request adds one, which is reused later.
        source = _CreateSource(OneShotSourceName, transform());
        _poolOneShot.emplace_back(source);
    }
    source->clip = clip;
    source->transform().setPosition(position);
    // Activation comes before play, since the object was inactive while free, and it also marks
    // the source as taken.
    source->gameObject().setActive(true);
    source->play();
    startRoutine(_ReleaseAfter(engine::Ref<engine::AudioSource>(source), clip->length));
    return true;
}

// Frees the source after one clip length of game time, so the pool never polls its sources.
engine::Routine AudioManager::_ReleaseAfter(engine::Ref<engine::AudioSource> source, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // The reference is checked after the wait because the source may have been destroyed
    // meanwhile.
    if (engine::AudioSource* s = source.get()) s->gameObject().setActive(false);
}

// With minInterval 0.25 and a last play at 5.0, a call at 5.2 is dropped and one at 5.25 plays.
void AudioManager::PlaySound(const Clip& clip, const glm::vec3& position, float minInterval) {
    const double now = engine().time().time;
    if (clip) {
        auto last = _lastSoundPlayed.find(clip->name);
        if (last != _lastSoundPlayed.end() && now - last->second < minInterval) return;
    }
    // Only a sound that really started is recorded, so refused calls do not extend the wait. A
    // null clip returns false, so its name is never read. Clips with equal names share one entry.
    if (PlaySound(clip, position)) _lastSoundPlayed[clip->name] = now;
}

void AudioManager::PlaySound(const std::vector<Clip>& clips, int index, bool inverse,
                             const glm::vec3& position) {
    if (clips.empty()) return;
    const int last = static_cast<int>(clips.size()) - 1;
    int chosen = std::clamp(index, 0, last);
    // With three clips, index 0 becomes 2 when inverted; index 5 is first clamped to 2 and then
    // becomes 0.
    if (inverse) chosen = last - chosen;
    const Clip& clip = clips[static_cast<std::size_t>(chosen)];
    if (clip) PlaySound(clip, position);
}

// The option matters only at the start: switching effects off later does not end a loop that is
// already playing.
void AudioManager::PlayLoopSound(engine::AudioSource* loopSound) {
    if (!_IsSfxOn() || !loopSound || loopSound->isPlaying()) return;
    loopSound->play();
    _playingLoopSound.emplace_back(loopSound);
}

void AudioManager::StopLoopSound(engine::AudioSource* loopSound) {
    if (!loopSound || !loopSound->isPlaying()) return;
    loopSound->stop();
    std::erase_if(_playingLoopSound, [loopSound](const auto& ref) { return ref.get() == loopSound; });
}

// Stops only loops started through PlayLoopSound; destroyed sources are skipped and the list is
// emptied.
void AudioManager::StopLoopSfxAll() {
    for (const auto& source : _playingLoopSound)
        if (engine::AudioSource* s = source.get()) s->stop();
    _playingLoopSound.clear();
}

void AudioManager::PlaySfxAudioClip(const Clip& clip) {
    PlaySound(clip, transform().position());
}

void AudioManager::PlaySfxStarRating(int index) {
    PlaySound(_sfxStarRating, index, false, transform().position());
}

void AudioManager::PlaySfxCustomer_PaymentResult(bool success, bool isFemale) {
    if (success)
        PlaySfxAudioClip(isFemale ? _sfxPaymentSuccessFemale : _sfxPaymentSuccessMale);
    else
        PlaySfxAudioClip(isFemale ? _sfxPaymentFailFemale : _sfxPaymentFailMale);
}

void AudioManager::PlaySfxCustomer_PaymentResultWithJoy(bool isFemale) {
    PlaySfxAudioClip(isFemale ? _sfxPaymentSuccessWithJoyFemale : _sfxPaymentSuccessWithJoyMale);
}

} // namespace game
