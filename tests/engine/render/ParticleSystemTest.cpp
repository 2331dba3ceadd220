/*
 * Runs ParticleSystem in the engine of the RenderTest fixture and checks when it plays, what time
 * it reports and which calls it records. Time moves on as the engine runs frames of 1/60 second,
 * so durations turn into frame counts. The two helper components sit on the same objects as the
 * systems: one changes a setting while waking, the other logs collision messages.
 */
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderTest.h"

using namespace engine;
using namespace rendertest;

namespace {

using Call = ParticleSystemCall;

// Switches its object's particle system's play-on-awake off as it wakes, as pooled effects do.
class PlayOnAwakeOff : public Component {
public:
    // Needs a ParticleSystem on its own object. The test adds it after the system, so the system
    // must not act on the flag before the other components have woken.
    void awake() override { getComponent<ParticleSystem>()->playOnAwake = false; }
};

// Records the particle collisions it hears of.
class CollisionLog : public Component {
public:
    std::vector<std::string> hits;
    void onParticleCollision(GameObject& other) override { hits.push_back(other.name()); }
};

class ParticleSystemTest : public RenderTest {
protected:
    ParticleSystem* makeSystem(const char* name, float duration, bool loop) {
        auto* system = make(name)->addComponent<ParticleSystem>();
        // Off, so that playback begins when a test calls play and not by itself.
        system->playOnAwake = false;
        system->duration = duration;
        system->loop = loop;
        return system;
    }
};

} // namespace

TEST_F(ParticleSystemTest, RecordsPlayStopAndClear) {
    auto* system = makeSystem("fx", 1.0f, true);
    EXPECT_FALSE(system->isPlaying());
    system->play();
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(system->isEmitting());
    system->emissionEnabled = false;
    EXPECT_FALSE(system->isEmitting());
    // This form of stop records Stop and then Clear; the explicit clear below adds the second
    // Clear.
    system->stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(system->isPlaying());
    system->clear();
    EXPECT_EQ(system->calls(), (std::vector<Call>{Call::Play, Call::Stop, Call::Clear, Call::Clear}));
    EXPECT_EQ(system->callCount(Call::Clear), 2);
}

TEST_F(ParticleSystemTest, OneShotEndsAfterItsDurationInScaledTime) {
    auto* system = makeSystem("fx", 1.5f, false);
    engine.runFrame();
    system->play();
    // 1.5 seconds are 90 frames, so after 89 the system still plays and the next frame ends it.
    engine.runFrames(89);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_NEAR(system->time(), 89.0f / 60.0f, 1e-4f);
    engine.runFrame();
    EXPECT_FALSE(system->isPlaying());

    engine.setTimeScale(0.5f);
    system->play();
    // At half speed the same duration takes 180 frames. Playing after the end starts again from 0.
    engine.runFrames(179);
    EXPECT_TRUE(system->isPlaying());
    engine.runFrame();
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, LoopingPlaysOnAndPlayingAgainKeepsItsTime) {
    auto* system = makeSystem("fx", 0.5f, true);
    system->play();
    engine.runFrames(45);
    EXPECT_TRUE(system->isPlaying());
    // 45 frames are 0.75 seconds, which wraps to 0.25 in a loop of 0.5.
    EXPECT_NEAR(system->time(), 0.25f, 1e-4f);
    system->play();
    EXPECT_NEAR(system->time(), 0.25f, 1e-4f);
    // The system ends at once, without another frame, because it has run 0.75 seconds in total;
    // judged by the wrapped 0.25 it would still be playing.
    system->loop = false;
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsOnActivationUnlessSwitchedOffWhileWaking) {
    GameObject* plain = engine.createForBuild("plain", nullptr);
    auto* playing = plain->addComponent<ParticleSystem>();
    GameObject* pooled = engine.createForBuild("pooled", nullptr);
    auto* quiet = pooled->addComponent<ParticleSystem>();
    pooled->addComponent<PlayOnAwakeOff>();
    engine.finishBuild(*plain);
    engine.finishBuild(*pooled);
    engine.runFrame();
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());
    // A start through playOnAwake is not recorded as a Play call.
    EXPECT_TRUE(playing->calls().empty());

    plain->setActive(false);
    EXPECT_FALSE(playing->isPlaying());
    plain->setActive(true);
    EXPECT_TRUE(playing->isPlaying());
}

TEST_F(ParticleSystemTest, PlayAndStopReachActiveChildSystemsUnlessToldNot) {
    auto* parent = makeSystem("fx", 1.0f, true);
    GameObject* sparkObject = engine.createObject("sparks", &parent->transform());
    auto* sparks = sparkObject->addComponent<ParticleSystem>();
    sparks->playOnAwake = false;
    parent->play(false);
    EXPECT_FALSE(sparks->isPlaying());
    parent->play();
    EXPECT_TRUE(sparks->isPlaying());
    parent->stop();
    EXPECT_FALSE(sparks->isPlaying());
    // The single Play comes from the second parent call, which reached the child although the
    // parent was already playing; play(false) left no trace here.
    EXPECT_EQ(sparks->calls(), (std::vector<Call>{Call::Play, Call::Stop}));
}

TEST_F(ParticleSystemTest, RaisedCollisionReachesBothObjects) {
    auto* system = makeSystem("fx", 1.0f, true);
    auto* own = system->gameObject().addComponent<CollisionLog>();
    GameObject* wall = make("wall");
    auto* hit = wall->addComponent<CollisionLog>();
    system->raiseParticleCollision(*wall);
    EXPECT_EQ(own->hits, std::vector<std::string>{"wall"});
    EXPECT_EQ(hit->hits, std::vector<std::string>{"fx"});

    system->gameObject().setActive(false);
    // An inactive system passes no collision on, so the wall's log stays at one entry.
    system->raiseParticleCollision(*wall);
    EXPECT_EQ(hit->hits.size(), 1u);
}
