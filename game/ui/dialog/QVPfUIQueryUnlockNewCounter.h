/*
 * Declares the pooled unlock dialog and the data for one showing: the counter type, the unlock
 * handler, the exit callback and the pause. An opener sets the handler through the interface,
 * calls ShowDialogBox, and can read the counter type back while the dialog is up.
 * CleanupObjectPool resets all of it.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/dialog/DialogShowing.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>

namespace game {

// Shown at a counter that is not open yet (pool item 40109): Unlock runs its handler, then the exit
// callback; the exit buttons run the exit callback alone.
class QVPfUIQueryUnlockNewCounter : public QVObjectPoolItemBase, public IQVPfUIQueryUnlockNewCounter {
public:
    using UnlockHandler = std::function<void(IQVPfUIQueryUnlockNewCounter*)>;

    static void describe(engine::FieldList<QVPfUIQueryUnlockNewCounter>& fields) {
        using T = QVPfUIQueryUnlockNewCounter;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_rootScale", &T::_rootScale)
            .field("_imgIcon", &T::_imgIcon)
            .field("_btnUnlock", &T::_btnUnlock)
            .field("_btnExit", &T::_btnExit)
            .field("_btnExitForBorder", &T::_btnExitForBorder)
            .field("_pointCenter", &T::_pointCenter);
    }

    // Optional: while it is empty, Unlock behaves like an exit button. The dialog passes itself as
    // the argument, so one handler can serve more than one dialog.
    UnlockHandler OnButtonUnlock;

    void SetOnButtonUnlock(UnlockHandler handler) override { OnButtonUnlock = std::move(handler); }
    void ShowDialogBox(QVInteractableType::QVType type, bool pauseTimer, bool withEffect,
                       std::function<void()> onExit) override;
    // Position of _pointCenter, or of the dialog itself when that reference is unset.
    glm::vec3 GetCenterPosition() const;
    QVInteractableType::QVType CurrentUnlockType() const { return _currentUnlockType; }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { _Cleanup(); }
    // Both arguments are ignored in the implementation, so the dialog goes away without delay.
    void DestroySelf(float delay, float durationEffect) override;
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }

    void _OnButtonUnlock();
    void _OnButtonExit() { _ProcessExit(); }

    void awake() override;
    // Ends the tween on _rootScale together with the component that started it.
    void onDestroy() override { dialog::KillTween(_rootScale); }

private:
    void _ShowUI(bool bShow, bool withEffect);
    void _ProcessExit();
    void _Cleanup();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::RectTransform> _rootScale;
    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<QVPfUISimpleButton> _btnUnlock;
    engine::Ref<QVPfUISimpleButton> _btnExit;
    engine::Ref<QVPfUISimpleButton> _btnExitForBorder;
    engine::Ref<engine::RectTransform> _pointCenter;
    std::function<void()> _OnExit;
    // None after cleanup; ShowDialogBox sets it only when it was given an exit callback.
    QVInteractableType::QVType _currentUnlockType = QVInteractableType::QVType::None;
    dialog::TimePause _pause;
};

} // namespace game
