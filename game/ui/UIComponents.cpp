/*
 * Registers the game's UI component classes with an engine::ComponentRegistry, pairing each class
 * with a string spelled like its name. Control runs straight down with no condition or early
 * return, so one call covers the whole list: first the classes named here, then five area
 * functions that get the same registry and add their own. No state is kept between calls; the
 * results live in the caller's registry. For a new widget to be reached by this call, its header
 * must be included and an add line must stand here or in one of the area functions.
 */
#include "game/ui/UIComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/ui/checkout/CheckoutComponents.h"
#include "game/ui/dialog/QVPfUIAskYesNo.h"
#include "game/ui/dialog/QVPfUICafeLevelUpgraded.h"
#include "game/ui/dialog/QVPfUIDailyReport.h"
#include "game/ui/dialog/QVPfUIDailyReportReviewItem.h"
#include "game/ui/dialog/QVPfUIGuideNotEnoughEnergy.h"
#include "game/ui/dialog/QVPfUILevelUpUnlockItem.h"
#include "game/ui/dialog/QVPfUIQueryCloseCafe.h"
#include "game/ui/dialog/QVPfUIQueryCollectTipBox.h"
#include "game/ui/dialog/QVPfUIQueryExitFacility.h"
#include "game/ui/dialog/QVPfUIQueryHireStaff.h"
#include "game/ui/dialog/QVPfUIQueryRecipePrice.h"
#include "game/ui/dialog/QVPfUIQueryStaffWorkstation.h"
#include "game/ui/dialog/QVPfUIQueryUnlockNewCounter.h"
#include "game/ui/dialog/QVPfUISetting.h"
#include "game/ui/dialog/QVPfUIWorkingStationForStaff.h"
#include "game/ui/gradient/QVTextureGradientMakerBaseByGradient.h"
#include "game/ui/gradient/QVTextureGradientMakerMesh.h"
#include "game/ui/gradient/QVTextureGradientMakerUIImage.h"
#include "game/ui/hud/HudComponents.h"
#include "game/ui/layout/QVUILayoutFit.h"
#include "game/ui/layout/QVUILayoutGrid.h"
#include "game/ui/layout/QVUILayoutVertical.h"
#include "game/ui/layout/QVUtilLayoutHelper.h"
#include "game/ui/machinepanel/QVPfUIFillTrayByRV.h"
#include "game/ui/machinepanel/QVPfUIMenuInMachine.h"
#include "game/ui/orderapp/OrderAppComponents.h"
#include "game/ui/popup/PopupComponents.h"
#include "game/ui/sceneeffect/QVPfUISceneFadeInOut.h"
#include "game/ui/servetable/ServeTableComponents.h"
#include "game/ui/tabmenu/QVPfUIMyGameTabMenuHandler.h"
#include "game/ui/tabmenu/QVPfUITabMenuControl.h"
#include "game/ui/tabmenu/QVPfUITabMenuItem.h"
#include "game/ui/targetindicator/QVPfUITargetIndicator.h"
#include "game/ui/tutorial/PfUITutorialMoveJoystick.h"
#include "game/ui/tutorial/QVPfTargetIndicator.h"
#include "game/ui/tutorial/QVPfUIHandClick.h"
#include "game/ui/tutorial/QVPfUIInitialIntroductionScreen.h"
#include "game/ui/tutorial/QVPfUIInitialIntroductionTaskScreen.h"
#include "game/ui/tutorial/QVPfUITutorialArrowIndicator.h"
#include "game/ui/tutorial/QVPfUITutorialCheckoutChatDialog.h"
#include "game/ui/tutorial/QVPfUITutorialDescription.h"
#include "game/ui/tutorial/QVPfUITutorialDialogBase.h"
#include "game/ui/tutorial/QVPfUITutorialDirectionToTarget.h"
#include "game/ui/tutorial/QVPfUITutorialDrag.h"
#include "game/ui/tutorial/QVPfUITutorialDragAndDrop.h"
#include "game/ui/tutorial/QVPfUITutorialMenuButton.h"
#include "game/ui/tutorial/QVPfUITutorialMoveHandMultiplePoint.h"
#include "game/ui/tutorial/QVPfUITutorialReverseMask.h"
#include "game/ui/tutorial/QVPfUITutorialTap.h"
#include "game/ui/util/QVEventSystemSingleton.h"
#include "game/ui/util/QVUISpriteAnimation.h"
#include "game/ui/util/QVUtilObjectOnOff.h"
#include "game/ui/widgets/QVContinuousButton.h"
#include "game/ui/widgets/QVEffectRawImage.h"
#include "game/ui/widgets/QVFXBase.h"
#include "game/ui/widgets/QVFXScaleUpDown.h"
#include "game/ui/widgets/QVPfUIADLoadChecker.h"
#include "game/ui/widgets/QVPfUIBadge.h"
#include "game/ui/widgets/QVPfUIButtonShiningEffect.h"
#include "game/ui/widgets/QVPfUIButtonSpeedUp.h"
#include "game/ui/widgets/QVPfUIConfirmDialogBox.h"
#include "game/ui/widgets/QVPfUIMoney.h"
#include "game/ui/widgets/QVPfUIPendingCircle.h"
#include "game/ui/widgets/QVPfUIProgressBar.h"
#include "game/ui/widgets/QVPfUIProgressBarEx.h"
#include "game/ui/widgets/QVPfUIProgressBarExSlider.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"
#include "game/ui/widgets/QVPfUISimpleContinuousButton.h"
#include "game/ui/widgets/QVPfUIStarProgress.h"
#include "game/ui/widgets/QVTextEffectShowUp.h"
#include "game/ui/widgets/QVUIImageEffectTiling.h"
#include "game/ui/widgets/QVUISimpleToggle.h"
#include "game/ui/widgets/QVUISimpleTrippleToggle.h"

namespace game {

// The registry is borrowed by reference for the length of the call and stays with the caller.
// Forward declaration is enough in the header, but the template calls below need the full registry
// class, hence the ComponentRegistry.h include.
void registerUIComponents(engine::ComponentRegistry& registry) {
    // Click effects and effect components.
    registry.add<QVFXBase>("QVFXBase");
    // The compiler checks the class between the angle brackets but not the string beside it. A
    // misspelt string still builds and registers the class under the wrong name.
    registry.add<QVFXScaleUpDown>("QVFXScaleUpDown");
    registry.add<QVPfUIButtonShiningEffect>("QVPfUIButtonShiningEffect");
    registry.add<QVEffectRawImage>("QVEffectRawImage");
    registry.add<QVUIImageEffectTiling>("QVUIImageEffectTiling");
    registry.add<QVTextEffectShowUp>("QVTextEffectShowUp");
    // Buttons, dialog, counters and bars.
    registry.add<QVPfUIBadge>("QVPfUIBadge");
    registry.add<QVContinuousButton>("QVContinuousButton");
    // The card keypad's confirm and reset buttons are references to this class.
    registry.add<QVPfUISimpleButton>("QVPfUISimpleButton");
    registry.add<QVPfUISimpleContinuousButton>("QVPfUISimpleContinuousButton");
    registry.add<QVPfUIConfirmDialogBox>("QVPfUIConfirmDialogBox");
    registry.add<QVPfUIMoney>("QVPfUIMoney");
    // Three registered names begin with QVPfUIProgressBar, each for a class of its own. A search
    // and replace on the shortest name would also change the other two.
    registry.add<QVPfUIProgressBarEx>("QVPfUIProgressBarEx");
    registry.add<QVPfUIProgressBarExSlider>("QVPfUIProgressBarExSlider");
    registry.add<QVPfUIProgressBar>("QVPfUIProgressBar");
    registry.add<QVPfUIStarProgress>("QVPfUIStarProgress");
    // Toggles and markers.
    registry.add<QVUISimpleToggle>("QVUISimpleToggle");
    // The double p in Tripple is part of the class and header names as well as the string.
    // Changing the spelling in just one of these places breaks the match between them.
    registry.add<QVUISimpleTrippleToggle>("QVUISimpleTrippleToggle");
    registry.add<QVPfUIButtonSpeedUp>("QVPfUIButtonSpeedUp");
    registry.add<QVPfUIPendingCircle>("QVPfUIPendingCircle");
    registry.add<QVPfUIADLoadChecker>("QVPfUIADLoadChecker");
    // Tab bar.
    registry.add<QVPfUITabMenuItem>("QVPfUITabMenuItem");
    registry.add<QVPfUITabMenuControl>("QVPfUITabMenuControl");
    registry.add<QVPfUIMyGameTabMenuHandler>("QVPfUIMyGameTabMenuHandler");
    // Layouts.
    registry.add<QVUILayoutFit>("QVUILayoutFit");
    registry.add<QVUILayoutGrid>("QVUILayoutGrid");
    registry.add<QVUILayoutVertical>("QVUILayoutVertical");
    // Grouped with the layouts because its header lives in the layout folder, although its name
    // starts like the QVUtilObjectOnOff utility further down.
    registry.add<QVUtilLayoutHelper>("QVUtilLayoutHelper");
    // Indicator, fade, gradients and utilities.
    registry.add<QVPfUITargetIndicator>("QVPfUITargetIndicator");
    registry.add<QVPfUISceneFadeInOut>("QVPfUISceneFadeInOut");
    registry.add<QVTextureGradientMakerUIImage>("QVTextureGradientMakerUIImage");
    registry.add<QVTextureGradientMakerMesh>("QVTextureGradientMakerMesh");
    registry.add<QVTextureGradientMakerBaseByGradient>("QVTextureGradientMakerBaseByGradient");
    // Registered by type like its neighbours; no instance is passed in, whatever the name
    // suggests.
    registry.add<QVEventSystemSingleton>("QVEventSystemSingleton");
    registry.add<QVUtilObjectOnOff>("QVUtilObjectOnOff");
    registry.add<QVUISpriteAnimation>("QVUISpriteAnimation");
    // Tutorial hands, overlays and introduction screens.
    registry.add<QVPfUITutorialTap>("QVPfUITutorialTap");
    registry.add<QVPfUITutorialDrag>("QVPfUITutorialDrag");
    registry.add<QVPfUITutorialMoveHandMultiplePoint>("QVPfUITutorialMoveHandMultiplePoint");
    // The one class in this list whose name lacks the leading QV. The string follows the class, so
    // it must not be given the prefix for the sake of uniformity.
    registry.add<PfUITutorialMoveJoystick>("PfUITutorialMoveJoystick");
    registry.add<QVPfUITutorialDragAndDrop>("QVPfUITutorialDragAndDrop");
    // Differs from QVPfUITargetIndicator above only by the missing UI. They are two classes from
    // two headers, and swapping their strings would still compile.
    registry.add<QVPfTargetIndicator>("QVPfTargetIndicator");
    // The card keypad pops this hand from the object pool when its tutorial starts and points it
    // at the next key.
    registry.add<QVPfUIHandClick>("QVPfUIHandClick");
    registry.add<QVPfUITutorialCheckoutChatDialog>("QVPfUITutorialCheckoutChatDialog");
    registry.add<QVPfUITutorialDirectionToTarget>("QVPfUITutorialDirectionToTarget");
    registry.add<QVPfUITutorialMenuButton>("QVPfUITutorialMenuButton");
    // This class and the Move one below have no include of their own name above; their
    // declarations arrive through another included header. Before dropping an include that seems
    // unneeded, check which classes it really declares.
    registry.add<QVPfUITutorialInputControlRotate>("QVPfUITutorialInputControlRotate");
    registry.add<QVPfUITutorialInputControlMove>("QVPfUITutorialInputControlMove");
    registry.add<QVPfUIInitialIntroductionScreen>("QVPfUIInitialIntroductionScreen");
    registry.add<QVPfUIInitialIntroductionTaskScreen>("QVPfUIInitialIntroductionTaskScreen");
    registry.add<QVPfUITutorialReverseMask>("QVPfUITutorialReverseMask");
    // Besides the class, one of its member functions is registered by name. Taking its address
    // from this free function requires _OnButtonClicked to be accessible here, so making it
    // private would stop the build. The string has to be kept in step by hand if the method is
    // renamed.
    registry.addMethod<QVPfUITutorialReverseMask>("_OnButtonClicked",
                                                  &QVPfUITutorialReverseMask::_OnButtonClicked);
    registry.add<QVPfUITutorialArrowIndicator>("QVPfUITutorialArrowIndicator");
    registry.add<QVPfUITutorialDescription>("QVPfUITutorialDescription");
    // Also declared in a header that carries another name.
    registry.add<QVPfUITutorialHowTo>("QVPfUITutorialHowTo");
    // Machine side panels.
    registry.add<QVPfUIFillTrayByRV>("QVPfUIFillTrayByRV");
    registry.add<QVPfUIMenuInMachine>("QVPfUIMenuInMachine");
    // Dialogs.
    registry.add<QVPfUISetting>("QVPfUISetting");
    registry.add<QVPfUIAskYesNo>("QVPfUIAskYesNo");
    registry.add<QVPfUIGuideNotEnoughEnergy>("QVPfUIGuideNotEnoughEnergy");
    registry.add<QVPfUIQueryCollectTipBox>("QVPfUIQueryCollectTipBox");
    registry.add<QVPfUIQueryUnlockNewCounter>("QVPfUIQueryUnlockNewCounter");
    registry.add<QVPfUIQueryHireStaff>("QVPfUIQueryHireStaff");
    registry.add<QVPfUIQueryRecipePrice>("QVPfUIQueryRecipePrice");
    registry.add<QVPfUIQueryStaffWorkstation>("QVPfUIQueryStaffWorkstation");
    // The item class has its own entry next to QVPfUIQueryStaffWorkstation, though the include
    // list names just the latter.
    registry.add<QVPfUIQueryStaffWorkstationItem>("QVPfUIQueryStaffWorkstationItem");
    registry.add<QVPfUIWorkingStationForStaff>("QVPfUIWorkingStationForStaff");
    registry.add<QVPfUIQueryCloseCafe>("QVPfUIQueryCloseCafe");
    registry.add<QVPfUIQueryExitFacility>("QVPfUIQueryExitFacility");
    registry.add<QVPfUIDailyReport>("QVPfUIDailyReport");
    registry.add<QVPfUIDailyReportReviewItem>("QVPfUIDailyReportReviewItem");
    // A second review item class with a separate entry; no include above bears its name, so it too
    // relies on another header.
    registry.add<QVPfUIDailyReportReviewItemFinalRating>("QVPfUIDailyReportReviewItemFinalRating");
    registry.add<QVPfUICafeLevelUpgraded>("QVPfUICafeLevelUpgraded");
    registry.add<QVPfUILevelUpUnlockItem>("QVPfUILevelUpUnlockItem");
    // From here on each area adds its own classes to the same registry, which keeps their headers
    // out of this list. An area function left out here would leave its whole group unregistered by
    // this call.
    registerOrderAppComponents(registry);
    registerHudComponents(registry);
    // Adds the card and cash checkout screens, their item classes and the cash laid on the
    // counter.
    registerCheckoutComponents(registry);
    registerServeTableComponents(registry);
    registerPopupComponents(registry);
}

} // namespace game
