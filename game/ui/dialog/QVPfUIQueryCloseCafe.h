/*
 * Declares a pooled one-button dialog whose handler is set separately from showing it. Positions
 * and the verified flag belong to the object and last across uses, while the handler and the
 * tutorial pointer belong to one showing and are dropped by cleanup.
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

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>

namespace game {

// The close-store button that slides in at closing time (pool item 40111). It has no answer: its button
// only runs `OnButtonCloseStore`, and it stays open until the player drops it or the scene reloads.
class QVPfUIQueryCloseCafe : public QVObjectPoolItemBase, public IQVPfUIQueryCloseCafe {
public:
    static void describe(engine::FieldList<QVPfUIQueryCloseCafe>& fields) {
        using T = QVPfUIQueryCloseCafe;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_rootScale", &T::_rootScale)
            .field("_btnCloseStore", &T::_btnCloseStore)
            .field("_posButtonHideOffset", &T::_posButtonHideOffset);
    }

    // Cleanup empties this, so set it again for each use. While it is empty, a press only removes
    // the tutorial pointer.
    std::function<void()> OnButtonCloseStore;

    void SetOnButtonCloseStore(std::function<void()> handler) override {
        OnButtonCloseStore = std::move(handler);
    }
    // pauseTimer has no effect here. onExit must not be empty, or the dialog closes at once, yet
    // it is never called.
    void ShowDialogBox(bool pauseTimer, std::function<void(IQVPfUIQueryCloseCafe*)> onExit) override;
    // Slides out the button alone: the root stays shown, the handler stays set and the object is
    // not returned to the pool.
    void HideCloseButton(bool withEffect) override { _ShowButton(false, withEffect); }
    // True from the moment the pointer is placed until a press or cleanup clears it.
    bool HasTutorialPointer() const { return static_cast<bool>(_tutorialTap); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { _Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }

    void _OnButtonCloseStore();

    void awake() override;
    void onDestroy() override;

private:
    void _VerifyAwake();
    void _ShowUI(bool bShow, bool withEffect);
    void _ShowButton(bool bShow, bool withEffect);
    void _TryToShowTutorialHandClick();
    void _Cleanup();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::RectTransform> _rootScale;
    engine::Ref<QVPfUISimpleButton> _btnCloseStore;
    engine::Ref<engine::Component> _tutorialTap;
    glm::vec3 _posButtonCloseStore{0.0f};
    // The default for templates that give no offset of their own; describe lists this member, but
    // not the button's position above.
    glm::vec3 _posButtonHideOffset{512.0f, 0.0f, 0.0f};
    // _Cleanup leaves this as it is, so it describes the object and not the current showing.
    bool _awakeVerified = false;
};

} // namespace game
