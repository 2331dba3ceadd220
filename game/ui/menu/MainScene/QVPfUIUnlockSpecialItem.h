/*
 * Presents a newly unlocked item and holds the state of its claim. SetSpecialItemType fills in the
 * texts and icons and is not called by CoroutineShowUI, so the caller runs it first and then
 * starts the routine. The claim flag goes from false to true and is never set back, so one
 * instance serves one claim.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Assets.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/datatype/DescriptorElement.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/widgets/QVPfUIButtonShiningEffect.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <glm/vec3.hpp>
#include <memory>

namespace game {

// The one-time popup of a newly unlocked special item: claiming it flies a copy of its icon to the play
// button. Made from its template outside the pool and never returned to it.
class QVPfUIUnlockSpecialItem : public QVObjectPoolItemBase {
public:
    static void describe(engine::FieldList<QVPfUIUnlockSpecialItem>& fields) {
        using T = QVPfUIUnlockSpecialItem;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_windowFrame", &T::_windowFrame)
            .field("_imageBackground", &T::_imageBackground)
            .field("_textSpecialItemName", &T::_textSpecialItemName)
            .field("_textSpecialItemDescription", &T::_textSpecialItemDescription)
            .field("_iconSpecialItem", &T::_iconSpecialItem)
            .field("_iconShiningEffect", &T::_iconShiningEffect)
            .field("_textSpecialItemCount", &T::_textSpecialItemCount)
            .field("_specialItemIconFrame", &T::_specialItemIconFrame)
            .field("_btnClaim", &T::_btnClaim);
    }

    void awake() override;
    // Also removes an icon copy still in flight when the popup is destroyed early.
    void onDestroy() override { _KillTweener(); }
    // The pool hooks do nothing, so neither the claim flag nor the item type is reset for another
    // use.
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void DestroySelf(float delay, float durationEffect) override;

    void SetSpecialItemType(DescriptorElement::QVSpecialItemType type);
    DescriptorElement::QVSpecialItemType SpecialItemType() const { return _specialItemType; }
    // The position serves twice: as the end of the icon's flight and as the place of the closing
    // burst.
    engine::Routine CoroutineShowUI(glm::vec3 posPlayButtonInUI);
    void _OnButtonClaim(QVPfUISimpleButton* button);
    // Turns true at the click, while the routine still has the flight and burst to play, so it
    // does not mean that the animation is over.
    bool ClaimButtonClicked() const { return _claimButtonClicked; }

private:
    void _KillTweener();

    engine::Ref<engine::RectTransform> _windowFrame;
    engine::Ref<engine::Image> _imageBackground;
    engine::Ref<engine::Text> _textSpecialItemName;
    engine::Ref<engine::Text> _textSpecialItemDescription;
    engine::Ref<engine::Image> _iconSpecialItem;
    engine::Ref<QVPfUIButtonShiningEffect> _iconShiningEffect;
    engine::Ref<engine::Text> _textSpecialItemCount;
    // Template of the flying icon; when null, the routine goes straight to the sound and burst.
    std::shared_ptr<const engine::Template> _specialItemIconFrame;
    engine::Ref<QVPfUISimpleButton> _btnClaim;
    // Stays None until SetSpecialItemType receives a real type.
    DescriptorElement::QVSpecialItemType _specialItemType = DescriptorElement::QVSpecialItemType::None;
    bool _claimButtonClicked = false;
    // The flying copy; empty except between the claim and the end of the flight.
    engine::Ref<engine::GameObject> _iconFrame;
};

} // namespace game
