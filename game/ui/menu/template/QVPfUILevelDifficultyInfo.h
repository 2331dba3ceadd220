/*
 * Declares a pooled notice that shows one of two difficulty pictures and a play button. Cleanup is
 * the common reset: it runs through CleanupObjectPool, drops the callback and lets the next show
 * begin.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <cstdint>
#include <functional>

namespace game {

// The notice of a hard or very hard level, with a play button that closes it.
class QVPfUILevelDifficultyInfo : public QVObjectPoolItemBase {
public:
    enum class QVDifficultyInfoLevelDifficulty : std::int32_t { LevelHard = 0, LevelVeryHard = 1 };

    // The callback and _pending are left out, as they belong to a single show.
    static void describe(engine::FieldList<QVPfUILevelDifficultyInfo>& fields) {
        using T = QVPfUILevelDifficultyInfo;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_frameScale", &T::_frameScale)
            .field("_btnPlay", &T::_btnPlay)
            .field("_rootHard", &T::_rootHard)
            .field("_rootVeryHard", &T::_rootVeryHard)
            .field("_durationShow", &T::_durationShow);
    }

    void awake() override;
    void onDestroy() override;
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    // Ignores both times and has the engine destroy the whole game object, not just this
    // component.
    void DestroySelf(float /*delay*/, float /*durationEffect*/) override { engine().destroy(&gameObject()); }

    // Without a callback nothing happens; while a show is pending only the callback is replaced.
    void StartLevelDifficultyInfo(int level, QVDifficultyInfoLevelDifficulty difficulty,
                                  std::function<void()> onComplete);
    void Cleanup();
    void _OnButtonPlay(QVPfUISimpleButton* btn);
    bool Pending() const { return _pending; }

private:
    void _UpdateForDifficulty(QVDifficultyInfoLevelDifficulty difficulty);
    void _KillTweens();

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::RectTransform> _frameScale;
    engine::Ref<QVPfUISimpleButton> _btnPlay;
    engine::Ref<engine::RectTransform> _rootHard;
    engine::Ref<engine::RectTransform> _rootVeryHard;
    // Seconds the frame takes to grow from zero to full scale; the notice then stays until play is
    // pressed or it is cleaned up.
    float _durationShow = 0.5f;
    // Held from StartLevelDifficultyInfo until Cleanup unless replaced, so whatever it captures
    // lives that long too.
    std::function<void()> _onExit;
    bool _pending = false;
};

} // namespace game
