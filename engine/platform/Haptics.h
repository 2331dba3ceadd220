#pragma once

#include "engine/util/RecentRecords.h"
#include <cstdint>

namespace engine {

class Engine;

// The impact presets the game plays. The numbers are the ones documents store.
enum class HapticImpact : int { Light = 0, Medium = 1, Heavy = 2 };

struct HapticRecord {
    HapticImpact impact = HapticImpact::Light;
    double unscaledTime = 0.0;
    std::int64_t frame = 0;
};

// Vibration feedback, without a device: the latest impacts played are recorded in order.
class Haptics {
public:
    static Haptics& of(Engine& engine);

    void play(HapticImpact impact);
    void light() { play(HapticImpact::Light); }
    void medium() { play(HapticImpact::Medium); }
    void heavy() { play(HapticImpact::Heavy); }

    const RecentRecords<HapticRecord>& records() const { return m_records; }
    void clear() { m_records.clear(); }

private:
    Engine* m_engine = nullptr;
    RecentRecords<HapticRecord> m_records;
};

} // namespace engine
