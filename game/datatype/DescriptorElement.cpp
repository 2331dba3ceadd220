/*
 * Supplies the lookup data for the enums of `DescriptorElement`: their names, the ordered lists of
 * usable values, and the amounts, labels and targets that belong to single values. The lists are
 * built on first use and returned by const reference, so callers share one copy. Other functions
 * build on them: the random pickers, the map and environment lookups and one quest target all
 * follow a list when it changes. Several lists are written as number ranges, so they depend on the
 * numbering of the enums. Most lookups answer an unmatched value with zero, an empty string or
 * `None`.
 */
#include "game/datatype/DescriptorElement.h"

#include "game/config/Define.h"
#include "game/datatype/QVNPCAnimType.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/framework/util/AfxGlobal.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

using D = DescriptorElement;

// The table also names the `_Begin` and `_End` markers and the `ADStaff` entries, none of which
// `GetAllStaffTypes` is meant to offer as staff to pick from. Having a name here does not make a
// value part of a list.
constexpr EnumName kStaffTypeNames[] = {
    PIZZERIA_ENUM_NAME(D::QVStaffType, None),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Cashier_Begin),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Cashier1),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Cashier2),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Cashier3),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Cashier4),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Cashier_End),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Chef_Begin),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Chef1),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Chef2),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Chef3),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Chef4),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Chef5),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Chef6),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Chef_End),
    PIZZERIA_ENUM_NAME(D::QVStaffType, StockClerk_Begin),
    PIZZERIA_ENUM_NAME(D::QVStaffType, StockClerk1),
    PIZZERIA_ENUM_NAME(D::QVStaffType, StockClerk2),
    PIZZERIA_ENUM_NAME(D::QVStaffType, StockClerk3),
    PIZZERIA_ENUM_NAME(D::QVStaffType, StockClerk4),
    PIZZERIA_ENUM_NAME(D::QVStaffType, StockClerk5),
    PIZZERIA_ENUM_NAME(D::QVStaffType, StockClerk_End),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Busser_Begin),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Busser1),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Busser2),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Busser3),
    PIZZERIA_ENUM_NAME(D::QVStaffType, Busser_End),
    PIZZERIA_ENUM_NAME(D::QVStaffType, ADStaff_Begin),
    PIZZERIA_ENUM_NAME(D::QVStaffType, ADStaff_PRStaff),
    PIZZERIA_ENUM_NAME(D::QVStaffType, ADStaff_Investor),
    PIZZERIA_ENUM_NAME(D::QVStaffType, ADStaff_End),
};
constexpr EnumName kCustomerTypeNames[] = {
    PIZZERIA_ENUM_NAME(D::QVCustomerType, None),
    PIZZERIA_ENUM_NAME(D::QVCustomerType, Customer_Begin),
    PIZZERIA_ENUM_NAME(D::QVCustomerType, Customer1),
    PIZZERIA_ENUM_NAME(D::QVCustomerType, Customer2),
    PIZZERIA_ENUM_NAME(D::QVCustomerType, Customer3),
    PIZZERIA_ENUM_NAME(D::QVCustomerType, Customer4),
    PIZZERIA_ENUM_NAME(D::QVCustomerType, Customer5),
    PIZZERIA_ENUM_NAME(D::QVCustomerType, Customer6),
    PIZZERIA_ENUM_NAME(D::QVCustomerType, Customer_End),
    PIZZERIA_ENUM_NAME(D::QVCustomerType, CustomerCar_Begin),
    PIZZERIA_ENUM_NAME(D::QVCustomerType, CustomerCar1),
    PIZZERIA_ENUM_NAME(D::QVCustomerType, CustomerCar2),
    PIZZERIA_ENUM_NAME(D::QVCustomerType, CustomerCar3),
    PIZZERIA_ENUM_NAME(D::QVCustomerType, CustomerCar4),
    PIZZERIA_ENUM_NAME(D::QVCustomerType, CustomerCar_End),
};
constexpr EnumName kPaymentTypeNames[] = {
    PIZZERIA_ENUM_NAME(D::QVPaymentType, None),
    PIZZERIA_ENUM_NAME(D::QVPaymentType, CreditCard),
    PIZZERIA_ENUM_NAME(D::QVPaymentType, Cash),
};
constexpr EnumName kCashTypeNames[] = {
    PIZZERIA_ENUM_NAME(D::QVCashType, None),       PIZZERIA_ENUM_NAME(D::QVCashType, Cent_Begin),
    PIZZERIA_ENUM_NAME(D::QVCashType, Cent_1),     PIZZERIA_ENUM_NAME(D::QVCashType, Cent_5),
    PIZZERIA_ENUM_NAME(D::QVCashType, Cent_10),    PIZZERIA_ENUM_NAME(D::QVCashType, Cent_25),
    PIZZERIA_ENUM_NAME(D::QVCashType, Cent_50),    PIZZERIA_ENUM_NAME(D::QVCashType, Cent_End),
    PIZZERIA_ENUM_NAME(D::QVCashType, Bill_Begin), PIZZERIA_ENUM_NAME(D::QVCashType, Bill_1),
    PIZZERIA_ENUM_NAME(D::QVCashType, Bill_5),     PIZZERIA_ENUM_NAME(D::QVCashType, Bill_10),
    PIZZERIA_ENUM_NAME(D::QVCashType, Bill_20),    PIZZERIA_ENUM_NAME(D::QVCashType, Bill_50),
    PIZZERIA_ENUM_NAME(D::QVCashType, Bill_End),
};
constexpr EnumName kOrderAppServiceNames[] = {
    PIZZERIA_ENUM_NAME(D::QVOrderAppServiceType, None),
    PIZZERIA_ENUM_NAME(D::QVOrderAppServiceType, CleanupEmptyBox),
    PIZZERIA_ENUM_NAME(D::QVOrderAppServiceType, StaffPack),
    PIZZERIA_ENUM_NAME(D::QVOrderAppServiceType, StoreGrowthPack),
};
constexpr EnumName kStoreServiceNames[] = {
    PIZZERIA_ENUM_NAME(D::QVStoreServiceType, None),
    PIZZERIA_ENUM_NAME(D::QVStoreServiceType, DriveThru),
    PIZZERIA_ENUM_NAME(D::QVStoreServiceType, Delivery),
};
constexpr EnumName kStoreRatingFactorNames[] = {
    PIZZERIA_ENUM_NAME(D::QVStoreRatingFactorType, None),
    PIZZERIA_ENUM_NAME(D::QVStoreRatingFactorType, TotalCustomer),
    PIZZERIA_ENUM_NAME(D::QVStoreRatingFactorType, TotalSales),
    PIZZERIA_ENUM_NAME(D::QVStoreRatingFactorType, MenuVariety),
    PIZZERIA_ENUM_NAME(D::QVStoreRatingFactorType, StoreSize),
    PIZZERIA_ENUM_NAME(D::QVStoreRatingFactorType, StoreDecoration),
};
constexpr EnumName kShopItemNames[] = {
    PIZZERIA_ENUM_NAME(D::QVShopItem, None),
    PIZZERIA_ENUM_NAME(D::QVShopItem, MoneyPackRV),
    PIZZERIA_ENUM_NAME(D::QVShopItem, EnergyPackRV),
    PIZZERIA_ENUM_NAME(D::QVShopItem, BonusDaily),
};

// Both ends are included: 101 to 104 gives four values. The cast does not check that an enumerator
// exists for a number, so a gap in the enum would put an unnamed value in the list. A `first`
// above `last` gives an empty list.
template <typename E> std::vector<E> range(int first, int last) {
    std::vector<E> values;
    for (int n = first; n <= last; ++n)
        values.push_back(static_cast<E>(n));
    return values;
}

} // namespace

// Defines one `NamesOf` overload for an enum. The parameter has no name because only its type
// matters: it selects the overload, and the value passed is ignored. The name table is built on
// the first call and then reused.
#define PIZZERIA_NAMES_OF(Enum, table)                                                                       \
    const EnumNameTable& DescriptorElement::NamesOf(Enum) {                                                  \
        static const EnumNameTable names(table);                                                             \
        return names;                                                                                        \
    }
PIZZERIA_NAMES_OF(QVStaffType, kStaffTypeNames)
PIZZERIA_NAMES_OF(QVCustomerType, kCustomerTypeNames)
PIZZERIA_NAMES_OF(QVPaymentType, kPaymentTypeNames)
PIZZERIA_NAMES_OF(QVCashType, kCashTypeNames)
PIZZERIA_NAMES_OF(QVOrderAppServiceType, kOrderAppServiceNames)
PIZZERIA_NAMES_OF(QVStoreServiceType, kStoreServiceNames)
PIZZERIA_NAMES_OF(QVStoreRatingFactorType, kStoreRatingFactorNames)
PIZZERIA_NAMES_OF(QVShopItem, kShopItemNames)
#undef PIZZERIA_NAMES_OF

const std::vector<D::QVMapType>& D::GetAllMaps() {
    // The order counts: `IsLastMap` looks at the back and `NextMapOf` steps forward through it.
    // With `Map1` alone, `NextMapOf` gives `None` for every input and `GetNextEnvironment` gives
    // `Map1` for every index.
    static const std::vector<QVMapType> all{QVMapType::Map1};
    return all;
}
const std::vector<D::QVCityType>& D::GetAllCityTypes() {
    static const std::vector<QVCityType> all{QVCityType::City1};
    return all;
}
const std::vector<D::QVThemeType>& D::GetAllThemeTypes() {
    // Written out by hand, so a new theme appears only when it is added here. `ThemeNameOf` also
    // knows `Jungle2`, which this list does not hold.
    static const std::vector<QVThemeType> all{
        QVThemeType::Jungle1, QVThemeType::Desert1, QVThemeType::Winter1,        QVThemeType::IndustrialArea1,
        QVThemeType::Desert2, QVThemeType::Winter2, QVThemeType::IndustrialArea2};
    return all;
}
const std::vector<D::QVThemeType>& D::GetAllThemeTypeForDefense() {
    // The same four themes, in the same order, that open the list in `GetAllThemeTypes`: one from
    // each family.
    static const std::vector<QVThemeType> all{QVThemeType::Jungle1, QVThemeType::Desert1,
                                              QVThemeType::Winter1, QVThemeType::IndustrialArea1};
    return all;
}
const std::vector<D::QVCustomerType>& D::GetAllCustomerTypes() {
    // Six values. `GetRandomCustomerType` draws from this list, so widening the range also widens
    // what can be drawn.
    static const std::vector<QVCustomerType> all = range<QVCustomerType>(101, 106);
    return all;
}
const std::vector<D::QVCustomerType>& D::GetAllCustomerCarTypes() {
    // Kept apart from the walking-customer range, so the two random pickers cannot return each
    // other's values.
    static const std::vector<QVCustomerType> all = range<QVCustomerType>(201, 204);
    return all;
}
const std::vector<D::QVSpecialItemType>& D::GetAllSpecialItemTypes() {
    static const std::vector<QVSpecialItemType> all = range<QVSpecialItemType>(101, 103);
    return all;
}
const std::vector<D::QVOrderAppServiceType>& D::GetAllOrderAppServiceTypes() {
    static const std::vector<QVOrderAppServiceType> all{QVOrderAppServiceType::CleanupEmptyBox,
                                                        QVOrderAppServiceType::StaffPack,
                                                        QVOrderAppServiceType::StoreGrowthPack};
    return all;
}
const std::vector<D::QVStaffType>& D::GetAllStaffTypes() {
    // Joins the four group lists in the order cashier, chef, stock clerk, busser: 4 + 6 + 5 + 3 =
    // 18 entries. A change to a group's range carries over by itself, but a new group has to be
    // added to the loop. The pointers stay valid because each group list is itself a static.
    static const std::vector<QVStaffType> all = [] {
        std::vector<QVStaffType> staff;
        for (const auto* group : {&GetAllStaffTypeCashier(), &GetAllStaffTypeChef(),
                                  &GetAllStaffTypeStockClerk(), &GetAllStaffTypeBusser()})
            staff.insert(staff.end(), group->begin(), group->end());
        return staff;
    }();
    return all;
}
const std::vector<D::QVStaffType>& D::GetAllStaffTypeCashier() {
    static const std::vector<QVStaffType> all = range<QVStaffType>(101, 104);
    return all;
}
const std::vector<D::QVStaffType>& D::GetAllStaffTypeChef() {
    static const std::vector<QVStaffType> all = range<QVStaffType>(201, 206);
    return all;
}
const std::vector<D::QVStaffType>& D::GetAllStaffTypeStockClerk() {
    static const std::vector<QVStaffType> all = range<QVStaffType>(301, 305);
    return all;
}
const std::vector<D::QVStaffType>& D::GetAllStaffTypeBusser() {
    static const std::vector<QVStaffType> all = range<QVStaffType>(401, 403);
    return all;
}
const std::vector<D::QVStoreServiceType>& D::GetAllStoreServiceTypes() {
    static const std::vector<QVStoreServiceType> all{QVStoreServiceType::DriveThru,
                                                     QVStoreServiceType::Delivery};
    return all;
}
const std::vector<D::QVCashType>& D::GetAllCashTypes() {
    // Largest first, as change is counted out.
    static const std::vector<QVCashType> all = [] {
        // Bills go in first and cents after them, each still in ascending order: 201 to 205, then
        // 101 to 105.
        std::vector<QVCashType> cash = range<QVCashType>(201, 205);
        const auto cents = range<QVCashType>(101, 105);
        cash.insert(cash.end(), cents.begin(), cents.end());
        // The two halves are reversed separately so that bills stay ahead of cents: the result
        // runs 205 down to 201, then 105 down to 101. The 5 is the number of bills and must change
        // along with the first range.
        std::reverse(cash.begin(), cash.begin() + 5);
        std::reverse(cash.begin() + 5, cash.end());
        return cash;
    }();
    return all;
}
const std::vector<D::QVAvataType>& D::GetAllAvatas() {
    static const std::vector<QVAvataType> all{QVAvataType::Avata1};
    return all;
}
const std::vector<D::QVDailyQuestType>& D::GetAllDailyQuestTypes() {
    // Eight quests. `TargetOfDailyQuest` works out the target of `CompleteAllQuest` from this
    // list's size.
    static const std::vector<QVDailyQuestType> all = range<QVDailyQuestType>(101, 108);
    return all;
}
const std::vector<D::QVEnvironmentType>& D::GetAllEnvironmentTypes() {
    // Eleven entries, which is also the number of levels after which `GetEnvironmentTypeOf` starts
    // again from the first.
    static const std::vector<QVEnvironmentType> all = range<QVEnvironmentType>(101, 111);
    return all;
}

// True for the first member of each of the four groups in `GetAllStaffTypes`; an `ADStaff` value
// gives false.
bool D::Staff_IsFirstStaff(QVStaffType type) {
    return type == QVStaffType::Cashier1 || type == QVStaffType::Chef1 || type == QVStaffType::StockClerk1 ||
           type == QVStaffType::Busser1;
}

// The emptiness test must come first, since calling `back()` on an empty vector is undefined.
bool D::IsLastMap(QVMapType type) {
    const auto& maps = GetAllMaps();
    return !maps.empty() && maps.back() == type;
}

// The tests run from top to bottom and the first match decides. A value that matches no group
// gives `None`.
D::QVStaffKind D::StaffKindOf(QVStaffType type) {
    if (Staff_IsTypeCashier(type)) return QVStaffKind::Cashier;
    if (Staff_IsTypeChef(type)) return QVStaffKind::Chef;
    if (Staff_IsTypeStockClerk(type)) return QVStaffKind::StockClerk;
    if (Staff_IsTypeBusser(type)) return QVStaffKind::Busser;
    if (Staff_IsTypeADStaff(type)) return QVStaffKind::ADStaff;
    return QVStaffKind::None;
}

// Whole cents avoid the rounding of float amounts: `Bill_20` is 2000. `None` and the range markers
// fall to the default and count as 0.
int D::CashAmountOfInCent(QVCashType type) {
    switch (type) {
    case QVCashType::Cent_1:
        return 1;
    case QVCashType::Cent_5:
        return 5;
    case QVCashType::Cent_10:
        return 10;
    case QVCashType::Cent_25:
        return 25;
    case QVCashType::Cent_50:
        return 50;
    case QVCashType::Bill_1:
        return 100;
    case QVCashType::Bill_5:
        return 500;
    case QVCashType::Bill_10:
        return 1000;
    case QVCashType::Bill_20:
        return 2000;
    case QVCashType::Bill_50:
        return 5000;
    default:
        return 0;
    }
}

// The same amounts in whole currency units. Coins need their own cases because the default divides
// integers: 25 / 100 would give 0, while 2000 / 100 gives exactly 20 for `Bill_20`.
float D::CashAmountOf(QVCashType type) {
    switch (type) {
    case QVCashType::Cent_1:
        return 0.01f;
    case QVCashType::Cent_5:
        return 0.05f;
    case QVCashType::Cent_10:
        return 0.1f;
    case QVCashType::Cent_25:
        return 0.25f;
    case QVCashType::Cent_50:
        return 0.5f;
    default:
        return static_cast<float>(CashAmountOfInCent(type) / 100);
    }
}

// Coins are scaled back up to cents and bills are shown in whole units: `Cent_25` gives 0.25 * 100
// and reads "¢ 25", and `Bill_20` reads "$ 20". A type that is neither gives an empty string.
std::string D::CashStringOf(QVCashType type) {
    if (IsCashTypeCent(type)) return fmt::format("¢ {}", static_cast<int>(CashAmountOf(type) * 100.0f));
    if (IsCashTypeBill(type)) return fmt::format("$ {}", static_cast<int>(CashAmountOf(type)));
    return {};
}

// Takes the animation type as a plain integer and casts it back to the enum. The lengths are fixed
// numbers, so they have to be updated by hand if a clip changes. A result of 0 means that no
// length is listed for the type.
float D::AnimDurationOf(std::int32_t animType) {
    switch (static_cast<QVNPCAnimType>(animType)) {
    case QVNPCAnimType::Customer_IdleNormal:
        return 8.333f;
    case QVNPCAnimType::Customer_WaitMenu_Idle1:
        return 8.867f;
    case QVNPCAnimType::Customer_WaitMenu_Idle2:
        return 7.0f;
    case QVNPCAnimType::Customer_WaitMenu_Idle3:
        return 13.333f;
    case QVNPCAnimType::Customer_WaitMenu_Idle4:
        return 5.833f;
    default:
        return 0.0f;
    }
}

// Both outputs are cleared first, so a caller's old values never remain. At most one of them is
// then filled; `None` and `BonusDaily` leave both at 0.
void D::GetValueOfShopItem(QVShopItem shopItem, float& money, int& energy) {
    money = 0.0f;
    energy = 0;
    if (shopItem == QVShopItem::MoneyPackRV) money = AfxGlobal::RoundMoney(Define::RV_FreeCashInBank);
    if (shopItem == QVShopItem::EnergyPackRV) energy = Define::RV_FreeEnergyInBank;
}

bool D::GetShopPriceForCoinPack(QVShopItem, int& gem, int& gold) {
    gem = 0;
    gold = 0;
    return false;
}

// Gives `None` after the last map and also for a map that is not in the list, so callers cannot
// tell the two cases apart.
D::QVMapType D::NextMapOf(QVMapType type) {
    const auto& maps = GetAllMaps();
    if (maps.empty() || IsLastMap(type)) return QVMapType::None;
    const auto at = std::find(maps.begin(), maps.end(), type);
    if (at == maps.end() || std::next(at) == maps.end()) return QVMapType::None;
    return *std::next(at);
}

// Five indices in a row share a map: 0 to 4 give position 0, and 5 to 9 give position 1. Positions
// past the end wrap to the start of the list.
D::QVMapType D::GetNextEnvironment(int virtualIndex) {
    const auto& maps = GetAllMaps();
    if (maps.empty()) return QVMapType::None;
    const int position = static_cast<int>(static_cast<float>(virtualIndex) / 5.0f);
    const int count = static_cast<int>(maps.size());
    // The remainder of a negative number is negative in C++, so `count` is added and the remainder
    // taken again. With three maps, position -1 becomes (-1 + 3) % 3 = 2, a valid index.
    return maps[static_cast<std::size_t>(((position % count) + count) % count)];
}

// Cycles through the environments by level: with eleven entries, level 12 gives index 1. The size
// is cast to `int` so that a negative level keeps a negative remainder, which then selects the
// first entry.
D::QVEnvironmentType D::GetEnvironmentTypeOf(int realLevelIndex) {
    const auto& all = GetAllEnvironmentTypes();
    const int remainder = realLevelIndex % static_cast<int>(all.size());
    return remainder < 0 ? all.front() : all[static_cast<std::size_t>(remainder)];
}

// The numbered variants of a theme share one display name, so the name cannot be used to find the
// exact type again.
std::string D::ThemeNameOf(QVThemeType type) {
    switch (type) {
    case QVThemeType::Jungle1:
    case QVThemeType::Jungle2:
        return "JUNGLE";
    case QVThemeType::Desert1:
    case QVThemeType::Desert2:
        return "DESERT BASE";
    case QVThemeType::Winter1:
    case QVThemeType::Winter2:
        return "SNOW BASE";
    case QVThemeType::IndustrialArea1:
    case QVThemeType::IndustrialArea2:
        return "INDUSTRIAL AREA";
    default:
        return {};
    }
}

// Gives an empty string for a type without a case, so a new item needs one both here and in
// `DescriptionOfSpecialItem`.
std::string D::NameOfSpecialItem(QVSpecialItemType type) {
    switch (type) {
    case QVSpecialItemType::MoveVehicleByCrane:
        return "MOVE CAR";
    case QVSpecialItemType::EmptyValetSpace:
        return "EMPTY SPACE";
    case QVSpecialItemType::ShufflePassenger:
        return "SHUFFLE";
    default:
        return {};
    }
}

std::string D::DescriptionOfSpecialItem(QVSpecialItemType type) {
    switch (type) {
    case QVSpecialItemType::MoveVehicleByCrane:
        return "Tap any car in the parking lot to move it.";
    case QVSpecialItemType::EmptyValetSpace:
        return "Tap any car in the valet space to clear.";
    case QVSpecialItemType::ShufflePassenger:
        return "Tap anywhere to shuffle passengers.";
    default:
        return {};
    }
}

// The numbers repeat those in the enumerator names and are not read from them, so the two must be
// changed together. An unknown type gives 0, a target that any progress already meets.
float D::TargetOfDailyQuest(QVDailyQuestType type) {
    switch (type) {
    case QVDailyQuestType::DailyLogin:
        return 1;
    case QVDailyQuestType::Defeat50Waves:
        return 50;
    case QVDailyQuestType::ClearOneChapter:
        return 1;
    case QVDailyQuestType::Kill500Monsters:
        return 500;
    case QVDailyQuestType::Kill100MonstersBySpecificWeapon:
        return 100;
    case QVDailyQuestType::Earn350Coins:
        return 350;
    case QVDailyQuestType::UpgradeOneEquipment:
        return 1;
    case QVDailyQuestType::CompleteAllQuest:
        // One is taken off because this quest is itself in the list: 8 - 1 = 7 other quests to
        // finish.
        return static_cast<float>(GetAllDailyQuestTypes().size() - 1);
    default:
        return 0;
    }
}

namespace {

// Returns the value 0 for an empty list, so the enum type should have a meaning for 0.
template <class T> T pickOne(const std::vector<T>& list) {
    if (list.empty()) return static_cast<T>(0);
    // The upper bound passed is the list's size, and the index is used without a check. This
    // relies on `GetRange` never returning its upper bound: six entries need an index from 0 to 5.
    const int index = RandomGenerator::Instance().GetRange(0, static_cast<int>(list.size()));
    return list[static_cast<std::size_t>(index)];
}

} // namespace

DescriptorElement::QVCustomerType DescriptorElement::GetRandomCustomerType() {
    return pickOne(GetAllCustomerTypes());
}

DescriptorElement::QVCustomerType DescriptorElement::GetRandomCustomerCarType() {
    return pickOne(GetAllCustomerCarTypes());
}

// The list has one entry, so for now the draw can only give `Avata1`; more avatars take part once
// `GetAllAvatas` lists them.
DescriptorElement::QVAvataType DescriptorElement::GetRandomAvata() {
    return pickOne(GetAllAvatas());
}

} // namespace game
