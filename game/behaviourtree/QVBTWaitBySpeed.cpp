/*
 * Waits by comparing scaled time since the start with a duration that onStart fixes once, so later
 * changes to the wait parameters do not affect a running wait.
 */
#include "game/behaviourtree/QVBTWaitBySpeed.h"

#include "game/framework/random/RandomGenerator.h"

namespace game {

using engine::bt::SharedBool;
using engine::bt::SharedFloat;
using engine::bt::TaskStatus;

namespace {
float ValueOr(const std::shared_ptr<SharedFloat>& v, float fallback) {
    return v && v->hasValue() ? v->value() : fallback;
}
} // namespace

void QVBTWaitBySpeed::declareParameters(engine::bt::Parameters& params) {
    params.add("waitTime", waitTime);
    params.add("randomWait", randomWait);
    params.add("randomWaitMin", randomWaitMin);
    params.add("randomWaitMax", randomWaitMax);
    params.add("TimeSpeed", TimeSpeed);
}

void QVBTWaitBySpeed::onStart() {
    startTime = time();
    if (randomWait && randomWait->value())
        waitDuration =
            RandomGenerator::Instance().GetRange(ValueOr(randomWaitMin, 0.0f), ValueOr(randomWaitMax, 0.0f));
    else
        waitDuration = ValueOr(waitTime, 0.0f);
}

TaskStatus QVBTWaitBySpeed::onTick() {
    // The span since the start is rescaled as a whole: after 3 s at speed 2 this gives 6, and if
    // the speed then falls to 1 the next tick gives about 3, so progress can go backwards.
    elapsedTime = (time() - startTime) * ValueOr(TimeSpeed, 1.0f);
    // A hair of slack: frame times add up in floating point.
    return waitDuration <= elapsedTime + 1e-6 ? TaskStatus::Success : TaskStatus::Running;
}

// Moves the start forward by the paused span: started at 10, paused at 12 and resumed at 17, the
// start becomes 15 and 2 s count as elapsed.
void QVBTWaitBySpeed::onPause(bool paused) {
    if (paused)
        pauseTime = time();
    else
        startTime += time() - pauseTime;
}

void QVBTWaitBySpeed::onReset() {
    waitTime = SharedFloat::from(1.0f);
    randomWait = SharedBool::from(false);
    randomWaitMin = SharedFloat::from(1.0f);
    randomWaitMax = SharedFloat::from(1.0f);
    waitDuration = 0.0f;
}

} // namespace game
