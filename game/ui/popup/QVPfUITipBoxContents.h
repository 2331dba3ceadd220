/*
 * Declares a pooled price display whose one piece of state is the tip amount, redrawn on start and
 * on every ShowDialog.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Text.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

namespace game {

// The money in an aimed tip box (pool 40118).
class QVPfUITipBoxContents : public QVObjectPoolItemBase, public IQVPfUITipBoxContents {
public:
    static void describe(engine::FieldList<QVPfUITipBoxContents>& fields) {
        fields.inherit<QVObjectPoolItemBase>().field("_textTipAmount", &QVPfUITipBoxContents::_textTipAmount);
    }

    void ShowDialog(float currentTip) override;
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }
    void DestroySelf(float delay, float durationEffect) override {
        // The base qualifier prevents this override from calling itself.
        QVObjectPoolItemBase::DestroySelf(delay, durationEffect);
    }
    float CurrentTipAmount() const { return _currentTipAmount; }

    void InitializeObjectPool() override {}
    // Resets through ShowDialog so that both the stored amount and the text drop the last box's
    // tip.
    void CleanupObjectPool() override { ShowDialog(0.0f); }
    // Draws the stored amount, which is 0 unless ShowDialog came first.
    void start() override { _UpdateUI(); }

private:
    void _UpdateUI();

    engine::Ref<engine::Text> _textTipAmount;
    float _currentTipAmount = 0.0f;
};

} // namespace game
