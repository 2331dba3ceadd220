/*
 * Finds the player's text for a key or a game value, and keeps the index of the current language
 * together with the list of languages. A caller hands one of the key constants to
 * GetLocalizedString, or an enumeration value to one of the typed methods, and receives the text
 * as a string of its own. The tables behind the lookups are reached through _Tables. Because the
 * returned texts are copies, anything already on screen keeps its old language after ChangeLocale
 * or LoopLocale until its text is fetched again. The maps from value to key are static and stand
 * apart from the lookup itself.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/locale/LocalizationTables.h"
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/datatype/QVTaskType.h"
#include "game/managers/services/UIEffectServices.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Turns text keys and game enumerations into the player's language. The singleton is created on first
// use on an object of its own that survives scene loads. An untranslated key shows as the key itself,
// except for action-button captions, which then show nothing.
class QVLocaleHandler : public engine::Component {
public:
    using QVType = QVInteractableType::QVType;
    using QVMenuType = QVInteractableType::QVMenuType;
    using QVMenuKind = QVInteractableType::QVMenuKind;
    using QVInteractionType = QVInteractableType::QVInteractionType;

    static constexpr const char* ObjectName = "[QVLocaleObject]";
    static constexpr int TalkNoAvailableCounterCount = 10;

    // Key-name constants: each is exactly its own name.
    static constexpr const char* TitleConfirm = "TitleConfirm";
    // The characters in quotes are what the lookup receives; the constant's own name only serves
    // the compiler. Changing a text here without its table entry leaves the key untranslated, and
    // the player then reads the letters TextNotEnoughMoney instead of a sentence.
    static constexpr const char* TextNotEnoughMoney = "TextNotEnoughMoney";
    static constexpr const char* TextNotEnoughCoin = "TextNotEnoughCoin";
    static constexpr const char* TextNotEnoughEnergy = "TextNotEnoughEnergy";
    static constexpr const char* TextNotEnoughGold = "TextNotEnoughGold";
    static constexpr const char* TextMsgFailedToShowVideoAD = "TextMsgFailedToShowVideoAD";
    static constexpr const char* TextFree = "TextFree";
    // Capitals are part of a key and follow no single pattern: TextMAX and TextUPGRADE stand
    // beside TextFree and TextClaim. The compiler checks that a constant exists, but not that the
    // tables have an entry for its text, so a new key has to be tried in the running game.
    static constexpr const char* TextMAX = "TextMAX";
    static constexpr const char* TextCONTINUE = "TextCONTINUE";
    static constexpr const char* TextUPGRADE = "TextUPGRADE";
    static constexpr const char* TextTRAIN = "TextTRAIN";
    static constexpr const char* TextSHOP = "TextSHOP";
    static constexpr const char* TextUNLOCK = "TextUNLOCK";
    static constexpr const char* TextCOMINGSOON = "TextCOMINGSOON";
    static constexpr const char* TextCLEARED = "TextCLEARED";
    static constexpr const char* TextNOTCLEARED = "TextNOTCLEARED";
    static constexpr const char* TextClaim = "TextClaim";
    // These are plain character pointers, so == between two of them compares addresses and not
    // letters. Turn one side into a std::string_view or std::string where the text itself matters.
    static constexpr const char* TextYES = "TextYES";
    static constexpr const char* TextNO = "TextNO";
    static constexpr const char* TextCANCEL = "TextCANCEL";
    static constexpr const char* TextQuantity = "TextQuantity";
    static constexpr const char* TextVolume = "TextVolume";
    static constexpr const char* TextFilterAll = "TextFilterAll";
    static constexpr const char* TextENERGY = "TextENERGY";
    static constexpr const char* TextMONEY = "TextMONEY";
    static constexpr const char* TextBAKING = "TextBAKING";
    static constexpr const char* TextBAKED = "TextBAKED";
    // Two separate keys, although one begins with the other. The whole text counts as the key, so
    // each needs an entry of its own in the tables.
    static constexpr const char* PizzaOven = "PizzaOven";
    static constexpr const char* PizzaOvenOven = "PizzaOvenOven";
    static constexpr const char* MessageNoEnergyTitle = "MessageNoEnergyTitle";
    static constexpr const char* MessageNoMoneyTitle = "MessageNoMoneyTitle";
    // GetLocalizedString takes a key and nothing else, so it has no way to put names or numbers
    // into a text. Where a translation has places to fill, the caller does that after the lookup.
    static constexpr const char* MessageInvalidTargetPrepTrayFormat2 = "MessageInvalidTargetPrepTrayFormat2";
    static constexpr const char* MessageTargetPrepTrayFull = "MessageTargetPrepTrayFull";
    static constexpr const char* MessageTargetPrepTrayDrinkFull = "MessageTargetPrepTrayDrinkFull";
    static constexpr const char* MessageNoStorageSpaceFormat = "MessageNoStorageSpaceFormat";
    static constexpr const char* MessageWaitingSpotForPizza = "MessageWaitingSpotForPizza";
    static constexpr const char* MessageNoSpaceFormat = "MessageNoSpaceFormat";
    static constexpr const char* MessageNoPrepTraySpace = "MessageNoPrepTraySpace";
    static constexpr const char* MessageTapBurgerWrapperFirst = "MessageTapBurgerWrapperFirst";
    static constexpr const char* MessageCantDropBoxCloseWall = "MessageCantDropBoxCloseWall";
    static constexpr const char* MessageNoSpaceInServeTable = "MessageNoSpaceInServeTable";
    static constexpr const char* MessageServeOrderlyDriveThru = "MessageServeOrderlyDriveThru";
    static constexpr const char* MessageMakeMenuToServe = "MessageMakeMenuToServe";
    // The plain key and the one ending in Format are independent entries: neither is built from
    // the other, here or for the customer pair below. A change of wording has to be made in both.
    static constexpr const char* MessageCantClosePendingMenu = "MessageCantClosePendingMenu";
    static constexpr const char* MessageCantClosePendingMenuFormat = "MessageCantClosePendingMenuFormat";
    static constexpr const char* MessageCantClosePendingCustomer = "MessageCantClosePendingCustomer";
    static constexpr const char* MessageCantClosePendingCustomerFormat =
        "MessageCantClosePendingCustomerFormat";
    static constexpr const char* MessageAddIngredientFormat = "MessageAddIngredientFormat";
    static constexpr const char* MessageReachMaxCount = "MessageReachMaxCount";
    static constexpr const char* TextStoreLevel = "TextStoreLevel";
    static constexpr const char* TextOpenYourStore = "TextOpenYourStore";
    static constexpr const char* TextHIRESTAFF = "TextHIRESTAFF";
    static constexpr const char* TextTIMETOPROMOTE = "TextTIMETOPROMOTE";
    static constexpr const char* TextINVESTMENTOFFER = "TextINVESTMENTOFFER";
    static constexpr const char* MessageNoStockInBox = "MessageNoStockInBox";
    static constexpr const char* MessageProductOrdered = "MessageProductOrdered";
    static constexpr const char* MessageCantRepackMachine = "MessageCantRepackMachine";
    static constexpr const char* MessageCantReplaceTableDueToCustomer =
        "MessageCantReplaceTableDueToCustomer";
    static constexpr const char* MessageCantReplaceTableDueToBusser = "MessageCantReplaceTableDueToBusser";
    static constexpr const char* MessageCantReplaceBeverageMachine = "MessageCantReplaceBeverageMachine";
    static constexpr const char* MessageNoAvailableMachine = "MessageNoAvailableMachine";
    static constexpr const char* MessageCloseCafeAndReview = "MessageCloseCafeAndReview";
    static constexpr const char* MessageNoStockInCafe = "MessageNoStockInCafe";
    // Should this key lack a translation, the caller gets the text MessageObtainedCashFormat back
    // and uses that as its pattern. It has no place for a value, so the amount is missing from the
    // message as well as the sentence.
    static constexpr const char* MessageObtainedCashFormat = "MessageObtainedCashFormat";
    static constexpr const char* MessageObtainedEnergyFormat = "MessageObtainedEnergyFormat";
    static constexpr const char* MessageObtainedMoneyAndEnergyFormat = "MessageObtainedMoneyAndEnergyFormat";
    static constexpr const char* TextItemCount = "TextItemCount";
    static constexpr const char* MessageNoUnlockItem = "MessageNoUnlockItem";
    static constexpr const char* MessageNewServiceAvailable = "MessageNewServiceAvailable";
    static constexpr const char* MessageNoOrderInDeliveryDesk = "MessageNoOrderInDeliveryDesk";
    static constexpr const char* MessageNoOrderInDeliveryDeskCafeClose =
        "MessageNoOrderInDeliveryDeskCafeClose";
    static constexpr const char* MessageNoOrderInDeliveryDeskNoStock = "MessageNoOrderInDeliveryDeskNoStock";
    static constexpr const char* MessageDeliveryWaitLineFull = "MessageDeliveryWaitLineFull";
    static constexpr const char* MessageFailedToHandleDeliveryOrder = "MessageFailedToHandleDeliveryOrder";
    static constexpr const char* MessageCantAcceptDeliveryOrder = "MessageCantAcceptDeliveryOrder";
    static constexpr const char* MessageFillTraySuccess = "MessageFillTraySuccess";
    static constexpr const char* TextDiscardIngredient = "TextDiscardIngredient";
    static constexpr const char* EmptyDlgTitleDiscardIngredient = "EmptyDlgTitleDiscardIngredient";
    static constexpr const char* MessageEmptyGrill = "MessageEmptyGrill";
    static constexpr const char* MessageEmptyFryer = "MessageEmptyFryer";
    static constexpr const char* TextAcquireRecipeFirst = "TextAcquireRecipeFirst";
    static constexpr const char* TextUnlockAt = "TextUnlockAt";
    static constexpr const char* TextUnlockSectionAt = "TextUnlockSectionAt";
    static constexpr const char* TextUnlockDriveThru = "TextUnlockDriveThru";
    static constexpr const char* TextLevelUpReward = "TextLevelUpReward";
    static constexpr const char* TextNEWUNLOCK = "TextNEWUNLOCK";
    static constexpr const char* TextBox = "TextBox";
    static constexpr const char* TextNoItemInBox = "TextNoItemInBox";
    static constexpr const char* TextProduct = "TextProduct";
    static constexpr const char* TextSECTION = "TextSECTION";
    static constexpr const char* TextExpansionPack = "TextExpansionPack";
    static constexpr const char* TextStorageColon = "TextStorageColon";
    static constexpr const char* TextAdditionalTipColon = "TextAdditionalTipColon";
    static constexpr const char* TextNewItemsUnlockedFormat = "TextNewItemsUnlockedFormat";
    static constexpr const char* TextRequireStoreLevelFormat = "TextRequireStoreLevelFormat";
    // Task texts that can be asked for directly by key. DescriptionOfTask is the other way in and
    // starts from a QVTaskType::QVTask value, for which KeyOfTask chooses the key.
    static constexpr const char* Task_OpenCafe = "Task_OpenCafe";
    static constexpr const char* Task_OrderInventory_OW_OutOfStock = "Task_OrderInventory_OW_OutOfStock";
    static constexpr const char* TextName = "TextName";
    static constexpr const char* TextHirePermanantlyFormat = "TextHirePermanantlyFormat";
    static constexpr const char* TextNewCashierDesk = "TextNewCashierDesk";
    static constexpr const char* TextNewIndoorTrashCan = "TextNewIndoorTrashCan";
    static constexpr const char* TextOrder = "TextOrder";
    static constexpr const char* TextWorkPlace = "TextWorkPlace";
    static constexpr const char* TextPartTimeWorkingFormat = "TextPartTimeWorkingFormat";
    static constexpr const char* TextFullTimeWorkingFormat = "TextFullTimeWorkingFormat";
    static constexpr const char* TextUnlockAdditionalCounter = "TextUnlockAdditionalCounter";
    static constexpr const char* TextPurchaseAdditionalCookingStation =
        "TextPurchaseAdditionalCookingStation";
    static constexpr const char* TextNewGiftArrived = "TextNewGiftArrived";
    static constexpr const char* TextChangeColon = "TextChangeColon";
    static constexpr const char* TextTotalPriceColon = "TextTotalPriceColon";
    static constexpr const char* TextTutorialTaskIntroductionDesc = "TextTutorialTaskIntroductionDesc";
    static constexpr const char* TextTutorialMenuButtonOrderApp = "TextTutorialMenuButtonOrderApp";
    static constexpr const char* TextTutorialPaymentCard = "TextTutorialPaymentCard";
    static constexpr const char* TextTutorialPaymentCash = "TextTutorialPaymentCash";
    static constexpr const char* TextPaymentIncorrect = "TextPaymentIncorrect";
    static constexpr const char* TextPaymentTooHigh = "TextPaymentTooHigh";
    static constexpr const char* TextPaymentNotEnough = "TextPaymentNotEnough";
    static constexpr const char* TextPaymentExtraChangeFormat = "TextPaymentExtraChangeFormat";
    static constexpr const char* TextNotHandledOrderFormat = "TextNotHandledOrderFormat";
    static constexpr const char* TextChangeOverpaidFormat = "TextChangeOverpaidFormat";
    static constexpr const char* TextPaymentWaiting = "TextPaymentWaiting";
    static constexpr const char* TextPaymentMethod = "TextPaymentMethod";
    static constexpr const char* TextPaymentMethodCard = "TextPaymentMethodCard";
    static constexpr const char* TextPaymentMethodCash = "TextPaymentMethodCash";
    static constexpr const char* TextVisitorRate = "TextVisitorRate";
    static constexpr const char* ChatRVPRStaff = "ChatRVPRStaff";
    static constexpr const char* ChatRVInvestor = "ChatRVInvestor";
    static constexpr const char* WhatToDoTapToOpenStore = "WhatToDoTapToOpenStore";
    static constexpr const char* WhatToDoTapToCloseStore = "WhatToDoTapToCloseStore";
    static constexpr const char* WhatToDoTapPaymentMethod = "WhatToDoTapPaymentMethod";
    static constexpr const char* WhatToDoTapToHireStaff = "WhatToDoTapToHireStaff";
    static constexpr const char* WhatToDoTapToSetWorkstation = "WhatToDoTapToSetWorkstation";
    static constexpr const char* WhatToDoTapToCollectTip = "WhatToDoTapToCollectTip";
    static constexpr const char* MessageCanTapObjectInCenter = "MessageCanTapObjectInCenter";
    static constexpr const char* MessageNoEnergyReasonService = "MessageNoEnergyReasonService";
    static constexpr const char* MessageNoEnergyReasonHire = "MessageNoEnergyReasonHire";
    static constexpr const char* MessageNoEnergyReasonRetry = "MessageNoEnergyReasonRetry";
    static constexpr const char* MessageRVPRStaffDescFormat = "MessageRVPRStaffDescFormat";
    static constexpr const char* MessageRVInvestorDescFormat = "MessageRVInvestorDescFormat";
    static constexpr const char* TextFrontDesk = "TextFrontDesk";
    static constexpr const char* TextDriveThru = "TextDriveThru";
    static constexpr const char* TextTipBox = "TextTipBox";
    static constexpr const char* TextTotalTip = "TextTotalTip";
    static constexpr const char* TextOrderNumber = "TextOrderNumber";
    static constexpr const char* TextNoSpaceInOven = "TextNoSpaceInOven";
    static constexpr const char* TextNoSpaceInSliceDesk = "TextNoSpaceInSliceDesk";
    static constexpr const char* TextTapDoughFirst = "TextTapDoughFirst";
    static constexpr const char* TextSpreadSauceBeforeTopping = "TextSpreadSauceBeforeTopping";
    static constexpr const char* TextPlaceToppings = "TextPlaceToppings";
    // A key added to this list needs no definition in a source file: static constexpr members are
    // inline since C++17, so each including file can use them without a link error.
    static constexpr const char* HowToRaiseStoreLevelFormat = "HowToRaiseStoreLevelFormat";
    static constexpr const char* HowToBuyStoreGrowthPack = "HowToBuyStoreGrowthPack";
    static constexpr const char* HowToBuyStaffPack = "HowToBuyStaffPack";
    static constexpr const char* HowToOpenSectionFormat = "HowToOpenSectionFormat";
    static constexpr const char* HowToOpenAdditionalCashierDesk = "HowToOpenAdditionalCashierDesk";
    static constexpr const char* HowToPurchaseAdditionalMachine = "HowToPurchaseAdditionalMachine";

    // Never null: the first read creates the handler.
    static QVLocaleHandler& Instance();
    // Ask this where a handler must not come into being as a side effect. Instance() can't answer
    // the question, since reading it creates the handler.
    static bool HasInstance();

    // An empty key is returned as it is without asking the tables; an untranslated key as the key.
    std::string GetLocalizedString(std::string_view strKey) const;
    // Chooses a language by number rather than by name. Unlike LoopLocale it reports a result, so
    // a caller that goes on to redraw its texts can look at the returned value first.
    bool ChangeLocale(int indexLocale);
    // Takes no index and returns nothing; read CurrentLocale() afterwards to learn which language
    // is in use.
    void LoopLocale();
    // Gives -1 as long as no language has been set. Check for that before using the value as a
    // subscript: converted to the unsigned index of a vector, -1 becomes a huge number far outside
    // the list.
    int CurrentLocale() const { return _currentLocale; }
    // Returns a reference to the handler's own list, not a copy. It shows later changes to the
    // list and must not be kept beyond the handler's life; copy the vector to hold on to a fixed
    // state.
    const std::vector<std::string>& AllLanguages() const { return _allLanguages; }

    // Tab ids are grouped by hundreds: a main tab sits on the hundred and its pages follow it, so
    // Staff is 300 and Staff_Chef is 302. None (0) and OrderAppMain (1) lie outside these groups.
    // Main tabs and pages share one enumeration, so either kind can be passed.
    std::string StringOf(QVTabMenuItemType type) const;
    // Takes the same ids as StringOf but is a separate text, so the compiler won't notice when one
    // is called in place of the other.
    std::string AppNameOf(QVTabMenuItemType type) const;
    // Role, name and description are three texts for one staff type, each fetched by its own call.
    // Of the three, only the name has a public key map, KeyOfStaffName.
    std::string StaffRoleOf(DescriptorElement::QVStaffType type) const;
    std::string StaffNameOf(DescriptorElement::QVStaffType type) const;
    std::string StaffDescriptionOf(DescriptorElement::QVStaffType type) const;
    // The enumeration type of the argument picks the overload: an object type, a menu type or a
    // menu kind. A value that has been stored as an int must be cast back to the right enumeration
    // first, or the number may be read in the wrong one.
    std::string NameOf(QVType type) const;
    std::string NameOf(QVMenuType type) const;
    std::string NameOf(QVMenuKind kind) const;
    // Like NameOfMenuServeTable below, this takes the full QVType although its name speaks of one
    // group of objects. The signature therefore doesn't stop a caller from passing an object of
    // another group; NameOf(QVType) is the general form.
    std::string NameOfCounter(QVType type) const;
    std::string NameOfMenuServeTable(QVType type) const;
    // Order-app services and store services have separate enumerations, each with one method for
    // the name and one for the description. Keep the value in its own type, since equal numbers in
    // the two need not mean the same service.
    std::string NameOfOrderAppService(DescriptorElement::QVOrderAppServiceType type) const;
    std::string DescriptionOfOrderAppService(DescriptorElement::QVOrderAppServiceType type) const;
    std::string NameOfStoreRatingFactor(DescriptorElement::QVStoreRatingFactorType type) const;
    // To detect a missing caption, test the result for empty. Comparing it with the key, which
    // works for GetLocalizedString, finds nothing here.
    std::string GetInteractableActionName(QVInteractionType type) const;
    std::string NameOfStoreService(DescriptorElement::QVStoreServiceType type) const;
    std::string DescriptionOfStoreServcie(DescriptorElement::QVStoreServiceType type) const;
    std::string DescriptionOfTask(QVTaskType::QVTask task) const;
    std::string CustomerTalkOf(DescriptorElement::QVCustomerTalkType type) const;
    // The section is a bare int, so the compiler accepts numbers that belong to no section.
    // Keeping it in range is up to the caller.
    std::string NameOfStoreSection(int section) const;
    // The translation as it is: no fallback to the key.
    std::string GetLocalizedLevelThemeName(int level) const;
    // One of five lines of the score's set, drawn from the shared random source.
    std::string DailyReportCharacterChatOf(int scoreStoreReview) const;

    // The keys each map chooses (the text vocabulary), before translation.
    static std::string KeyOfTab(QVTabMenuItemType type);
    // Gives the key and not the text, so the result must still go through GetLocalizedString
    // before a player sees it. Being static, the maps can be called without a handler object, for
    // instance to compare the keys with the entries of the tables.
    static std::string KeyOfStaffName(DescriptorElement::QVStaffType type);
    static std::string KeyOfObject(QVType type);
    // The key behind an action-button caption. Passing it to GetLocalizedString is not the same as
    // calling GetInteractableActionName: without a translation the first shows the key on the
    // button, the second leaves it blank.
    static std::string KeyOfAction(QVInteractionType type);
    static std::string KeyOfTask(QVTaskType::QVTask task);

    // Makes the balance tables build their texts through this handler (created on first use).
    static void LinkStaticData();

private:
    void _Initialize();
    // A const method that returns a changeable reference, which lets the const lookups above reach
    // the tables. The const on those methods therefore protects the handler's own fields, but not
    // the tables. A reference can't be null, so the tables have to exist before the first lookup.
    engine::LocalizationTables& _Tables() const;

    // Belongs to the one shared handler, so it is a single state for the whole game and not one
    // per caller.
    bool _isChanging = false;
    // -1 can't be a position in a list, which keeps "no language yet" apart from index 0, the
    // first one.
    int _currentLocale = -1;
    // Empty in a new handler, so a caller of AllLanguages() should be ready for a list with no
    // entries.
    std::vector<std::string> _allLanguages;
};

} // namespace game
