/*
 * Declares the pooled dialog that wraps one staff panel and turns its events into a single exit
 * callback. The panel holds the rows and the selection, while this class holds what belongs to one
 * showing: the callback and the time pause. Both are set in ShowDialogBox and cleared through
 * CleanupObjectPool before the object serves another opener.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/dialog/DialogShowing.h"
#include "game/ui/dialog/QVPfUIQueryStaffWorkstationItem.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

namespace game {

// The work-place chooser of a hired cashier or chef (pool item 40122). It only reports the choice; the
// opener assigns the work place.
class QVPfUIQueryStaffWorkstation : public QVObjectPoolItemBase, public IQVPfUIQueryStaffWorkstation {
public:
    static void describe(engine::FieldList<QVPfUIQueryStaffWorkstation>& fields) {
        using T = QVPfUIQueryStaffWorkstation;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_rootScale", &T::_rootScale)
            .field("_btnExit", &T::_btnExit)
            .field("_btnExitForBorder", &T::_btnExitForBorder)
            .field("_staffItem", &T::_staffItem);
    }

    void ShowDialogBox(QVStaffType staff, bool pauseTimer, bool withEffect, ExitCallback onExit) override;
    QVPfUIQueryStaffWorkstationItem* StaffItem() const { return _staffItem.get(); }
    QVPfUISimpleButton* ButtonExit() const { return _btnExit.get(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { _Cleanup(); }
    // Both overloads end at once: the implementation ignores the delay and the effect duration.
    void DestroySelf(float delay, float durationEffect) override;
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }

    void awake() override;
    // Stops the scale tween so that it cannot go on driving _rootScale after this component is
    // gone.
    void onDestroy() override { dialog::KillTween(_rootScale); }

private:
    void _ShowUI(bool bShow, bool withEffect);
    // At most one of the two arguments carries a choice: a cashier gives (counter, 0), a chef
    // (None, machineId), and the exit buttons (None, 0).
    void _ProcessExit(QVInteractableType::QVType counter, std::uint64_t machineId);
    void _Cleanup();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::RectTransform> _rootScale;
    engine::Ref<QVPfUISimpleButton> _btnExit;
    engine::Ref<QVPfUISimpleButton> _btnExitForBorder;
    engine::Ref<QVPfUIQueryStaffWorkstationItem> _staffItem;
    ExitCallback _OnExit;
    dialog::TimePause _pause;
};

} // namespace game
