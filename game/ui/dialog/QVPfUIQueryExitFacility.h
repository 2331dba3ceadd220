/*
 * Declares a pooled dialog around one sliding button, with an action handler for the press and an
 * exit callback for the end. The handler is set through its own setter, while ShowDialogBox brings
 * the action type, the parameter and the callback. Both functions are dropped at cleanup, so an
 * opener has to supply them again for each showing.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/dialog/DialogShowing.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <any>
#include <functional>
#include <glm/vec3.hpp>

namespace game {

// The leave button that slides in while the player works a counter or machine (pool item 40112): it runs
// the opener's action with its parameter, then the exit callback, and goes back to the pool.
class QVPfUIQueryExitFacility : public QVObjectPoolItemBase, public IQVPfUIQueryExitFacility {
public:
    using ExitCallback = std::function<void(IQVPfUIQueryExitFacility*)>;

    static void describe(engine::FieldList<QVPfUIQueryExitFacility>& fields) {
        using T = QVPfUIQueryExitFacility;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_rootScale", &T::_rootScale)
            .field("_btnExitFacility", &T::_btnExitFacility)
            .field("_posButtonHideOffset", &T::_posButtonHideOffset);
    }

    // May stay empty: a press then skips the action and still runs the exit callback.
    ActionHandler OnButtonExitFacility;

    void SetOnButtonExitFacility(ActionHandler handler) override {
        OnButtonExitFacility = std::move(handler);
    }
    void ShowDialogBox(QVInteractableType::QVInteractionType actionType, std::any actionParam,
                       ExitCallback onExit) override;
    // Hides the button alone; the root stays as it is, and the handler, parameter and callback are
    // kept.
    void HideCloseButton(bool withEffect) override { _ShowButton(false, withEffect); }
    bool TryToShowTutorialHandClick() override;
    bool HasTutorialPointer() const { return static_cast<bool>(_tutorialTap); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { _Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }

    void _OnButtonExitFacility();

    void awake() override;
    void onDestroy() override;

private:
    void _VerifyAwake();
    void _ShowUI(bool bShow, bool withEffect);
    void _ShowButton(bool bShow, bool withEffect);
    void _ProcessExit();
    void _Cleanup();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::RectTransform> _rootScale;
    engine::Ref<QVPfUISimpleButton> _btnExitFacility;
    ExitCallback _onExit;
    engine::Ref<engine::Component> _tutorialTap;
    glm::vec3 _posButtonCloseStore{0.0f};
    // Default distance to the hidden place, 512 along x; it is a described field, unlike
    // _posButtonCloseStore, which starts at zero.
    glm::vec3 _posButtonHideOffset{512.0f, 0.0f, 0.0f};
    // Not reset by _Cleanup, so it lasts across uses of the same pooled instance.
    bool _awakeVerified = false;
    QVInteractableType::QVInteractionType _actionType = QVInteractableType::QVInteractionType::None;
    // Passed on unopened; the action handler has to know which type the opener put in for the
    // given action type.
    std::any _actionParameter;
};

} // namespace game
