#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

namespace game {

// What is left in the box the player carries (pool 40116): the item's icon and one line, its name and
// count (or volume), or a no-item text once the box is empty.
class QVPfUIContainerBoxItemCount : public QVObjectPoolItemBase, public IQVPfUIContainerBoxItemCount {
public:
    using QVType = QVInteractableType::QVType;

    static void describe(engine::FieldList<QVPfUIContainerBoxItemCount>& fields) {
        using T = QVPfUIContainerBoxItemCount;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_imgIcon", &T::_imgIcon)
            .field("_textContents", &T::_textContents);
    }

    void SetContentCount(QVType type, int count) override;
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }
    void DestroySelf(float delay, float durationEffect) override {
        QVObjectPoolItemBase::DestroySelf(delay, durationEffect);
    }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { SetContentCount(QVType::None, 0); }
    void start() override { _UpdateUI(); }

private:
    void _UpdateUI();

    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<engine::Text> _textContents;
    QVType _itemType = QVType::None;
    int _itemCount = 0;
};

} // namespace game
