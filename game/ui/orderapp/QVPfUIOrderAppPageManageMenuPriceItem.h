/*
 * Declares an editor that holds a working price apart from the price last loaded or confirmed. Its
 * owner sets the confirm callback, loads a recipe with SetItemType and, when the callback arrives,
 * reads CurrentPrice and CurrentEnergyPrice. After storing them the owner calls RefreshUI and
 * ResetForConfirmButton. The price range is filled in during a redraw, so its getters return 0
 * until one has succeeded.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/datatype/QVInteractableType.h"
#include "game/ui/tutorial/QVTutorialBase.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"
#include "game/ui/widgets/QVPfUISimpleContinuousButton.h"

#include <functional>

namespace game {

// The price editor of one recipe: its cost, market and price range, the price chosen on a slider or with
// plus and minus, the profit, and the energy that confirming the price costs. The energy already paid
// for a recipe counts against later raises.
class QVPfUIOrderAppPageManageMenuPriceItem : public engine::Component {
public:
    using QVMenuType = QVInteractableType::QVMenuType;
    // Prices closer than this count as unchanged.
    static constexpr float PriceEpsilon = 0.0001f;

    // Prices, recipe and running hints are not registered; they are filled in at run time.
    static void describe(engine::FieldList<QVPfUIOrderAppPageManageMenuPriceItem>& fields) {
        using T = QVPfUIOrderAppPageManageMenuPriceItem;
        fields.field("_pivot", &T::_pivot)
            .field("_posCenter", &T::_posCenter)
            .field("_iconMenu", &T::_iconMenu)
            .field("_textMenuName", &T::_textMenuName)
            .field("_textCurrentPrice", &T::_textCurrentPrice)
            .field("_textCost", &T::_textCost)
            .field("_textMarketPrice", &T::_textMarketPrice)
            .field("_textProfit", &T::_textProfit)
            .field("_textMinPrice", &T::_textMinPrice)
            .field("_textMaxPrice", &T::_textMaxPrice)
            .field("_textEnergyPrice", &T::_textEnergyPrice)
            .field("_sliderPrice", &T::_sliderPrice)
            .field("_btnConfirm", &T::_btnConfirm)
            .field("_btnMinus", &T::_btnMinus)
            .field("_btnPlus", &T::_btnPlus)
            .field("_tutorialDragFrom", &T::_tutorialDragFrom)
            .field("_tutorialDragTo", &T::_tutorialDragTo);
    }

    // Set by the row or by the dialog the card is embedded in.
    std::function<void(QVPfUIOrderAppPageManageMenuPriceItem*)> OnButtonConfirmMenuPrice;

    // This may be a price that has not been confirmed yet.
    float CurrentPrice() const { return _currentPrice; }
    // The energy still due for the working price, after what was already paid has been taken off.
    int CurrentEnergyPrice() const { return _currentEnergyPrice; }
    QVMenuType RecipeType() const { return _recipeType; }
    float MinPrice() const { return _minPrice; }
    float MaxPrice() const { return _maxPrice; }
    float MarketPrice() const { return _marketPrice; }

    // Loads the recipe's stored price; an unconfirmed change is dropped.
    void SetItemType(QVMenuType menu);
    // Redraws for the working price, which it keeps together with the baseline; use SetItemType to
    // go back to the stored price.
    void RefreshUI();
    void ResetForConfirmButton();
    void ShowItem(bool bShow);
    glm::vec3 GetCenterPosition() const;

    engine::Slider* SliderPrice() const { return _sliderPrice.get(); }
    QVPfUISimpleButton* ButtonConfirm() const { return _btnConfirm.get(); }
    QVPfUISimpleContinuousButton* ButtonMinus() const { return _btnMinus.get(); }
    QVPfUISimpleContinuousButton* ButtonPlus() const { return _btnPlus.get(); }
    // Null while no such hint is running.
    QVTutorialBase* TutorialDrag() const { return _tutorialDrag.get(); }
    QVTutorialBase* TutorialTap() const { return _tutorialTap.get(); }

    void _OnSliderValueChanged(float v);
    // Asks for one cent more; the range limits apply in _StepPrice.
    void _OnButtonPlus() { _StepPrice(0.01f); }
    void _OnButtonMinus() { _StepPrice(-0.01f); }
    void _OnButtonConfirm();

    void awake() override;
    void start() override { _UpdateUI(); }
    // The hints come from the object pool rather than from the card's registered parts, so they
    // are removed explicitly.
    void onDisable() override { _RemoveHints(); }

private:
    bool _HasRequiredParts() const;
    void _UpdateUI();
    void _UpdateUIByCurrentPrice();
    void _UpdateUIConfirmButton();
    void _StepPrice(float delta);
    float _SliderPositionOf(float price) const;
    void _TryToShowTutorialDragSlider();
    void _TryToShowTutorialTapConfirm();
    bool _IsPriceTaskFor(bool inAppOnly) const;
    void _RemoveHints();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Transform> _posCenter;
    engine::Ref<engine::Image> _iconMenu;
    engine::Ref<engine::Text> _textMenuName;
    engine::Ref<engine::Text> _textCurrentPrice;
    engine::Ref<engine::Text> _textCost;
    engine::Ref<engine::Text> _textMarketPrice;
    engine::Ref<engine::Text> _textProfit;
    engine::Ref<engine::Text> _textMinPrice;
    engine::Ref<engine::Text> _textMaxPrice;
    engine::Ref<engine::Text> _textEnergyPrice;
    engine::Ref<engine::Slider> _sliderPrice;
    engine::Ref<QVPfUISimpleButton> _btnConfirm;
    engine::Ref<QVPfUISimpleContinuousButton> _btnMinus;
    engine::Ref<QVPfUISimpleContinuousButton> _btnPlus;
    // Both anchors must be set for the drag hint to appear. Without it the tap hint does not
    // appear either.
    engine::Ref<engine::Transform> _tutorialDragFrom;
    engine::Ref<engine::Transform> _tutorialDragTo;
    // Follows the slider and is rounded to money there, but holds the stored value unchanged right
    // after loading.
    float _currentPrice = 0.0f;
    float _totalCost = 0.0f;
    float _marketPrice = 0.0f;
    // Both limits are 0 before the first complete redraw; _SliderPositionOf then returns 0 for any
    // price.
    float _minPrice = 0.0f;
    float _maxPrice = 0.0f;
    int _currentEnergyPrice = 0;
    // None stops _UpdateUI, so a card without a recipe is not drawn.
    QVMenuType _recipeType = QVMenuType::None;
    // The baseline that the confirm button compares with: set on loading and moved by
    // ResetForConfirmButton.
    float _previousPrice = 0.0f;
    engine::Ref<QVTutorialBase> _tutorialDrag;
    engine::Ref<QVTutorialBase> _tutorialTap;
    // Tells whether the drag hint was started for the recipe loaded last; SetItemType clears it.
    bool _dragTutorialInvoked = false;
};

} // namespace game
