/*
 * Gives the game one shared vocabulary of scoped enumerations, with static functions that
 * classify, list, name and convert their members. The class declares no data members, and its
 * inline range tests all go through between(), which turns a member into its number and excludes
 * both bounds. Those tests carry the bounds as plain numbers, so a group that grows needs its _End
 * member and its test changed together. A number has meaning only within its own enumeration: 101
 * is Map1, Jungle1, Customer1 and Cashier1 alike. None is -1 in some enumerations and 0 in others,
 * so compare with None by name.
 */
#pragma once

#include "game/datatype/EnumNameTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The game-wide enumerations that are not object, recipe or task types, with their fixed lists and small
// lookups. Groups are bracketed by `_Begin`/`_End` members and tested strictly between them.
class DescriptorElement {
public:
    // A value-initialized QVMapType holds 0, which is neither None nor Map1, so variables of this
    // type need an explicit starting value.
    enum class QVMapType : std::int32_t { None = -1, Map1 = 101 };
    enum class QVThemeType : std::int32_t {
        None = 0,
        Jungle1 = 101,
        Jungle2 = 102,
        Desert1 = 201,
        Desert2 = 202,
        Winter1 = 301,
        Winter2 = 302,
        IndustrialArea1 = 401,
        IndustrialArea2 = 402,
    };
    enum class QVCharacterType : std::int32_t { None = 0, PlayerCharacter1 = 10001 };
    enum class QVItemPurchaseMethod : std::int32_t {
        None = 0,
        Free = 1,
        ByAD = 2,
        ByEnergy = 3,
        ByMoney = 4
    };
    // Two separate groups share this type, and no number lies in both. A seventh customer would
    // take 107, which Customer_End holds now, so the end marker would have to move to 108 and the
    // 107 in IsCustomerTypeCustomer with it.
    enum class QVCustomerType : std::int32_t {
        None = 0,
        Customer_Begin = 100,
        Customer1 = 101,
        Customer2 = 102,
        Customer3 = 103,
        Customer4 = 104,
        Customer5 = 105,
        Customer6 = 106,
        Customer_End = 107,
        CustomerCar_Begin = 200,
        CustomerCar1 = 201,
        CustomerCar2 = 202,
        CustomerCar3 = 203,
        CustomerCar4 = 204,
        CustomerCar_End = 205,
    };
    // None is -1 because 0 is taken by NoAvailableCounter_Random; a zeroed variable therefore
    // means that member and not the absence of a talk line.
    enum class QVCustomerTalkType : std::int32_t {
        None = -1,
        NoAvailableCounter_Random = 0,
        NoAvailableCounter1 = 1,
        NoAvailableCounter2 = 2,
        NoAvailableCounter3 = 3,
        NoAvailableCounter4 = 4,
        NoAvailableCounter5 = 5,
        NoAvailableCounter6 = 6,
        NoAvailableCounter7 = 7,
        NoAvailableCounter8 = 8,
        NoAvailableCounter9 = 9,
        NoAvailableCounter10 = 10,
    };
    enum class QVNPCEmotionType : std::int32_t { None = 0, Angry = 1, Happy = 2 };
    enum class QVSpecialItemType : std::int32_t {
        None = 0,
        Begin = 100,
        MoveVehicleByCrane = 101,
        EmptyValetSpace = 102,
        ShufflePassenger = 103,
        End = 104,
    };
    enum class QVLevelDifficulty : std::int32_t { Unknown = 0, Easy = 1, Normal = 2, Hard = 3, VeryHard = 4 };
    enum class QVCityType : std::int32_t { None = 0, City_Begin = 100, City1 = 101, City_End = 102 };
    enum class QVCityChangeEventType : std::int32_t {
        None = 0,
        Store_InventoryOrdered = 11,
        Store_SectionOpened = 101,
        Store_RecipeLicenseChanged = 201,
        Store_RecipePriceChanged = 211,
        Store_StaffHiredPermantly = 301,
        Store_StaffHiredTemporarily = 302,
        Store_StaffUpgraded = 401,
        StoreService_Opened = 501,
        Archive_ContainerBoxRemoved = 601,
        ExpansionPack_Unlocked = 701,
        Cashier_ChangeWorkPlace = 801,
        Chef_ChangeWorkPlace = 802,
        OrderApp_MoveMainTab = 1001,
        OrderApp_MoneyEarning = 2001,
        OrderApp_EnergyEarning = 2002,
        OrderApp_OnShowPage = 2101,
    };
    enum class QVCustomerOrderType : std::int32_t { None = 0, ToGo = 101, ForHere = 201 };
    enum class QVOrderAppServiceType : std::int32_t {
        None = 0,
        CleanupEmptyBox = 101,
        StaffPack = 201,
        StoreGrowthPack = 301,
    };
    // These numbers do not follow the hundreds of QVStaffType: 201 is StockClerk here but Chef1
    // there, and 401 is Chef here but Busser1 there. Going from a type to its kind takes
    // StaffKindOf, not a cast or arithmetic.
    enum class QVStaffKind : std::int32_t {
        None = 0,
        Cashier = 101,
        StockClerk = 201,
        Busser = 301,
        Chef = 401,
        ADStaff = 501,
    };
    enum class QVStaffType : std::int32_t {
        None = 0,
        Cashier_Begin = 100,
        Cashier1 = 101,
        Cashier2 = 102,
        Cashier3 = 103,
        Cashier4 = 104,
        Cashier_End = 105,
        Chef_Begin = 200,
        Chef1 = 201,
        Chef2 = 202,
        Chef3 = 203,
        Chef4 = 204,
        Chef5 = 205,
        Chef6 = 206,
        Chef_End = 207,
        StockClerk_Begin = 300,
        StockClerk1 = 301,
        StockClerk2 = 302,
        StockClerk3 = 303,
        StockClerk4 = 304,
        StockClerk5 = 305,
        StockClerk_End = 306,
        Busser_Begin = 400,
        Busser1 = 401,
        Busser2 = 402,
        Busser3 = 403,
        Busser_End = 404,
        // This group is not consecutive: its members are 501 and 601, and the end at 999 is wide
        // enough to take in both. Counting upwards from the begin marker would give numbers that
        // have no member, which does not happen in the other staff groups.
        ADStaff_Begin = 500,
        ADStaff_PRStaff = 501,
        ADStaff_Investor = 601,
        ADStaff_End = 999,
    };
    enum class QVStoreServiceType : std::int32_t { None = 0, DriveThru = 101, Delivery = 201 };
    enum class QVPaymentType : std::int32_t { None = 0, CreditCard = 101, Cash = 201 };
    // The numbers are identifiers and not amounts: Cent_25 is 104 and Bill_20 is 204. Money values
    // have to come from the CashAmountOf functions.
    enum class QVCashType : std::int32_t {
        None = 0,
        Cent_Begin = 100,
        Cent_1 = 101,
        Cent_5 = 102,
        Cent_10 = 103,
        Cent_25 = 104,
        Cent_50 = 105,
        Cent_End = 106,
        Bill_Begin = 200,
        Bill_1 = 201,
        Bill_5 = 202,
        Bill_10 = 203,
        Bill_20 = 204,
        Bill_50 = 205,
        Bill_End = 206,
    };
    enum class QVStoreRatingFactorType : std::int32_t {
        None = 0,
        TotalCustomer = 101,
        TotalSales = 102,
        MenuVariety = 103,
        StoreSize = 104,
        StoreDecoration = 105,
    };
    enum class QVReasonNotEnoughEnergy : std::int32_t { None = 0, SpeedUpOrder = 101 };
    enum class QVShopItem : std::int32_t {
        None = 0,
        MoneyPackRV = 1401,
        EnergyPackRV = 1402,
        BonusDaily = 20001
    };
    enum class QVAvataType : std::int32_t { None = -1, Avata1 = 0, AvataLast = 1 };
    enum class QVMultiplierItemType : std::int32_t { None = -1 };
    enum class QVSelectorType : std::int32_t { None = -1 };
    enum class QVObstacleType : std::int32_t {
        None = 0,
        Static = 101,
        Multiplier = 201,
        ShootingMethod = 301,
        Jewel = 11001,
        Money = 11002,
    };
    // Here the markers are inclusive, unlike the _Begin and _End pairs: RarityBegin equals Common
    // and RarityEnd equals Epic. A strict test between 101 and 103 would accept Rare alone, and a
    // switch cannot list a marker beside its twin because the case values would be duplicates.
    // Random, at 201, stays outside the range.
    enum class QVRarityType : std::int32_t {
        None = 0,
        RarityBegin = 101,
        Common = 101,
        Rare = 102,
        Epic = 103,
        RarityEnd = 103,
        Random = 201,
    };
    enum class QVDailyQuestType : std::int32_t {
        None = 0,
        DailyQuest_Begin = 100,
        DailyLogin = 101,
        Defeat50Waves = 102,
        ClearOneChapter = 103,
        Kill500Monsters = 104,
        Kill100MonstersBySpecificWeapon = 105,
        Earn350Coins = 106,
        UpgradeOneEquipment = 107,
        // Numbered inside the bracket like the other quests, so code that walks the numbers
        // between 100 and 109 meets eight members, this one included.
        CompleteAllQuest = 108,
        DailyQuest_End = 109,
    };
    enum class QVRewardItemType : std::int32_t { None = 0, Money = 101, Energy = 102, Gem = 103 };
    // The bracket spans 101 to 111 although Environment1 is the single named member in it. The
    // fixed underlying type lets a variable hold the other numbers too, so a switch over the names
    // needs a default.
    enum class QVEnvironmentType : std::int32_t {
        None = 0,
        Environment_Begin = 100,
        Environment1 = 101,
        Environment_End = 112,
    };
    enum class QVDailyShopItemType : std::int32_t {
        None = 0,
        Gem = 101,
        EquipmentPiece = 102,
        CharacterPiece = 103
    };
    // Not interchangeable with QVRewardItemType or QVItemPurchaseMethod: 102 is Gem here but
    // Energy among the rewards, and Money is 101 here but ByMoney is 4 among the item purchase
    // methods.
    enum class QVPurchaseMethod : std::int32_t { None = 0, Money = 101, Gem = 102 };
    enum class QVGameMode : std::int32_t { None = 0, Normal = 101 };
    enum class QVItemType : std::int32_t { None = 0 };

    // The argument's type selects the overload, and the result is the whole table of that
    // enumeration. To get one member's name, pass its number to Find, which gives an empty view
    // for an unknown number, or to NameOf, which gives the digits instead.
    static const EnumNameTable& NamesOf(QVStaffType);
    static const EnumNameTable& NamesOf(QVCustomerType);
    static const EnumNameTable& NamesOf(QVPaymentType);
    static const EnumNameTable& NamesOf(QVCashType);
    static const EnumNameTable& NamesOf(QVOrderAppServiceType);
    static const EnumNameTable& NamesOf(QVStoreServiceType);
    static const EnumNameTable& NamesOf(QVStoreRatingFactorType);
    static const EnumNameTable& NamesOf(QVShopItem);

    // Lists, in their fixed order; built once and shared.
    static const std::vector<QVMapType>& GetAllMaps();
    static const std::vector<QVCityType>& GetAllCityTypes();
    static const std::vector<QVThemeType>& GetAllThemeTypes();
    static const std::vector<QVThemeType>& GetAllThemeTypeForDefense();
    // The lists come back as references to shared const vectors, so a caller that wants to sort,
    // shuffle or filter has to work on its own copy.
    static const std::vector<QVCustomerType>& GetAllCustomerTypes();
    static const std::vector<QVCustomerType>& GetAllCustomerCarTypes();
    static const std::vector<QVSpecialItemType>& GetAllSpecialItemTypes();
    static const std::vector<QVOrderAppServiceType>& GetAllOrderAppServiceTypes();
    static const std::vector<QVStaffType>& GetAllStaffTypes();
    static const std::vector<QVStaffType>& GetAllStaffTypeCashier();
    static const std::vector<QVStaffType>& GetAllStaffTypeChef();
    static const std::vector<QVStaffType>& GetAllStaffTypeStockClerk();
    static const std::vector<QVStaffType>& GetAllStaffTypeBusser();
    static const std::vector<QVStoreServiceType>& GetAllStoreServiceTypes();
    static const std::vector<QVCashType>& GetAllCashTypes();
    static const std::vector<QVAvataType>& GetAllAvatas();
    static const std::vector<QVDailyQuestType>& GetAllDailyQuestTypes();

    // Random picks through the game's shared random source; the type numbered 0 for an empty list.
    static QVCustomerType GetRandomCustomerType();
    static QVCustomerType GetRandomCustomerCarType();
    // The type numbered 0 is Avata1 in this enumeration, since None is -1, so that fallback looks
    // just like a real pick. For the two customer pickers the number 0 is None and can be told
    // apart.
    static QVAvataType GetRandomAvata();
    static const std::vector<QVEnvironmentType>& GetAllEnvironmentTypes();

    // Range tests.
    static bool IsCustomerTypeCustomer(QVCustomerType type) { return between(type, 100, 107); }
    static bool IsCustomerTypeCar(QVCustomerType type) { return between(type, 200, 205); }
    // With bounds 100 and 105, Cashier4 (104) passes while Cashier_Begin and Cashier_End fail. A
    // marker thus belongs to no staff group, and neither does None.
    static bool Staff_IsTypeCashier(QVStaffType type) { return between(type, 100, 105); }
    static bool Staff_IsTypeChef(QVStaffType type) { return between(type, 200, 207); }
    static bool Staff_IsTypeStockClerk(QVStaffType type) { return between(type, 300, 306); }
    static bool Staff_IsTypeBusser(QVStaffType type) { return between(type, 400, 404); }
    static bool Staff_IsTypeADStaff(QVStaffType type) { return between(type, 500, 999); }
    // Decided by exclusion, so stock clerks, bussers and ad staff give true, but so do None and
    // the group markers. Callers that may hold those values should rule them out first.
    static bool Staff_NeedReadyPoint(QVStaffType type) {
        return !Staff_IsTypeCashier(type) && !Staff_IsTypeChef(type);
    }
    static bool Staff_IsFirstStaff(QVStaffType type);
    static bool IsCashTypeCent(QVCashType type) { return between(type, 100, 106); }
    static bool IsCashTypeBill(QVCashType type) { return between(type, 200, 206); }
    // The packs are matched by name, so a new service type counts as no expansion pack until it is
    // added here.
    static bool IsOrderAppServiceExpansionPack(QVOrderAppServiceType type) {
        return type == QVOrderAppServiceType::StaffPack || type == QVOrderAppServiceType::StoreGrowthPack;
    }
    static bool IsLevelDifficult(QVLevelDifficulty difficulty) {
        return difficulty == QVLevelDifficulty::Hard || difficulty == QVLevelDifficulty::VeryHard;
    }
    static bool IsLastMap(QVMapType type);

    static QVStaffKind StaffKindOf(QVStaffType type);

    // Cash denominations.
    static float CashAmountOf(QVCashType type);
    // Whole cents add up exactly, whereas a float cannot hold amounts such as 0.01 or 0.10 exactly
    // and gathers rounding error over a sum.
    static int CashAmountOfInCent(QVCashType type);
    static std::string CashStringOf(QVCashType type);

    // Length in seconds of a customer's idle clip; 0 for any other animation.
    static float AnimDurationOf(std::int32_t animType);

    // Shop items.
    static void GetValueOfShopItem(QVShopItem shopItem, float& money, int& energy);
    static int GetRewardOfDailyBonus(QVShopItem shopItem) {
        return shopItem == QVShopItem::BonusDaily ? 1 : 0;
    }
    static bool GetShopPriceForCoinPack(QVShopItem shopItem, int& gem, int& gold);
    static bool IsShopItemCoinPack(QVShopItem) { return false; }

    // Maps and environments.
    static QVMapType NextMapOf(QVMapType type);
    // Returns a QVMapType although the name speaks of an environment; GetEnvironmentTypeOf is the
    // one that gives a QVEnvironmentType.
    static QVMapType GetNextEnvironment(int virtualIndex);
    static QVEnvironmentType GetEnvironmentTypeOf(int realLevelIndex);

    // Fixed English texts of the level-game framework.
    static std::string ThemeNameOf(QVThemeType type);
    static std::string NameOfSpecialItem(QVSpecialItemType type);
    static std::string DescriptionOfSpecialItem(QVSpecialItemType type);
    static std::string AvataNameOf(QVAvataType) { return {}; }
    static float TargetOfDailyQuest(QVDailyQuestType type);

private:
    // The cast is needed because a scoped enumeration does not convert to an integer by itself.
    // Being a template, it accepts any enumeration, so nothing checks that the bounds belong to
    // the type passed in.
    template <typename E> static constexpr bool between(E value, std::int32_t begin, std::int32_t end) {
        const auto n = static_cast<std::int32_t>(value);
        return begin < n && n < end;
    }
};

} // namespace game
