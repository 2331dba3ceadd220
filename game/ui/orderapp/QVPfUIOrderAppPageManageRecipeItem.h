/*
 * Declares the card that shows one recipe licence, with its linked parts, its state and read-only
 * views of what is on screen. An owner sets OnButtonAcquireRecipe, gives the card a recipe with
 * SetItemType(), and after a change in ownership calls RefreshUI(). The state queries read the
 * scene objects that the last drawing switched, not the archive, so they are only as fresh as that
 * drawing.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/datatype/QVInteractableType.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>
#include <string>
#include <utility>

namespace game {

// One recipe-licence card: locked by store level, or its ingredients, price and whether it is owned.
class QVPfUIOrderAppPageManageRecipeItem : public engine::Component {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    static void describe(engine::FieldList<QVPfUIOrderAppPageManageRecipeItem>& fields) {
        using T = QVPfUIOrderAppPageManageRecipeItem;
        // _recipeType and _handClick are not listed, as they are set while the card runs.
        fields.field("_pivot", &T::_pivot)
            .field("_posCenter", &T::_posCenter)
            .field("_iconRecipe", &T::_iconRecipe)
            .field("_rootLocked", &T::_rootLocked)
            .field("_textUnlockCondition", &T::_textUnlockCondition)
            .field("_rootUnlocked", &T::_rootUnlocked)
            .field("_textRecipeName", &T::_textRecipeName)
            .field("_textIngredient", &T::_textIngredient)
            .field("_textIngredientExtended", &T::_textIngredientExtended)
            .field("_textRecipeAcquirePrice", &T::_textRecipeAcquirePrice)
            .field("_rootAcquired", &T::_rootAcquired)
            .field("_rootNotAcquired", &T::_rootNotAcquired)
            .field("_btnAcquire", &T::_btnAcquire)
            .field("_btnAcquireForFree", &T::_btnAcquireForFree)
            .field("_btnForLocked", &T::_btnForLocked)
            .field("_parentArrowTutorial", &T::_parentArrowTutorial);
    }

    // Called for both acquire buttons with the card itself; the checks on ownership and money are
    // left to the receiver.
    std::function<void(QVPfUIOrderAppPageManageRecipeItem*)> OnButtonAcquireRecipe;

    QVMenuType RecipeType() const { return _recipeType; }
    void SetItemType(QVMenuType type);
    void ShowItem(bool bShow);
    // Redraws only; the tutorial hand is not looked at again, unlike in SetItemType().
    void RefreshUI() { _UpdateUI(); }
    // Where the purchase effect is played; the card's own position serves when no centre is set.
    glm::vec3 GetCenterPosition() const {
        return _posCenter ? _posCenter->position() : transform().position();
    }
    bool ShowsLocked() const { return _rootLocked && _rootLocked->gameObject().activeSelf(); }
    bool ShowsAcquired() const { return _rootAcquired && _rootAcquired->gameObject().activeSelf(); }
    bool HasTutorialHand() const { return static_cast<bool>(_handClick); }
    QVPfUISimpleButton* ButtonAcquire() const { return _btnAcquire.get(); }
    QVPfUISimpleButton* ButtonAcquireForFree() const { return _btnAcquireForFree.get(); }
    const engine::Text* TextUnlockCondition() const { return _textUnlockCondition.get(); }
    const engine::Text* TextIngredientExtended() const { return _textIngredientExtended.get(); }

    // Cuts a text at commas or blanks into a first part of at most `splitCharacterCount` characters (the
    // first piece always goes in) and the rest; both trimmed.
    static std::pair<std::string, std::string> _SplitStrings(const std::string& input,
                                                             int splitCharacterCount);

    void awake() override;
    // Draws nothing until a recipe type is set, since _UpdateUI() returns on None.
    void start() override { _UpdateUI(); }
    void onDisable() override;

private:
    // Guards both awake() and _UpdateUI(), which use the parts without further checks.
    bool _HasRequiredParts() const;
    void _UpdateUI();
    void _TryToShowArrowTutorial();
    void _OnButtonAcquire(QVPfUISimpleButton* button);
    void _OnButtonForLocked(QVPfUISimpleButton* button);

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Transform> _posCenter;
    engine::Ref<engine::Image> _iconRecipe;
    engine::Ref<engine::Transform> _rootLocked;
    engine::Ref<engine::Text> _textUnlockCondition;
    engine::Ref<engine::Transform> _rootUnlocked;
    engine::Ref<engine::Text> _textRecipeName;
    engine::Ref<engine::Text> _textIngredient;
    engine::Ref<engine::Text> _textIngredientExtended;
    engine::Ref<engine::Text> _textRecipeAcquirePrice;
    engine::Ref<engine::Transform> _rootAcquired;
    engine::Ref<engine::Transform> _rootNotAcquired;
    engine::Ref<QVPfUISimpleButton> _btnAcquire;
    engine::Ref<QVPfUISimpleButton> _btnAcquireForFree;
    // Optional: without it, a press on a locked card gives no message.
    engine::Ref<QVPfUISimpleButton> _btnForLocked;
    // None means no recipe yet; the page refuses a purchase from such a card.
    QVMenuType _recipeType = QVMenuType::None;
    engine::Ref<engine::Transform> _parentArrowTutorial;
    // The hand shown on this card, if any; it is passed to RemoveHand() before a new one is
    // stored, on an acquire press and on disable.
    engine::Ref<engine::Component> _handClick;
};

} // namespace game
