#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/tutorial/QVTutorialID.h"

#include <functional>
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace game {

// The base of the hand overlays: started at once or after a delay, it shows its visual root, may end
// itself after a time-out or at the player's next press (running `OnExit` first), and ends by destroying
// its own object, also when it came from the pool.
class QVTutorialBase : public QVObjectPoolItemBase {
public:
    static void describe(engine::FieldList<QVTutorialBase>& fields) {
        using T = QVTutorialBase;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_tutorialID", &T::_tutorialID)
            .field("_destroyOnMouseTouch", &T::_destroyOnMouseTouch)
            .field("_autoStartTutorial", &T::_autoStartTutorial)
            .field("_autoDestroyTime", &T::_autoDestroyTime)
            .field("_pauseTime", &T::_pauseTime)
            .field("_unscaledTime", &T::_unscaledTime);
    }

    QVTutorialID::TutorialID TutorialID() const { return _tutorialID; }
    bool DestroyOnMouseTouch() const { return _destroyOnMouseTouch; }
    void SetDestroyOnMouseTouch(bool value) { _destroyOnMouseTouch = value; }
    bool PauseTime() const { return _pauseTime; }
    void SetPauseTime(bool value) { _pauseTime = value; }
    bool IsStarted() const { return _started; }
    bool IsStartedOrPending() const { return _started || _coroutineStartTutorial.isRunning(); }

    // Run when the overlay ends itself (a press or the time-out); never when its opener removes it.
    std::function<void()> OnExit;

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }

    virtual void Cleanup();
    // Destroys the object at once; an overlay never goes back to the pool.
    void DestroySelf(float delay, float durationEffect) override;
    virtual void StartTutorial(float delayTime);
    virtual void StopTutorial();
    virtual void ShowTutorial(bool bShow);
    bool IsVisible() const override;

    static glm::vec3 UIPositionOfWorld(const glm::vec3& worldPosition);

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override { _MyOnDestroy(); }

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() {}
    virtual void _MyOnDestroy() {}

    void _StartNow();
    // Stops, runs `OnExit` and destroys the object.
    void _EndByItself();
    static bool _WasPressedThisFrame();

    engine::Ref<engine::Transform> _pivot;
    QVTutorialID::TutorialID _tutorialID = QVTutorialID::Unknown;
    bool _destroyOnMouseTouch = true;
    bool _autoStartTutorial = false;
    float _autoDestroyTime = 0.0f;
    bool _pauseTime = false;
    bool _unscaledTime = false;
    bool _started = false;
    float _baseElapsed = 0.0f;
    engine::RoutineHandle _coroutineStartTutorial;

private:
    engine::Routine _CoroutineStartTutorial(float delayTime);
    // False once the overlay destroyed itself in the time-out.
    bool _RunTimeOut(float dt);
};

} // namespace game
