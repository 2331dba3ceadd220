/*
 * Declares a pooled sign with an icon on a scalable pivot. Its owner sets the icon and then shows
 * or hides it, while update keeps it turned to the camera.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/ui/Image.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <memory>

namespace game {

// The floating sign over an empty, unlocked prep tray; it always faces the main camera.
class QVPfPrepTrayEmptySignal : public QVObjectPoolItemBase {
public:
    static void describe(engine::FieldList<QVPfPrepTrayEmptySignal>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &QVPfPrepTrayEmptySignal::_pivot)
            .field("_icon", &QVPfPrepTrayEmptySignal::_icon);
    }

    void InitializeObjectPool() override {}
    // Tweens act on the pivot from outside this object, so they are stopped both on return to the
    // pool and on destruction.
    void CleanupObjectPool() override { _KillTween(); }
    void update() override;
    void onDestroy() override { _KillTween(); }

    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    void ShowSignal(bool withEffect);
    void HideSignal(bool withEffect);
    // The active state is the only record of visibility, so no separate flag can disagree with it.
    bool IsShowing() const { return gameObject().activeSelf(); }

private:
    void _KillTween();
    void _SetActive(bool active);

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Image> _icon;
};

} // namespace game
