/*
 * Checks the engine's clock, calendar dates, random stream, angle conversion and reparenting
 * against values worked out by hand. Tests on the fixture use an engine with the default test
 * settings, while the plain ones build just the objects they need. Frame counts rest on steps of
 * 1/60 s.
 */
#include "engine/math/MathUtil.h"
#include "tests/support/EngineTest.h"

using namespace engine;

using TimeRandomTest = testsupport::EngineTest;

TEST_F(TimeRandomTest, TheClockStartsAtTheConfiguredInstantAndFollowsUnscaledTime) {
    EXPECT_EQ(engine().clock().utcNow().toIso8601(), "2026-01-01T09:00:00.000Z");
    engine().setTimeScale(0.0f);
    // 120 frames are 2 s of unscaled time: the calendar clock moves by that much while scaled game
    // time stays at exactly zero.
    engine().runFrames(120);
    EXPECT_EQ(engine().clock().utcNow().toIso8601(), "2026-01-01T09:00:02.000Z");
    EXPECT_EQ(engine().time().time, 0.0);
}

TEST(ClockTest, LocalTimeIsUtcPlusTheConfiguredOffset) {
    EngineSettings s = testsupport::EngineTest::defaultSettings();
    // 02:30 UTC less five hours is 21:30 on the day before, so the shift also crosses a month's
    // end, from 1 March to 28 February.
    s.localOffsetSeconds = -5 * 3600;
    s.startInstant = *DateTime::parseIso8601Utc("2026-03-01T02:30:00Z");
    Engine e(s);
    const DateTime local = e.clock().localNow();
    EXPECT_EQ(local.kind(), DateTimeKind::Local);
    EXPECT_EQ(local.year(), 2026);
    EXPECT_EQ(local.month(), 2);
    EXPECT_EQ(local.day(), 28);
    EXPECT_EQ(local.hour(), 21);
}

TEST(DateTimeTest, CalendarArithmetic) {
    const DateTime d = DateTime::fromParts(2024, 2, 28, 23, 0, 0);
    EXPECT_EQ(d.addDays(1).day(), 29) << "leap year";
    EXPECT_EQ(d.addDays(2).month(), 3);
    EXPECT_EQ(d.addSeconds(3600).hour(), 0);
    EXPECT_DOUBLE_EQ(d.addDays(1.5).secondsSince(d), 129600.0);
    EXPECT_EQ(DateTime::fromParts(1, 1, 1).ticks(), 0);
    EXPECT_EQ(DateTime::fromParts(2026, 1, 1).dayOfWeek(), 4) << "a Thursday";
    // Ticks are 100 ns long and count from 1 January of year 1: 719162 days of 864000000000 ticks
    // each give this number.
    EXPECT_EQ(DateTime::fromParts(1970, 1, 1).ticks(), 621355968000000000LL);
    EXPECT_EQ(d.date().hour(), 0);
}

TEST(DateTimeTest, ParsesIsoInstantsAndRefusesMalformedOnes) {
    EXPECT_EQ(DateTime::parseIso8601Utc("2026-01-01T09:00:00Z")->toIso8601(), "2026-01-01T09:00:00.000Z");
    // The fraction is read as a decimal, so .25 is 250 ms and not 25, and the closing Z may be
    // left out.
    EXPECT_EQ(DateTime::parseIso8601Utc("2026-01-01T09:00:00.25")->millisecond(), 250);
    // 30 February would pass a plain check for days 1 to 31, so the parser has to know the length
    // of each month.
    for (const char* bad : {"", "2026-01-01", "2026-13-01T00:00:00Z", "2026-02-30T00:00:00Z",
                            "2026-01-01T09:00:00X", "2026-01-01T25:00:00Z"}) {
        EXPECT_FALSE(DateTime::parseIso8601Utc(bad).has_value()) << bad;
    }
}

TEST_F(TimeRandomTest, RandomRangesHonourTheirBounds) {
    Random& r = engine().random();
    bool sawMin = false;
    for (int i = 0; i < 5000; ++i) {
        const int v = r.range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6) << "the integer maximum is exclusive";
        // With three possible values, 5000 draws that all miss the minimum are practically
        // impossible, so the flag does not make the test flaky.
        sawMin |= v == 3;
        const float f = r.range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        const float u = r.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_TRUE(sawMin);
    // An empty range gives back its bound instead of failing.
    EXPECT_EQ(r.range(5, 5), 5);
}

TEST_F(TimeRandomTest, APinnedSeedFixesTheStreamAndIgnoresReseeding) {
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 4; ++i)
        first.push_back(engine().random().nextUInt());
    // Ends the old engine first; assigning alone would construct the new one while the old was
    // still alive.
    m_engine.reset();
    m_engine = std::make_unique<Engine>(defaultSettings());
    // Without the pinned seed this call would change the stream, and the draws below would no
    // longer match.
    m_engine->random().reseed(999);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_engine->random().nextUInt(), first[static_cast<std::size_t>(i)]);
}

TEST(RandomTest, WithoutAPinReseedingWorks) {
    Random a, b;
    a.reseed(7);
    b.reseed(7);
    EXPECT_EQ(a.nextUInt(), b.nextUInt());
    EXPECT_FALSE(a.pinned());
}

TEST(MathTest, EulerAnglesRoundTripAndReadBackInRange) {
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f, -90.0f, 45.0f}) {
        const glm::vec3 e = quatToEulerDegrees(eulerDegreesToQuat({0.0f, yaw, 0.0f}));
        // Angles read back from 0 up to 360, so a yaw of -90 returns as 270. The comparison is
        // exact, with no tolerance for rounding.
        const float expected = yaw < 0 ? yaw + 360.0f : yaw;
        EXPECT_EQ(e.y, expected) << yaw;
        EXPECT_EQ(e.x, 0.0f);
        EXPECT_EQ(e.z, 0.0f);
    }
    const glm::quat q = eulerDegreesToQuat({30.0f, 60.0f, 10.0f});
    // Compares rotations, not angles, because different Euler triples can describe the same
    // rotation.
    EXPECT_LT(angleBetween(eulerDegreesToQuat(quatToEulerDegrees(q)), q), 1e-3f);
    // z first, then x, then y: roll a right vector up, then yaw does not move up.
    const glm::vec3 v = eulerDegreesToQuat({0.0f, 90.0f, 90.0f}) * kRight;
    EXPECT_NEAR(v.y, 1.0f, 1e-6f);
}

TEST_F(TimeRandomTest, ReparentingKeepsTheWorldPoseUnlessAsked) {
    GameObject* parent = engine().createObject("parent");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    GameObject* child = engine().createObject("child");
    child->transform().setPosition({10, 0, 5});
    child->transform().setParent(&parent->transform());
    const glm::vec3 world = child->transform().position();
    EXPECT_NEAR(world.z, 5.0f, 1e-5f);
    // The world offset from the parent is (0, 0, 5). A yaw of 90 degrees turns +x into -z, so a
    // local x of -5 gives that offset.
    EXPECT_NEAR(child->transform().localPosition().x, -5.0f, 1e-5f);
    // With false the local position is kept instead, so (-5, 0, 0) becomes the world position.
    child->transform().setParent(nullptr, false);
    EXPECT_NEAR(child->transform().position().x, -5.0f, 1e-5f);
    EXPECT_EQ(child->transform().siblingIndex(), 1);
    EXPECT_EQ(parent->transform().inverseTransformPoint(parent->transform().transformPoint({1, 2, 3})).y,
              2.0f);
}
