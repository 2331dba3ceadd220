/*
 * Forwards draws to the current engine's random stream, so they share its sequence with other
 * users of that stream. Seeding happens only in Instance(), once per run, because the object and
 * its flag live in the engine's store.
 */
#include "game/framework/random/RandomGenerator.h"

#include "engine/core/Engine.h"

#include <cstdint>

namespace game {

RandomGenerator& RandomGenerator::Instance() {
    RandomGenerator& instance = engine::Engine::current().store<RandomGenerator>();
    if (!instance._seeded) instance.SeedFromClock();
    return instance;
}

void RandomGenerator::SeedFromClock() {
    _seeded = true;
    // The low 32 bits of local "now" in 100-ns ticks.
    const std::int64_t ticks = engine::Engine::current().clock().localNow().ticks();
    engine::Engine::current().random().reseed(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks)));
}

float RandomGenerator::value() {
    return engine::Engine::current().random().value();
}

int RandomGenerator::GetRange(int min, int max) {
    return engine::Engine::current().random().range(min, max);
}

float RandomGenerator::GetRange(float min, float max) {
    return engine::Engine::current().random().range(min, max);
}

// The comparison includes equality: 0.25 succeeds on a draw of exactly 0.25, 1 succeeds on every
// draw, and a negative value never does.
bool RandomGenerator::CheckPossibility(float possibility) {
    return possibility >= GetRange(0.0f, 1.0f);
}

} // namespace game
