#pragma once

#include "engine/time/DateTime.h"
#include "game/framework/archivebase/FileArchiveBase.h"

namespace game {

// Hearts of the level game: one refills every REFILL_PERIOD seconds up to MAX_HEART_COUNT.
class ArchiveLifeHeart : public FileArchiveBase {
public:
    static constexpr std::int32_t Signature = 0x00AB00AB;
    static constexpr int MAX_HEART_COUNT = 30;
    static constexpr double REFILL_PERIOD = 360.0;

    ArchiveLifeHeart();

    // Ignores a count of 0 or less; has no upper limit; saves the file.
    void AddRemainedHeart(int count, bool updateLastRefillTime);
    double GetRemainedSecondsToNextRefill(bool forceRecalculate);
    int GetRemainedHeartCount(bool forceRecalculate);
    bool IsUnlimitedMode() const;
    double GetRemainedUnlimitedSeconds() const;
    bool CanUseHeart(int count);
    bool ConsumeHeart(int count);
    bool IsHeartFull(bool forceRecalculate);

    // Counts the hearts refilled since the last refill; true when it changed the object.
    bool _RecalculateHeartCount();

    engine::DateTime GetLastHeartRefilled() const { return _lastHeartRefilled; }
    void SetLastHeartRefilled(const engine::DateTime& t) { _lastHeartRefilled = t; }
    void SetRemainedHeart(int hearts) { _remainedHeart = hearts; }
    void SetUnlimitedHeartTimeTo(const engine::DateTime& t) { _unlimitedHeartTimeTo = t; }

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    void _RecalculateAndSave();

    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    std::int32_t _remainedHeart = 0;
    engine::DateTime _lastHeartRefilled;
    engine::DateTime _unlimitedHeartTimeTo;
};

} // namespace game
