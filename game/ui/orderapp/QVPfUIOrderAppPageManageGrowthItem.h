/*
 * Declares a card that can be given a new section level at any time. Its scene parts are
 * registered by name in describe, while the level and the tutorial hand are runtime state. The
 * owner sets the purchase callback and passes a level to SetItemType; RefreshUI later redraws the
 * same level. The Shows methods read the active flags of the scene objects, so they report what
 * the last redraw left there.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>
#include <vector>

namespace game {

// One store section's card: locked by store level or the previous section, buyable, or owned. A section that
// adds a counter shows it.
class QVPfUIOrderAppPageManageGrowthItem : public engine::Component {
public:
    // _sectionLevel and _handClick are not registered, as they are set while the page runs.
    static void describe(engine::FieldList<QVPfUIOrderAppPageManageGrowthItem>& fields) {
        using T = QVPfUIOrderAppPageManageGrowthItem;
        fields.field("_pivot", &T::_pivot)
            .field("_posCenter", &T::_posCenter)
            .field("_rootNormalSection", &T::_rootNormalSection)
            .field("_rootSpecialSection", &T::_rootSpecialSection)
            .field("_rootSpecialEffect", &T::_rootSpecialEffect)
            .field("_textSpecialEffect", &T::_textSpecialEffect)
            .field("_imageNewServiceIcon", &T::_imageNewServiceIcon)
            .field("_textSectionNames", &T::_textSectionNames)
            .field("_textUnlockConditions", &T::_textUnlockConditions)
            .field("_textUnlockPrice", &T::_textUnlockPrice)
            .field("_rootLocked", &T::_rootLocked)
            .field("_rootOwned", &T::_rootOwned)
            .field("_rootNotOwned", &T::_rootNotOwned)
            .field("_btnBuy", &T::_btnBuy)
            .field("_btnForLocked", &T::_btnForLocked)
            .field("_parentArrowTutorial", &T::_parentArrowTutorial);
    }

    // While this is empty, a tap on the buy button only removes the tutorial hand.
    std::function<void(QVPfUIOrderAppPageManageGrowthItem*)> OnButtonPurchaseSection;

    int SectionLevel() const { return _sectionLevel; }
    void SetItemType(int level);
    // Unlike SetItemType, this leaves the tutorial hand as it is.
    void RefreshUI() { _UpdateUI(); }
    // Switches the pivot only; the level and the tutorial hand stay unchanged.
    void ShowItem(bool bShow) {
        if (_pivot) _pivot->gameObject().setActive(bShow);
    }
    // Falls back to the card's own position when no centre point is set.
    glm::vec3 GetCenterPosition() const {
        return _posCenter ? _posCenter->position() : transform().position();
    }

    bool ShowsLocked() const { return _Shown(_rootLocked); }
    bool ShowsOwned() const { return _Shown(_rootOwned); }
    bool ShowsNotOwned() const { return _Shown(_rootNotOwned); }
    bool ShowsSpecialSection() const { return _Shown(_rootSpecialSection); }
    bool ShowsSpecialEffect() const { return _Shown(_rootSpecialEffect); }
    bool HasTutorialHand() const { return static_cast<bool>(_handClick); }
    // The first label can stand for the whole list because _UpdateUI writes the same text to each
    // of them.
    const engine::Text* TextUnlockCondition() const {
        return _textUnlockConditions.empty() ? nullptr : _textUnlockConditions.front().get();
    }
    QVPfUISimpleButton* ButtonBuy() const { return _btnBuy.get(); }
    QVPfUISimpleButton* ButtonForLocked() const { return _btnForLocked.get(); }

    void awake() override;
    // Does nothing visible unless SetItemType has already stored a level above 0.
    void start() override { _UpdateUI(); }
    void onDisable() override;

private:
    // A missing root counts as not shown.
    static bool _Shown(const engine::Ref<engine::Transform>& root) {
        return root && root->gameObject().activeSelf();
    }
    bool _HasRequiredParts() const;
    void _UpdateUI();
    void _TryToShowArrowTutorial();
    void _OnButtonForLocked();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Transform> _posCenter;
    engine::Ref<engine::Transform> _rootNormalSection;
    engine::Ref<engine::Transform> _rootSpecialSection;
    engine::Ref<engine::Transform> _rootSpecialEffect;
    engine::Ref<engine::Text> _textSpecialEffect;
    engine::Ref<engine::Image> _imageNewServiceIcon;
    std::vector<engine::Ref<engine::Text>> _textSectionNames;
    std::vector<engine::Ref<engine::Text>> _textUnlockConditions;
    engine::Ref<engine::Text> _textUnlockPrice;
    engine::Ref<engine::Transform> _rootLocked;
    engine::Ref<engine::Transform> _rootOwned;
    engine::Ref<engine::Transform> _rootNotOwned;
    engine::Ref<QVPfUISimpleButton> _btnBuy;
    engine::Ref<QVPfUISimpleButton> _btnForLocked;
    // 0 means that no section has been assigned; real sections start at 1.
    int _sectionLevel = 0;
    engine::Ref<engine::Transform> _parentArrowTutorial;
    // Holds the hand returned by ShowHand. It is released through RemoveHand on a buy tap, on
    // disable and before each new tutorial check.
    engine::Ref<engine::Component> _handClick;
};

} // namespace game
