/*
 * Collects fixed values as static members, so they are read through the class name without an
 * object. Nearly all are constexpr and can serve in constant expressions; changing one takes a
 * rebuild of the code that includes it. The exceptions are a vector constant and the creatives
 * switch, which goes through a pair of functions. Strings are plain pointers to literals that live
 * for the whole program, so callers must not free them and need not copy them.
 */
#pragma once

#include <glm/vec3.hpp>

namespace game {

// Global constants shared by the whole game.
class Define {
public:
    // Save-file names inside the persistent data folder; every one starts with the prefix.
    static constexpr const char* FileNamePrefixArchive = "vexdata_";
    // The prefix is spelled out in each literal and not joined from FileNamePrefixArchive, so a
    // change of prefix has to be made in each of these lines too. Changing a name also cuts the
    // game off from a file already saved under the old one.
    static constexpr const char* FileNameArchiveAppInfo = "vexdata_appinfo";
    static constexpr const char* FileNameArchiveOption = "vexdata_op";
    static constexpr const char* FileNameArchiveItems = "vexdata_it";
    static constexpr const char* FileNameArchiveEquipments = "vexdata_eq";
    // Names must stay distinct, since two archives with one name would share a file; some differ
    // by a single letter, such as lc, lh and ll.
    static constexpr const char* FileNameArchiveLevelClearStatus = "vexdata_lc";
    static constexpr const char* FileNameArchiveLifeHeart = "vexdata_lh";
    static constexpr const char* FileNameArchiveCharacters = "vexdata_ch";
    static constexpr const char* FileNameArchiveWeapons = "vexdata_wp";
    static constexpr const char* FileNameArchiveBoosterStatus = "vexdata_bs";
    static constexpr const char* FileNameArchiveStatus = "vexdata_s";
    static constexpr const char* FileNameArchiveRVStatus = "vexdata_rv";
    static constexpr const char* FileNameArchiveUnlockStatus = "vexdata_us";
    static constexpr const char* FileNameArchiveTutorial = "vexdata_tt";
    static constexpr const char* FileNameArchiveLevelLog = "vexdata_ll";
    static constexpr const char* FileNameArchiveNotification = "vexdata_no";
    static constexpr const char* FileNameArchiveMapStatus = "vexdata_maps";
    static constexpr const char* FileNameArchiveCityData = "vexdata_city2";
    static constexpr const char* FileNameArchiveVirtualLevelOrder = "vexdata_vl01";
    static constexpr const char* FileNameArchiveVirtualLevelStatus = "vexdata_vl02";

    // Consecutive and rising with quality, so the levels can be compared by size or serve as
    // indexes into a table of three.
    static constexpr int QualityLevelLow = 0;
    static constexpr int QualityLevelMedium = 1;
    static constexpr int QualityLevelHigh = 2;

    // A double, while other cash amounts here such as RV_FreeCashInBank are float; adding the two
    // gives a double.
    static constexpr double DefaultMoneyAtGameInstall = 100.0;
    static constexpr int DefaultEnergyAtGameInstall = 20;
    static constexpr int DefaultGemAtGameInstall = 0;

    // Counted in minutes, unlike the periods in seconds further down: 60 here equals 3600 there.
    static constexpr int GoldPackRVPeriodInMinute = 60;
    static constexpr int CoinPackRVPeriodInMinute = 60;

    // Rewards of the bank's free rewarded video.
    static constexpr float RV_FreeCashInBank = 20.0f;
    static constexpr int RV_FreeEnergyInBank = 10;

    // Level templates and level data assets in the resource store.
    static constexpr const char* LevelFileFolderName = "Levels";
    static constexpr const char* LevelBonusFolderName = "BonusLevels";
    static constexpr const char* LevelFileFileName = "Level";
    static constexpr const char* LevelDataAssetFolderNameNormal = "LevelAssetData";
    // The prefix ends with an underscore and the extension brings its own dot, so text placed
    // between them needs no separator: 12 gives LevelAsset_12.json.
    static constexpr const char* LevelAssetDataFileName = "LevelAsset_";
    static constexpr const char* LevelAssetDataCreativeFileName = "LevelAssetCreative_";
    static constexpr const char* LevelAssetDataFileExtension = ".json";
    // Neither this path nor the next ends with a slash, so one is needed before a file name. The
    // brackets, and the spaces inside them in the next one, are part of the folder names.
    static constexpr const char* LevelDataAssetFolderNameForEdit =
        "_MyAssets/CustomAssets/[AssetData]/LevelDataEdit";
    static constexpr const char* LevelDataAssetFolderNameForCreative =
        "_MyAssets/CustomAssets/[ CREATIVES ]/CreativeLevels";
    static constexpr const char* EDITOR_LEVELDATA_FOLDERNAME = "_LevelData";

    // Level-game numbers.
    static constexpr int MinCoinForLevelComplete = 50;
    // Multiplied by CoinMultiplierForSpecialLevel, the range of 50 to 100 coins becomes 150 to
    // 300.
    static constexpr int MaxCoinForLevelComplete = 100;
    static constexpr float CoinMultiplierForSpecialLevel = 3.0f;
    static constexpr float UIWidth = 1920.0f;
    // Reference height of the UI, for toasts and tutorial descriptions.
    static constexpr float UIHeight = 1080.0f;
    // A limit of its own, apart from the per-hint counts further down, which run from 1 to 3.
    static constexpr int MaxTutorialShowingCount = 2;
    static constexpr int VideoRewardForCompleteLevel = 3;
    static constexpr float ADRewardValueSpecialLevel = 2.0f;
    // A class-type constant that is not constexpr needs inline to be defined inside the class; it
    // gives the program one shared object however many files include this header.
    static inline const glm::vec3 FinishScoreStepSize{1.0f, 1.0f, 1.0f};
    static constexpr float RunnerBaseSpeed = 1.5f;
    static constexpr float DefaultCollectedCoins = 50.0f;
    // The full value is 100 and not 1, so a factor of 0.25 corresponds to 25.
    static constexpr float BlendShapeMaxValue = 100.0f;

    // Durations in seconds.
    static constexpr float TimeTutorialTouchTimeShort = 0.25f;
    static constexpr float TimeTutorialTouchTimeMidium = 1.0f;
    static constexpr float TimeTutorialTouchTimeLong = 3.0f;
    static constexpr float TimeDurationSpeedSlow = 0.5f;
    static constexpr float TimeIgnoreSubsequentCollision = 0.25f;
    static constexpr float TimeAvataInitialNoCheckGravity = 1.5f;
    static constexpr float TimeToolAppear = 0.5f;
    static constexpr float TimeProgressCompleteFadeout = 0.3f;
    static constexpr float TotalWaitingTimeForResumePlay = 10.0f;
    static constexpr float TimeEffectUIDisappear = 0.5f;
    static constexpr float TimeEffectUIAppear = 0.2f;
    static constexpr float TimeChatBubbleShowing = 1.0f;
    static constexpr float TimeMoveDragObjectInstall = 0.3f;
    static constexpr float TimeShowToDoList = 0.2f;
    // Idle time before a task invokes its call to action.
    static constexpr float TimeForInvokeCallToAction = 3.0f;

    // Equal to TimeForInvokeCallToAction by value alone; the two are set independently.
    static constexpr float TimePeriodMoneyCollect = 3.0f;
    static constexpr float InitialGainMoney = 1.0f;
    static constexpr float FontSizeNotEnoughMoney = 48.0f;
    static constexpr float FontSizeNoAD = 48.0f;
    static constexpr float FontSizeNotification = 48.0f;
    static constexpr int SpecialItemCountAtUnlock = 3;
    // Width and depth are equal, which makes a square cell; five cells in a row span 4.0.
    static constexpr float MapGridWidth = 0.8f;
    static constexpr float MapGridDepth = 0.8f;
    static constexpr int LevelNumberToPlayDirectlyWithoutMainScene = 1;
    static constexpr float PlayingSpeedNormal = 1.0f;
    static constexpr float PlayingSpeedFast = 2.0f;
    // The three 0.5 values from here on are independent, so one effect can be retimed without the
    // others.
    static constexpr float DurationInteractableObjectDisappear = 0.5f;
    static constexpr float DurationPlaceObject = 0.5f;
    static constexpr float DurationObjectFadeOut = 0.5f;
    static constexpr float DurationPizzaDoughSpread = 0.25f;
    static constexpr float DurationPizzaSauceSpread = 0.5f;
    // One day in seconds, 24 * 60 * 60.
    static constexpr double DailyShopResetPeriod = 86400.0;
    static constexpr int StoreRatingRewardStarMin = 1;
    static constexpr int StoreRatingRewardStarMax = 5;
    static constexpr float RV_CashFromInvestor = 100.0f;
    static constexpr int RV_FillTray_MinDay = 2;
    // Three hours in seconds, 3 * 3600.
    static constexpr double RV_Staff_Ready_Duration = 10800.0;
    // Four minutes in seconds, 4 * 60.
    static constexpr double RV_AD_ContainerBox_Ready_Duration_InRealWorld = 240.0;
    static constexpr int CheckoutCountForNotUsingInStoreLevelUpgrade = 0;
    // An integer, so integer division by it drops a partly filled glass: 1000 / 300 gives 3, with
    // 100 left over.
    static constexpr int DrinkVolumePerOneGlass = 300;
    static constexpr float MaxAimDistance = 5.0f;
    static constexpr float TimeForShowingDragAndDropTutorial = 3.0f;
    static constexpr float TimeToShowSkipButtonInAskUI = 2.0f;

    // Rich-text colour tags.
    static constexpr const char* TextTag_ColorGreen = "<#00ff00>";
    static constexpr const char* TextTag_ColorYellow = "<#ffff00>";
    static constexpr const char* TextTag_ColorRed = "<#ff0000>";
    static constexpr const char* TextTag_ColorEnd = "</color>";

    // How many times each tutorial hint is shown before it stops.
    static constexpr int TutorialCountForLever = 3;
    // A _UIHand limit is a separate number from the plain one, so raising one leaves the other as
    // it is.
    static constexpr int TutorialCountForLever_UIHand = 3;
    static constexpr int TutorialCountForTapDrinkToDeliver_UIHand = 3;
    static constexpr int TutorialCountForPayment = 3;
    static constexpr int TutorialCountForPayment_UIHand = 3;
    static constexpr int TutorialCountForTapToCompleteOrder_UIHand = 3;
    static constexpr int TutorialCountForAimDirectionLineToTarget = 3;
    // One showing, against three for the hints above.
    static constexpr int TutorialCountForLeaveFacility = 1;
    static constexpr int TutorialCountForCheckout_Cash = 3;
    static constexpr int TutorialCountForCheckout_Card = 3;
    static constexpr int TutorialCountForBurger_CookMenu = 2;
    static constexpr int TutorialCountForPizza_Bake = 2;
    static constexpr int TutorialCountForPizza_TakeOutFromOven = 2;
    static constexpr int TutorialCountForPizza_Slice = 2;
    static constexpr int TutorialCountForFryer_CookMenu = 1;
    static constexpr int TutorialCountForFryer_Grill = 1;
    static constexpr int TutorialCountForMenuServeButton = 2;

    // English fallback texts, shown where no localised string is used.
    static constexpr const char* TextTitleSuccess = "Success";
    static constexpr const char* TextTitleError = "Error";
    static constexpr const char* TextNotEnoughMoney = "Not enough money";
    static constexpr const char* TextNotEnoughGem = "Not enough gold";
    static constexpr const char* TextMsgFailedToLoadVideoAD =
        "Failed to show AD. Check your internet connection";
    static constexpr const char* TextMsgFailedToShowVideoAD = "Failed to show AD. Try it later";
    static constexpr const char* TextMsgNoMoreStages =
        "You have cleared all stages in the game. New stages will be updated soon";
    // {0} is a numbered placeholder that has to be filled before display, or the braces appear in
    // the text. A reworded text must keep the same numbers, since they tell which argument goes
    // where.
    static constexpr const char* TextMoreLevelToComplete = "YOU HAVE {0} MORE STAGES";
    static constexpr const char* TextNoMoreLevelsToComplete = "COMPLETED ALL STAGES";
    static constexpr const char* TextTotalLevelCountForHouse = "TOTAL STAGES: {0}";
    static constexpr const char* TextNoMoreSpace = "NO MORE SPACE";
    static constexpr const char* TextLocked = "Locked";
    static constexpr const char* TextTutorialHintDescription = "Show hint for free";
    static constexpr const char* TextTutorialFreeUpgradeIncomeLevel = "Boost income level for free";
    static constexpr const char* TextShopItemGoldPackDescription = "{0} Gold";
    static constexpr const char* TextClaim = "Claim";
    static constexpr const char* TextFree = "FREE";
    static constexpr const char* TextMax = "MAX";
    static constexpr const char* TextButtonCaptionOK = "OK";
    static constexpr const char* TextButtonCaptionYes = "YES";
    static constexpr const char* TextButtonCaptionCancel = "CANCEL";
    static constexpr const char* TextButtonCaptionNo = "No";
    static constexpr const char* TextButtonCaptionMainMission = "MAIN MISSION";
    static constexpr const char* TextButtonCaptionContinue = "CONTINUE";
    static constexpr const char* TextButtonCaptionNoThanks = "NO THANKS";
    static constexpr const char* TextRemainedLevelsToUnlock = "{0} Levels Left";
    static constexpr const char* TextSelect = "SELECT";
    static constexpr const char* TextEquipped = "EQUIPPED";
    static constexpr const char* TextPurchase = "PURCHASE";
    // Takes two arguments in order: what was cleared for {0} and the gold amount for {1}.
    static constexpr const char* TextClearDefenseMapBonusDescription =
        "Cleared {0} successfully. {1} gold will be rewarded";
    static constexpr const char* TextCongratulation = "CONGRATULATIONS!!";
    static constexpr const char* TextTitleConfirm = "Confirm";
    static constexpr const char* TextNotEnoughGold = "NOT ENOUGH GOLD";
    static constexpr const char* TextLootBoxTapToSkip = "Tap to skip";
    static constexpr const char* TextLootBoxTapToContinue = "Tap to continue";
    static constexpr const char* TextCollectedTitleGold = "{0} GOLDS";
    static constexpr const char* TextCollectedTitleCoin = "{0} COINS";
    static constexpr const char* TextConfirmRetryLevel = "Do you really want to retry?";

    // Debug switches. Only the advertising-video switch is read at run time; it belongs to the run, so a
    // test or a creatives build can turn it on without touching other runs.
    static bool DebugMakeCreatives();
    static void SetDebugMakeCreatives(bool enabled);
    // The one constexpr switch that is on; conditions on these switches are known at compile time
    // and cannot be changed while the game runs.
    static constexpr bool DebugIgnoreAdvertisementBanner = true;
    static constexpr bool DebugIgnoreAdvertisementInterstital = false;
    static constexpr bool DebugIgnoreAdvertisementReward = false;
    static constexpr bool DebugIgnoreTutorial = false;
    static constexpr bool DebugShowFPSDisplay = false;
    static constexpr bool DebugIgnoreOutline = false;
    static constexpr bool DebugShowTaskNumber = false;
    static constexpr bool DebugShowTestFeature = false;
};

} // namespace game
