/*
 * Declares a pooled manual panel that hands its exit click to its owner and stops its own
 * animation when it is cleaned up or destroyed. The owner sets OnButtonExit, picks the item type
 * and then shows the panel.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/datatype/DescriptorElement.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>

namespace game {

// The manual of a special item: icon, name and one-line help, and an exit button reported to the owner.
class QVPfUISpecialItemManual : public QVObjectPoolItemBase {
public:
    static void describe(engine::FieldList<QVPfUISpecialItemManual>& fields) {
        using T = QVPfUISpecialItemManual;
        // The base class's fields are added first, so the pool item's own data is described along
        // with the panel's.
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_btnExit", &T::_btnExit)
            .field("_iconSpecialItem", &T::_iconSpecialItem)
            .field("_textSpecialItemName", &T::_textSpecialItemName)
            .field("_textSpecialItemDescription", &T::_textSpecialItemDescription);
    }

    // May be left empty, in which case a click on exit does nothing. Cleanup does not clear it, so
    // a reused panel keeps the old handler until the owner assigns a new one.
    std::function<void()> OnButtonExit;

    void awake() override;
    // Stops the scale tween before the transform it works on goes away.
    void onDestroy() override { _KillTweens(); }
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    // Destroys the object without waiting: both timing arguments are ignored. DestroyManual is the
    // route that goes back to the pool.
    void DestroySelf(float /*delay*/, float /*durationEffect*/) override { engine().destroy(&gameObject()); }

    void SetManualType(DescriptorElement::QVSpecialItemType itemType);
    void ShowManual();
    void DestroyManual();
    // Stops the tween and the routines, so nothing started in one use goes on into the next.
    void Cleanup() {
        _KillTweens();
        stopAllRoutines();
    }
    void _OnButtonExit(QVPfUISimpleButton* /*btn*/) {
        if (OnButtonExit) OnButtonExit();
    }

private:
    void _KillTweens();

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<QVPfUISimpleButton> _btnExit;
    engine::Ref<engine::Image> _iconSpecialItem;
    engine::Ref<engine::Text> _textSpecialItemName;
    engine::Ref<engine::Text> _textSpecialItemDescription;
};

} // namespace game
