/*
 * Acts as a namespace for the game's numeric vocabulary: the class has no instance data, only
 * nested enumerations and static functions over them. The tests and conversions take an enumerator
 * by value and answer from it, so game code can go from an exact object type to its broader kind,
 * from a counter to its serve table, or from an action to a button. For cooking, a recipe list
 * obtained for a menu kind can be handed straight to the machine filter, which also accepts a null
 * list. The only shared state is the set of lists built on first use, which callers receive by
 * reference.
 */
#pragma once

#include "game/datatype/EnumNameTable.h"

#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// The numbers that identify every object, recipe, player action, slot layout and rotation step. They are
// stored in save files and key the balance tables, so no member is ever renumbered. Groups are bracketed by
// `_Begin`/`_End` members; a value belongs to a group when it lies strictly between the two.
class QVInteractableType {
public:
    // Groups nest, so one value can belong to several: Ingredient_Cola (10501) lies inside
    // Ingredient_Drink (10500 to 10503), InventoryIngredient (10001 to 19999) and Inventory (4499
    // to 59999). The bounds of an inner group satisfy the outer test too: 10500 lies strictly
    // between 10001 and 19999 although it is a marker and not an ingredient.
    enum class QVType : std::int32_t {
        None = 0,
        NotUsed = 1,
        // The three counter groups have to be tested separately. One range from 10 to 42 would
        // also take in the markers 13, 30, 32 and 40 and the unassigned numbers between the
        // groups.
        Counter_FrontDesk_Begin = 10,
        Counter_FrontDesk1 = 11,
        Counter_FrontDesk2 = 12,
        Counter_FrontDesk_End = 13,
        Counter_DriveThru_Begin = 30,
        Counter_DriveThru1 = 31,
        Counter_DriveThru_End = 32,
        Counter_Delivery_Begin = 40,
        Counter_Delivery1 = 41,
        Counter_Delivery_End = 42,
        PreparationTray = 61,
        FoodWrapper = 71,
        PizzaWorkingBoard = 72,
        PizzaOvenOven = 81,
        FryerFryer = 82,
        PizzaOvenPizzaSliceDesk = 91,
        MenuObject = 101,
        // No fixed offset links counters to serve tables: the counters are 11, 12, 31 and 41, the
        // tables 201, 202 and 203, and two front desk counters stand against a single front table.
        // Use the conversion functions instead of arithmetic.
        MenuServeTable_Begin = 200,
        MenuServeTable_Front = 201,
        MenuServeTable_DriveThru = 202,
        MenuServeTable_Delivery = 203,
        MenuServeTable_End = 204,
        SignBoard_ConstructStore = 801,
        SignBoard_Open = 901,
        MenuTag_Begin = 1100,
        MenuTag_MenuTag = 1101,
        MenuTag_End = 1102,
        TrashCan_Begin = 2000,
        TrashCan_TrashCan = 2001,
        TrashCan_End = 2002,
        TipBox = 3001,
        ADContainerBox = 4001,
        // Starts one below InteractableGroup_Begin and runs to 59999, so it spans machines,
        // ingredients, storage racks, tables, the kiosk and decorations. TrashCan_TrashCan (2001)
        // falls below it and the container boxes, from 60000, above it. PizzaOvenOven (81) is
        // outside while PizzaOvenMachine_PizzaOven (5011) is inside.
        Inventory_Begin = 4499,
        InteractableGroup_Begin = 4500,
        InteractableGroup_PizzaMachine = 4501,
        InteractableGroup_End = 4502,
        PizzaMachine_Begin = 5000,
        PizzaMachine_PizzaMachine = 5001,
        PizzaMachine_End = 5002,
        PizzaOvenMachine_Begin = 5010,
        PizzaOvenMachine_PizzaOven = 5011,
        PizzaOvenMachine_End = 5012,
        FryerMachine_Begin = 5100,
        FryerMachine_Fryer = 5101,
        FryerMachine_End = 5102,
        DrinkMachine_Begin = 5200,
        DrinkMachine_Drink = 5201,
        DrinkMachine_End = 5202,
        InventoryIngredient_Begin = 10001,
        Ingredient_Dough = 10101,
        Ingredient_TomatoSauce = 10201,
        Ingredient_BBQSauce = 10202,
        Ingredient_BuffaloSauce = 10203,
        Ingredient_Cheese = 10301,
        Ingredient_Pepperoni = 10302,
        Ingredient_Mushroom = 10303,
        Ingredient_BlackOlive = 10304,
        Ingredient_GreenPepper = 10305,
        Ingredient_Sausage = 10401,
        Ingredient_Steak = 10402,
        Ingredient_Chicken = 10403,
        // This group is full: 10501 and 10502 are taken and 10503 is the end marker. A further
        // drink has no free number between the bounds, so a range test on them would not find it.
        Ingredient_Drink_Begin = 10500,
        Ingredient_Cola = 10501,
        Ingredient_LemonLime = 10502,
        Ingredient_Drink_End = 10503,
        Ingredient_FrenchFries = 10601,
        Ingredient_CheeseStick = 10602,
        InventoryIngredient_End = 19999,
        InventoryStorageContainer_Begin = 30000,
        StorageRackPizza_Begin = 30100,
        StorageRackPizza_Pizza = 30101,
        StorageRackPizza_End = 30102,
        StorageRackSide_Begin = 30200,
        StorageRackSide_Side = 30201,
        StorageRackSide_End = 30202,
        InventoryStorageContainer_End = 31999,
        // Begins just after InventoryStorageContainer_End, so the two groups do not overlap:
        // StorageContainerBox_Box (32101) fails a range test for InventoryStorageContainer, though
        // both groups lie within Inventory.
        InventoryBoxStorageContainer_Begin = 32000,
        StorageContainerBox_Begin = 32100,
        StorageContainerBox_Box = 32101,
        StorageContainerBox_End = 32102,
        InventoryBoxStorageContainer_End = 32999,
        InventoryTable_Begin = 40000,
        Table_Begin = 40100,
        Table_TableAnd2Chair_1 = 40101,
        Table_TableAnd4Chair_1 = 40111,
        Table_TableAnd4Chair_2 = 40112,
        Table_End = 40113,
        InventoryTable_End = 40999,
        // Lies past InventoryTable_End (40999) and far from the counter groups, so neither a table
        // nor a counter range covers the kiosk. It is still within Inventory.
        Kiosk_Begin = 41001,
        Kiosk_Kiosk = 41002,
        Kiosk_End = 41999,
        InventoryDecoration_Begin = 50000,
        DecorationPicture_Begin = 50200,
        DecorationPicture_Small1 = 50201,
        DecorationPicture_Small2 = 50202,
        DecorationPicture_Small3 = 50203,
        DecorationPicture_Small4 = 50204,
        DecorationPicture_Small5 = 50205,
        DecorationPicture_Small6 = 50206,
        DecorationPicture_End = 50207,
        DecorationPlant_Begin = 50300,
        DecorationPlant_Small1 = 50301,
        DecorationPlant_Small2 = 50302,
        DecorationPlant_Small3 = 50303,
        DecorationPlant_Small4 = 50304,
        DecorationPlant_Small5 = 50305,
        DecorationPlant_Small6 = 50306,
        DecorationPlant_End = 50307,
        DecorationShelf_Begin = 50400,
        DecorationShelf_Book = 50401,
        DecorationShelf_Plant = 50402,
        DecorationShelf_End = 50403,
        InventoryDecoration_End = 59998,
        Inventory_End = 59999,
        // Box numbers do not follow ingredient numbers by a constant. Dough goes from 10101 to
        // 60101, a difference of 50000, but tomato sauce goes from 10201 to 60102, a difference of
        // 49901. Pairing a box with its contents therefore needs explicit pairs.
        ContainerBox_Begin = 60000,
        ContainerBox_BoxItemSmall = 60011,
        ContainerBox_BoxFurnitureSmall = 60012,
        ContainerBox_PizzaDough = 60101,
        ContainerBox_TomatoSauce = 60102,
        ContainerBox_BBQSauce = 60103,
        ContainerBox_BuffaloSauce = 60104,
        ContainerBox_Cheese = 60105,
        ContainerBox_Pepperoni = 60106,
        ContainerBox_Mushroom = 60107,
        ContainerBox_BlackOlive = 60108,
        ContainerBox_GreenPepper = 60109,
        ContainerBox_Sausage = 60110,
        ContainerBox_Steak = 60111,
        ContainerBox_Chicken = 60112,
        ContainerBox_Cola = 60201,
        ContainerBox_LemonLime = 60202,
        ContainerBox_FrenchFries = 60301,
        ContainerBox_CheeseSticks = 60302,
        ContainerBox_End = 69999,
        // The inner ends leave room: 70102 and 70202 satisfy the strict range tests although no
        // member has those numbers.
        Storage_Begin = 70000,
        Storage_Pizza_Begin = 70100,
        Storage_Pizza = 70101,
        Storage_Pizza_End = 70103,
        Storage_Side_Begin = 70200,
        Storage_Side = 70201,
        Storage_Side_End = 70203,
        Storage_End = 79999,
        // A group of its own above Storage_End (79999), so a test on Storage_Begin and Storage_End
        // leaves Storage_Box out.
        Storage_Box_Begin = 80000,
        Storage_Box = 80001,
        Storage_Box_End = 80002,
        CustomerCup_Begin = 90100,
        CustomerCupCoffee = 90101,
        CustomerCupJuice = 90102,
        CustomerCupBlender = 90103,
        CustomerCup_End = 90104,
        CustomerTray = 90201,
        CustomerTrayTrash = 90202,
        CustomerPaymentType = 90301,
    };

    // Numbered independently of QVType, and the two sets collide: 5001 is ContainerBox here but
    // PizzaMachine_PizzaMachine there. Keep a raw integer together with the enumeration it came
    // from, because casting it to the other one compiles and yields a different meaning. There are
    // no group markers here, so range tests do not apply.
    enum class QVInteractableKind : std::int32_t {
        None = 0,
        Counter = 101,
        InventoryIngredient = 201,
        InventoryStorageRackPizza = 301,
        InventoryStorageRackSide = 302,
        InventroyStorageContainerBox = 303,
        InventoryTable = 401,
        InventoryDecoratorPicture = 501,
        InventoryDecoratorPlant = 502,
        InventoryDecoratorShelf = 503,
        InventoryPizzaMachine = 601,
        InventoryPizzaOvenMachine = 602,
        InventoryFryerMachine = 701,
        InventoryDrinkMachine = 801,
        ContainerBox = 5001,
        Storage_Pizza = 5101,
        Storage_Side = 5102,
        FoodWrapper = 6001,
        PizzaWorkingBoard = 6002,
        PizzaOvenOven = 6100,
        FryerGrill = 6101,
        PreparationTray = 7001,
        PizzaOvenPizzaSliceDesk = 7101,
    };

    // The numbers rise from Raw to Burned with gaps between them. As with every enumeration here,
    // the fixed underlying type lets any 32-bit integer be cast in, so a switch can meet a value
    // that has no name.
    enum class QVCookingStatus : std::int32_t {
        None = 0,
        Raw = 101,
        Cooking = 201,
        Cooked = 301,
        Burned = 401
    };

    enum class QVGrillWorkingStatus : std::int32_t { None = 0, Working = 1, Complete = 2 };

    // Actions numbered below 1000 belong to no group. Two groups put their marker on a number
    // ending in 1: Order_Begin is 5001 and Trash_Begin is 6001, so their first real actions are
    // 5002 and 6002.
    enum class QVInteractionType : std::int32_t {
        None = 0,
        Counter_StartCheckout = 1,
        Counter_StopCheckout = 2,
        Machine_Occupy = 11,
        Machine_Unoccupy = 12,
        MenuServeTable_Occupy = 21,
        MenuServeTable_Unoccupy = 22,
        Unlock_Target = 31,
        Construct_Store = 40,
        OpenClose_Signboard = 41,
        Common_Begin = 1000,
        CommonPickUp = 1001,
        CommonDrop = 1002,
        Common_End = 1003,
        Box_Begin = 2000,
        BoxOpen = 2001,
        BoxClose = 2002,
        BoxPlaceItem = 2003,
        BoxThrowAway = 2004,
        BoxPlaceAtShelf = 2005,
        Box_End = 2006,
        MenuTag_Begin = 3100,
        MenuTag_SetPrice = 3101,
        MenuTag_End = 3102,
        PlaceFurniture_Begin = 4000,
        PlaceFurniture_Place = 4011,
        PlaceFurniture_RotateNormal = 4021,
        PlaceFurniture_RotateInverse = 4022,
        PlaceFurniture_Repack = 4031,
        PlaceFurniture_End = 4041,
        Order_Begin = 5001,
        Order_AcceptOrder = 5002,
        Order_End = 5003,
        Trash_Begin = 6001,
        Trash_CleanUpTable = 6002,
        Trash_End = 6003,
    };

    // There are far fewer buttons than actions, so several actions must share a result of
    // InteractionButtonKindOf, and an action cannot be recovered from its button.
    enum class QVInteractionButtonKind : std::int32_t {
        None = 0,
        HandPick = 101,
        OpenClose = 111,
        Drop = 121
    };

    // The hundreds follow the layout and the last digit the spacing: 401, 402 and 403 are the
    // narrow, medium and wide forms of 4x2. The number is an identifier and not a capacity, as
    // Space1x1 being 101 shows; ContainableCountOf gives the count.
    enum class QVContainerSpaceType : std::int32_t {
        None = 0,
        Space1x1 = 101,
        Space2x2Narrow = 201,
        Space2x2Medium = 202,
        Space2x2Wide = 203,
        Space3x3Narrow = 301,
        Space3x3Medium = 302,
        Space3x3Wide = 303,
        Space4x2Narrow = 401,
        Space4x2Medium = 402,
        Space4x2Wide = 403,
        Space4x3Narrow = 501,
        Space4x3Medium = 502,
        Space4x3Wide = 503,
        SpaceCircle12Narrow = 601,
        SpaceCircle12Medium = 602,
        SpaceCircle12Wide = 603,
        SpaceIngredient8Set = 701,
        SpaceIngredientLiquid = 801,
    };

    enum class QVAttachAreaType : std::int32_t { None = 0, Floor = 101, Wall = 201 };

    // These values are not prefixes of the recipe numbers: Side is 301, yet its recipes start at
    // 2101, right after the drink range. Go through MenuKindOf to get from a recipe to its kind.
    enum class QVMenuKind : std::int32_t { None = 0, Pizza = 101, Drink = 201, Side = 301 };

    // Only the pizza range has a free number, 1008, which already passes a strict range test
    // although no recipe uses it. The drink and side ranges are full, with their end markers
    // directly after the last recipe.
    enum class QVMenuType : std::int32_t {
        None = 0,
        Pizza_Begin = 1000,
        PizzaCheese = 1001,
        PizzaPepperoni = 1002,
        PizzaSupreme = 1003,
        PizzaSteak = 1004,
        PizzaVeggie = 1005,
        PizzaBBQChicken = 1006,
        PizzaBuffaloChicken = 1007,
        Pizza_End = 1009,
        Drink_Begin = 2000,
        DrinkCola = 2001,
        DrinkLemonLime = 2002,
        Drink_End = 2003,
        Side_Begin = 2100,
        SideFrenchFries = 2101,
        SideCheeseSticks = 2102,
        Side_End = 2103,
    };

    // None (0) and Rotation0 (1001) are different values, so a zero-initialised field does not
    // hold Rotation0. Each quarter turn adds 1000: Rotation270 is 4001, and (4001 - 1001) / 1000 *
    // 90 gives 270.
    enum class QVRotationType : std::int32_t {
        None = 0,
        Rotation0 = 1001,
        Rotation90 = 2001,
        Rotation180 = 3001,
        Rotation270 = 4001,
    };

    // Member names, for the enumerations whose names are data.
    static const EnumNameTable& NamesOf(QVType);
    // The overload is picked at compile time from the argument's enumeration type, which keeps
    // equal numbers of different enumerations apart. Because these names are data, renaming an
    // enumerator can matter beyond the source code.
    static const EnumNameTable& NamesOf(QVInteractableKind);
    static const EnumNameTable& NamesOf(QVCookingStatus);
    static const EnumNameTable& NamesOf(QVGrillWorkingStatus);
    static const EnumNameTable& NamesOf(QVInteractionType);
    static const EnumNameTable& NamesOf(QVInteractionButtonKind);
    static const EnumNameTable& NamesOf(QVContainerSpaceType);
    static const EnumNameTable& NamesOf(QVAttachAreaType);
    static const EnumNameTable& NamesOf(QVMenuKind);
    static const EnumNameTable& NamesOf(QVMenuType);
    static const EnumNameTable& NamesOf(QVRotationType);
    // Uses the value twice: its type selects the table and its number is the key. For
    // QVMenuKind::Drink it looks up 201 in the menu kind table; in the QVType table 201 would be
    // MenuServeTable_Front. An enumeration without a NamesOf overload fails to compile here, so a
    // new one needs its overload first.
    template <typename E> static std::string ToString(E value) {
        return NamesOf(value).NameOf(static_cast<std::int32_t>(value));
    }

    // Tests on an object type.
    static bool IsTypeCounter(QVType type);
    static bool IsTypeCounterOrKiosk(QVType type);
    static bool IsInteractableTypeKiosk(QVType type);
    static bool IsInteractableTypeFrontDesk(QVType type);
    static bool IsInteractableTypeDriveThruDesk(QVType type);
    static bool IsInteractableTypeDeliveryDesk(QVType type);
    static bool IsInteractableTypeMenuServeTable(QVType type);
    static bool IsInteractableTypeMenuServeTableFront(QVType type);
    static bool IsInteractableTypeMenuServeTableDriveThru(QVType type);
    static bool IsInteractableTypeMenuServeTableDelivery(QVType type);
    static bool IsInteractableTypePizzaOvenOven(QVType type);
    static bool IsInteractableTypePreparationTray(QVType type);
    static bool IsInteractableTypeFoodWrapper(QVType type);
    static bool IsInteractableTypeBoxStorage(QVType type);
    // Like the other tests with Kind in their name, this takes a QVType. Passing a
    // QVInteractableKind does not compile, since scoped enumerations do not convert to each other.
    static bool IsInteractableKindTrayTrash(QVType type);
    static bool IsInteractableKindCustomerCup(QVType type);
    static bool IsTypeSignboardConstructStore(QVType type);
    static bool IsTypeSignboardOpenCloseStore(QVType type);
    static bool IsInteractableKindIngredient(QVType type);
    static bool DoesItemChangePurchasableMenu(QVType type);
    // The sauces, 10201 to 10203, have no markers of their own inside the ingredient group, unlike
    // the drinks, so there is no begin and end pair to test them against.
    static bool IsInteractableKindIngredientSauce(QVType type);
    static bool IsIngredientTypeDrink(QVType type);
    static bool IsInteractableKindContainerBox(QVType type);
    static bool IsInteractableKindStorage(QVType type);
    static bool IsInteractableKindStorageRack(QVType type);
    static bool IsInteractableKindTrashCan(QVType type);
    static bool IsInteractableKindMenuTag(QVType type);
    static bool IsInteractableKindInventory(QVType type);
    static bool IsInteractableKindInventoryStorageContainer(QVType type);
    static bool IsInteractableKindInventoryBoxStorageContainer(QVType type);
    static bool IsInteractableKindInventoryDecorator(QVType type);
    static bool IsInteractableKindInventoryTable(QVType type);
    // The machine groups run from 5000 to 5202 with markers in between; a single range over them
    // would also accept values such as 5010 and 5100. InteractableGroup_PizzaMachine (4501) lies
    // below all of them.
    static bool IsInteractableKindMachine(QVType type);
    static bool IsInteractableKindPizzaMachine(QVType type);
    static bool IsInteractableKindPizzaOvenMachine(QVType type);
    static bool IsInteractableKindFryerMachine(QVType type);
    static bool IsInteractableKindDrinkMachine(QVType type);
    static bool IsInteractableKindGroupObject(QVType type);
    static bool IsInteractableKindTipBox(QVType type);
    static bool IsInteractableKindADContainerBox(QVType type);
    static bool IsMachineStaffCanWork(QVType type);
    static bool CanInstallInteractableTypeAtPlace(QVType type);
    static bool IsFreeIngredient(QVType type);

    // Conversions.
    static QVInteractableKind InteractableKindOf(QVType type);
    static QVType MenuServeTableOfCounter(QVType counter);
    static QVType GetMenuServeTableFor(QVType counterType);
    static int ContainableCountOf(QVContainerSpaceType spaceType);
    static QVInteractionButtonKind InteractionButtonKindOf(QVInteractionType action);
    static QVMenuKind MenuKindOf(QVMenuType menu);
    static bool IsMenuTypePizza(QVMenuType menu);
    static bool IsMenuHaveWrapper(QVMenuType menu);
    static bool IsMenuTypeDrink(QVMenuType menu);
    static bool IsMenuTypeSide(QVMenuType menu);
    static bool IsMenuTypeCola(QVMenuType menu);
    static bool IsMenuTypeAid(QVMenuType menu);
    static bool IsMenuTypeCanBeCookedInMachine(QVType machineType, QVMenuType menu);
    // The given menus, in order, that the machine can make; empty optional for another machine type, no
    // menus, or no match.
    static std::optional<std::vector<QVMenuType>>
    GetPossibleMenusInMachine(QVType machineType, const std::vector<QVMenuType>* menus);
    // The base rotation turned by the step about its own vertical axis.
    static glm::quat RotationOf(const glm::quat& baseRotation, QVRotationType rotationType);
    // Adding 1000 is not enough to step a rotation, because 4001 + 1000 is 5001, which is no
    // member; the cycle has to wrap explicitly.
    static QVRotationType RotateTypeRotate(QVRotationType type);
    static QVRotationType RotateTypeInverseRotate(QVRotationType type);

    // Shared lists, built on first use; callers read them and never change them.
    static const std::vector<QVInteractableKind>& GetAllInteractableKinds();
    // Bind the result to a const reference to avoid copying the list, and take a copy before
    // sorting or filtering it.
    static const std::vector<QVCookingStatus>& GetAllCookedStatus();
    static const std::vector<QVCookingStatus>& GetAllCookedStatusToMakeMenu();
    // The object type getters below share one return type, so calling the wrong one still
    // compiles; check the name when changing a call.
    static const std::vector<QVType>& GetAllInteractableTypes();
    static const std::vector<QVType>& GetAllInteractablePriceTagTypes();
    static const std::vector<QVType>& GetAllInteractableMenuTagTypes();
    static const std::vector<QVType>& GetAllInteractableTrashCanTypes();
    static const std::vector<QVType>& GetAllInteractableMachineTypes();
    static const std::vector<QVType>& GetAllPizzaMachineGroup();
    static const std::vector<QVType>& GetAllInteractablePizzaMachineTypes();
    static const std::vector<QVType>& GetAllInteractablePizzaOvenMachineTypes();
    static const std::vector<QVType>& GetAllInteractableFryerMachineTypes();
    static const std::vector<QVType>& GetAllInteractableDrinkMachineTypes();
    static const std::vector<QVType>& GetAllInventoryTypes();
    static const std::vector<QVType>& GetAllInventoryTypeIngredient();
    static const std::vector<QVType>& GetAllInventoryTables();
    static const std::vector<QVType>& GetAllInventoryTypeStorageContainer();
    static const std::vector<QVType>& GetAllInventoryTypeBoxStorageContainer();
    static const std::vector<QVType>& GetAllInventoryTypeDecoration();
    static const std::vector<QVType>& GetAllStorageTypes();
    static const std::vector<QVType>& GetAllContainerBoxTypes();
    static const std::vector<QVType>& GetAllCounterTypesForStaff();
    static const std::vector<QVType>& GetAllCounterTypesForKiosk();
    static const std::vector<QVInteractionType>& GetAllInteractableActions();
    static const std::vector<QVInteractionType>& GetAllInteractionForBox();
    static const std::vector<QVMenuType>& GetAllMenuTypes();
    // Null for a kind without recipes.
    static const std::vector<QVMenuType>* GetMenuTypesFor(QVMenuKind kind);
    static const std::vector<QVMenuType>& GetAllDefaultAcquiredMenus();
};

} // namespace game
