/*
 * Holds the settings as plain fields behind small accessors. The setters change memory only, so a
 * caller has to save the archive for a change to last. Sensitivity and quality level are limited
 * to a range when set, while the other setters store what they are given. The installation date
 * has no setter and comes from the constructor or from loading.
 */
#pragma once

#include "engine/time/DateTime.h"
#include "game/framework/archivebase/FileArchiveBase.h"

namespace game {

// The player's settings: sound, music, vibration, drag sensitivity and graphics quality.
class ArchiveOption : public FileArchiveBase {
public:
    static constexpr std::int32_t Signature = 0x1DC53F3E;

    ArchiveOption();

    bool GetSfx() const { return _sfx; }
    void SetSfx(bool on) { _sfx = on; }
    bool GetMusic() const { return _music; }
    void SetMusic(bool on) { _music = on; }
    bool GetVibration() const { return _vibration; }
    void SetVibration(bool on) { _vibration = on; }
    float GetSensitivity() const { return _sensitivity; }
    void SetSensitivity(float sensitivity);
    int GetQualityLevelIndex() const { return _qualityLevel; }
    void SetQualityLevelIndex(int level);
    bool GetShowHandTrailOnPlaying() const { return _showHandTrailOnPlaying; }
    void SetShowHandTrailOnPlaying(bool show) { _showHandTrailOnPlaying = show; }
    bool GetQualityLevelOverriden() const { return _qualityLevelOverriden; }
    // Independent of SetQualityLevelIndex, which leaves this flag alone; a caller that wants both
    // changed must call both.
    void SetQualityLevelOverriden(bool overriden) { _qualityLevelOverriden = overriden; }
    engine::DateTime GetFirstInstallationDate() const { return _firstInstallationDate; }

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    // The defaults from here to _sensitivity repeat those in _OnClear. Change them together, or a
    // new object and a cleared one will differ.
    bool _sfx = true;
    bool _music = true;
    bool _vibration = true;
    float _sensitivity = 0.5f;
    std::int32_t _qualityLevel = 0;
    engine::DateTime _firstInstallationDate;
    bool _showHandTrailOnPlaying = false;
    bool _qualityLevelOverriden = false;
};

} // namespace game
