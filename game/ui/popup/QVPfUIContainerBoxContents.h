/*
 * Declares a pooled display whose content is one item type and one count. Callers change it
 * through SetItemContents, and start and the pool cleanup go through the same redraw.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

namespace game {

// What an aimed stock box or gift box holds (pool 40117): the item's icon, name and quantity, or its volume
// for a drink syrup.
class QVPfUIContainerBoxContents : public QVObjectPoolItemBase, public IQVPfUIContainerBoxContents {
public:
    using QVType = QVInteractableType::QVType;

    // The type and count are not registered, since callers supply them at run time.
    static void describe(engine::FieldList<QVPfUIContainerBoxContents>& fields) {
        using T = QVPfUIContainerBoxContents;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_imgItem", &T::_imgItem)
            .field("_textItemName", &T::_textItemName)
            .field("_textItemCount", &T::_textItemCount);
    }

    void SetItemContents(QVType itemType, int itemCount) override;
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }
    void DestroySelf(float delay, float durationEffect) override {
        // Qualified with the base class, as a plain call would recurse into this override.
        QVObjectPoolItemBase::DestroySelf(delay, durationEffect);
    }

    void InitializeObjectPool() override {}
    // Clearing through the setter also redraws, so the next user of the pooled object does not see
    // the previous item.
    void CleanupObjectPool() override { SetItemContents(QVType::None, 0); }
    // Draws whatever is stored by then: the blank state by default, or contents set before start.
    void start() override { _UpdateUI(); }

private:
    void _UpdateUI();

    engine::Ref<engine::Image> _imgItem;
    engine::Ref<engine::Text> _textItemName;
    engine::Ref<engine::Text> _textItemCount;
    QVType _itemType = QVType::None;
    int _itemCount = 0;
};

} // namespace game
