/*
 * Pins down how the random helpers use the engine's random stream, checking the results and also
 * how many numbers are drawn. A reference generator in the same state replays the expected draws,
 * and comparing one further draw from each stream shows whether the helper took more or fewer.
 * That works because the fixture's engine has a pinned seed; the one test about clock seeding
 * builds its own engine without it.
 */
#include "game/framework/random/RandomGenerator.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/framework/util/UtilShuffler.h"
#include "tests/support/EngineTest.h"

#include <cstdint>
#include <vector>

using game::AfxGlobal;
using game::RandomGenerator;
using game::UtilShuffler;

namespace {

// The engine's stream as a pinned run sees it, to replay the draws a helper is meant to make.
class RandomTest : public testsupport::EngineTest {
protected:
    // Starts at the beginning of the pinned stream, so it matches the engine only while nothing
    // has been drawn. Tests that loop copy engine().random() instead, which carries the current
    // position.
    engine::Random Reference() {
        engine::Random reference;
        reference.pinSeed(*defaultSettings().seed);
        return reference;
    }
    // The next draw of the engine's stream, compared with the reference to count what was drawn.
    bool StreamAt(engine::Random reference) { return engine().random().nextUInt() == reference.nextUInt(); }
};

} // namespace

TEST_F(RandomTest, ThePinnedStreamIgnoresTheClockSeed) {
    engine::Random reference = Reference();
    RandomGenerator& random = RandomGenerator::Instance();
    EXPECT_EQ(random.value(), reference.value());
    EXPECT_EQ(random.GetRange(0, 100), reference.range(0, 100));
    EXPECT_EQ(random.GetRange(2.0f, 3.0f), reference.range(2.0f, 3.0f));
}

// This test stays outside the fixture because the seed has to be absent before the engine is
// created.
TEST(RandomSeed, WithoutAPinnedSeedTheFirstUseSeedsFromTheLocalClock) {
    engine::EngineSettings settings = testsupport::EngineTest::defaultSettings();
    settings.seed.reset();
    engine::Engine e(settings);
    // Read before the first Instance() call with no frame run in between, because the expected
    // seed is the low 32 bits of these ticks.
    const auto ticks = static_cast<std::uint64_t>(e.clock().localNow().ticks());
    engine::Random reference;
    reference.reseed(static_cast<std::uint32_t>(ticks));
    RandomGenerator& random = RandomGenerator::Instance();
    EXPECT_EQ(random.value(), reference.value());
    // If this second call seeded again, the stream would restart and the next value would no
    // longer match the reference.
    RandomGenerator::Instance();
    EXPECT_EQ(random.value(), reference.value()) << "seeded once per run";
}

TEST_F(RandomTest, RangesAndPossibility) {
    RandomGenerator& random = RandomGenerator::Instance();
    for (int i = 0; i < 20; ++i) {
        // The upper bound of the integer range is exclusive, so 3 is the one possible result.
        EXPECT_EQ(random.GetRange(3, 4), 3);
        EXPECT_TRUE(random.CheckPossibility(1.0f));
        EXPECT_FALSE(random.CheckPossibility(-0.1f));
    }
}

// Ten calls must leave the stream at its very start, so the two limits are decided before a number
// is drawn.
TEST_F(RandomTest, ProbabilityZeroAndOneDecideWithoutDrawing) {
    engine::Random reference = Reference();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(AfxGlobal::CheckProbability(0.0f));
        EXPECT_TRUE(AfxGlobal::CheckProbability(1.0f));
    }
    EXPECT_TRUE(StreamAt(reference));
}

TEST_F(RandomTest, ProbabilityOtherwiseComparesWithOneDraw) {
    engine::Random reference = Reference();
    // Values beyond the limits get no shortcut: 1.5 and -0.5 each use up a draw although their
    // outcome is certain.
    for (float p : {0.3f, 0.5f, 0.9f, 1.5f, -0.5f})
        EXPECT_EQ(AfxGlobal::CheckProbability(p), p >= reference.value()) << p;
    EXPECT_TRUE(StreamAt(reference));
}

// With false, the pick must first pass a chance equal to the mean weight, and -1 means that it
// failed; with true, that test is skipped and a non-empty list yields an index. An empty list
// gives -1 even then.
TEST_F(RandomTest, WeightedPickOfEdgeLists) {
    EXPECT_EQ(AfxGlobal::CheckProbabilityChooseOne({}, true), -1);
    EXPECT_EQ(AfxGlobal::CheckProbabilityChooseOne({0.0f}, true), 0);
    EXPECT_EQ(AfxGlobal::CheckProbabilityChooseOne({0.0f}, false), -1);
    EXPECT_EQ(AfxGlobal::CheckProbabilityChooseOne({1.0f}, false), 0);
    for (int i = 0; i < 50; ++i) {
        EXPECT_NE(AfxGlobal::CheckProbabilityChooseOne({0.5f, 0.5f}, true), -1);
        EXPECT_EQ(AfxGlobal::CheckProbabilityChooseOne({0.0f, 0.0f}, false), -1);
        EXPECT_EQ(AfxGlobal::CheckProbabilityChooseOne({0.0f, 0.0f}, true), 0)
            << "r = 0 lies in the first slot";
        // The slots end at 0, 2 and 2, so a point drawn between 0 and 2 falls in the middle one.
        EXPECT_EQ(AfxGlobal::CheckProbabilityChooseOne({0.0f, 2.0f, 0.0f}, true), 1);
    }
}

TEST_F(RandomTest, WeightedPickDrawsTheMeanTestThenThePoint) {
    const std::vector<float> weights{0.2f, 0.3f, 0.4f};
    for (int round = 0; round < 20; ++round) {
        // Copied anew each round, because the earlier rounds and their StreamAt calls have moved
        // the stream on.
        engine::Random reference = engine().random();
        int expected = -1;
        // The mean of 0.2, 0.3 and 0.4 is 0.3. A round that fails here uses one draw; one that
        // passes uses a second for a point below the sum of 0.9. The slots end at 0.2, 0.5 and
        // 0.9, so r = 0.35 picks index 1.
        if (0.3f >= reference.value()) {
            const float r = reference.range(0.0f, 0.9f);
            expected = r <= 0.2f ? 0 : (r <= 0.5f ? 1 : 2);
        }
        EXPECT_EQ(AfxGlobal::CheckProbabilityChooseOne(weights, false), expected);
        EXPECT_TRUE(StreamAt(reference));
    }
}

TEST_F(RandomTest, ShuffleSwapsPairsDrawnFromTheStream) {
    std::vector<int> list{10, 11, 12, 13, 14, 15};
    std::vector<int> expected = list;
    engine::Random reference = engine().random();
    // The reference was copied before this call, so fetching the instance must not use up a draw.
    RandomGenerator::Instance();
    for (int i = 0; i < 5; ++i) {
        // Both indices come from the full range and may be equal, in which case the swap changes
        // nothing but still costs two draws.
        const int a = reference.range(0, 6);
        const int b = reference.range(0, 6);
        std::swap(expected[a], expected[b]);
    }
    UtilShuffler::ShuffleList(list, 5);
    EXPECT_EQ(list, expected);
    EXPECT_TRUE(StreamAt(reference)) << "two draws per swap";
}

// Lists with fewer than two elements, a count of zero and a null list must return without touching
// the stream.
TEST_F(RandomTest, ShuffleLeavesShortListsAndZeroCountsAlone) {
    engine::Random reference = Reference();
    std::vector<int> one{7};
    std::vector<int> empty;
    std::vector<int> some{1, 2, 3};
    UtilShuffler::ShuffleList(one, 10);
    UtilShuffler::ShuffleList(empty, 10);
    UtilShuffler::ShuffleList(some, 0);
    UtilShuffler::ShuffleList(static_cast<std::vector<int>*>(nullptr), 10);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(some, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(StreamAt(reference));
    // The arguments are the first value, how many values, and the number of swaps; four values
    // from 3 with no swaps stay in order, and a negative length gives an empty list.
    EXPECT_EQ(UtilShuffler::GetShuffledListInt(3, 4, 0), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_TRUE(UtilShuffler::GetShuffledListInt(3, -2, 5).empty());
}

TEST_F(RandomTest, ShuffleKeepsTheElementsOfAnyType) {
    std::vector<std::uint64_t> ids{1001, 1002, 1003, 1004};
    UtilShuffler::ShuffleList(ids, 50);
    // The order depends on the draws, so the copy is sorted to check that no element was lost or
    // doubled.
    std::vector<std::uint64_t> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::uint64_t>{1001, 1002, 1003, 1004}));
}
