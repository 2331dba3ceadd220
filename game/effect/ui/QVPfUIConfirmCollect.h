#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <functional>
#include <string>

namespace game {

// A small pooled dialog that tells the player what was just collected, with one Collect button that runs
// the owner's callback and closes the dialog.
class QVPfUIConfirmCollect : public QVObjectPoolItemBase {
public:
    static void describe(engine::FieldList<QVPfUIConfirmCollect>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &QVPfUIConfirmCollect::_pivot)
            .field("_textTitle", &QVPfUIConfirmCollect::_textTitle)
            .field("_textDescription", &QVPfUIConfirmCollect::_textDescription)
            .field("_rootCoinIcon", &QVPfUIConfirmCollect::_rootCoinIcon)
            .field("_rootGoldIcon", &QVPfUIConfirmCollect::_rootGoldIcon);
    }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { _Cleanup(); }
    void DestroySelf(float, float) override { QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f); }

    void SetTitle(const std::string& str);
    void SetDescription(const std::string& str);
    void SetCollectItemCoin();
    void SetCollectItemGold();
    // Without a callback the dialog goes straight back to the pool and shows nothing.
    void ShowUI(std::function<void()> onExit);
    // The Collect button's click: the stored callback, then back to the pool.
    void _OnButtonClickCollect();

private:
    void _ShowUI(bool bShow);
    void _Cleanup();

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::Text> _textTitle;
    engine::Ref<engine::Text> _textDescription;
    engine::Ref<engine::GameObject> _rootCoinIcon;
    engine::Ref<engine::GameObject> _rootGoldIcon;
    std::function<void()> _OnExit;
};

} // namespace game
