/*
 * Declares a pooled popup that holds a set of filter entries and an exit button around one scaled
 * root. The opener calls ShowDialogBox with a position and an exit callback, sets the tick with
 * UpdateCheck, and receives picks through OnButtonOrderAppFilterItemClicked. Closing runs the exit
 * callback before the object is released.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/orderapp/QVPfUIOrderAppFilterItem.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace game {

// The small menu (pool 40120) that narrows the ingredient catalogue to one menu kind. It unfolds from
// the filter button and stays open while the player picks.
class QVPfUIOrderAppFilter : public QVObjectPoolItemBase {
public:
    using QVMenuKind = QVInteractableType::QVMenuKind;
    using ExitCallback = std::function<void(QVPfUIOrderAppFilter*)>;
    // Used for both unfolding and folding, so the two take equally long.
    static constexpr float ScaleDuration = 0.25f;

    static void describe(engine::FieldList<QVPfUIOrderAppFilter>& fields) {
        using T = QVPfUIOrderAppFilter;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_rootScale", &T::_rootScale)
            .field("_btnEmptyExit", &T::_btnEmptyExit)
            .field("_filters", &T::_filters);
    }

    // _Cleanup does not clear this, unlike _onExit, so a reused menu keeps its handler until the
    // owner assigns another.
    std::function<void(QVMenuKind)> OnButtonOrderAppFilterItemClicked;

    void ShowDialogBox(const glm::vec3& posAt, ExitCallback onExit);
    void HideDialogBox(ExitCallback onExit);
    void UpdateCheck(QVMenuKind menuKind);
    // Entries may be null; the class's own loops skip such slots, and callers need to do the same.
    const std::vector<engine::Ref<QVPfUIOrderAppFilterItem>>& Filters() const { return _filters; }
    QVPfUISimpleButton* ButtonEmptyExit() const { return _btnEmptyExit.get(); }
    engine::Transform* RootScale() const { return _rootScale.get(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { _Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

    void awake() override;
    // The fold's completion handler captures this, so the tween must not outlive the component.
    void onDestroy() override { _KillTween(); }

private:
    void _ShowUI(bool bShow, bool withEffect, bool destroyOnHide);
    void _ProcessDestroy();
    void _OnButtonExit(QVPfUISimpleButton* button);
    void _Cleanup();
    void _KillTween();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Transform> _rootScale;
    engine::Ref<QVPfUISimpleButton> _btnEmptyExit;
    std::vector<engine::Ref<QVPfUIOrderAppFilterItem>> _filters;
    // Good for one closing: it is emptied when used and also on cleanup.
    ExitCallback _onExit;
};

} // namespace game
