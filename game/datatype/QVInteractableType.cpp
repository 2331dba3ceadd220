/*
 * Classifies the numbered item, action and menu types of the store and maps them to one another.
 * Each enum has a name table behind NamesOf; on first use the tables for types, actions and menus
 * are walked once and their members sorted into cached lists. Group tests compare a member's
 * number with the numbers of its _Begin and _End bounds, so a member's place in the numbering
 * decides what it counts as. The larger mappings are chains of these tests, and the list builders
 * call the same tests. Once the lists are built, no state changes.
 */
#include "game/datatype/QVInteractableType.h"

#include <glm/gtc/constants.hpp>

#include <string_view>

namespace game {

namespace {

using T = QVInteractableType;
using QVType = T::QVType;
using QVMenuType = T::QVMenuType;

// This table is also the source of the type lists: a member missing here gets into none of them,
// even when a group test accepts its number. The _Begin and _End rows give the bounds names too,
// and isBound sifts them out again. The array's own name matters, because PIZZERIA_NAMES_OF puts
// it together from the enum's name.
constexpr EnumName kQVTypeNames[] = {
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, None),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, NotUsed),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Counter_FrontDesk_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Counter_FrontDesk1),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Counter_FrontDesk2),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Counter_FrontDesk_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Counter_DriveThru_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Counter_DriveThru1),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Counter_DriveThru_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Counter_Delivery_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Counter_Delivery1),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Counter_Delivery_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, PreparationTray),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, FoodWrapper),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, PizzaWorkingBoard),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, PizzaOvenOven),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, FryerFryer),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, PizzaOvenPizzaSliceDesk),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, MenuObject),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, MenuServeTable_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, MenuServeTable_Front),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, MenuServeTable_DriveThru),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, MenuServeTable_Delivery),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, MenuServeTable_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, SignBoard_ConstructStore),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, SignBoard_Open),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, MenuTag_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, MenuTag_MenuTag),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, MenuTag_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, TrashCan_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, TrashCan_TrashCan),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, TrashCan_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, TipBox),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ADContainerBox),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Inventory_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, InteractableGroup_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, InteractableGroup_PizzaMachine),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, InteractableGroup_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, PizzaMachine_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, PizzaMachine_PizzaMachine),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, PizzaMachine_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, PizzaOvenMachine_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, PizzaOvenMachine_PizzaOven),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, PizzaOvenMachine_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, FryerMachine_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, FryerMachine_Fryer),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, FryerMachine_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DrinkMachine_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DrinkMachine_Drink),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DrinkMachine_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, InventoryIngredient_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Ingredient_Dough),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Ingredient_TomatoSauce),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Ingredient_BBQSauce),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Ingredient_BuffaloSauce),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Ingredient_Cheese),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Ingredient_Pepperoni),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Ingredient_Mushroom),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Ingredient_BlackOlive),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Ingredient_GreenPepper),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Ingredient_Sausage),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Ingredient_Steak),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Ingredient_Chicken),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Ingredient_Drink_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Ingredient_Cola),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Ingredient_LemonLime),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Ingredient_Drink_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Ingredient_FrenchFries),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Ingredient_CheeseStick),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, InventoryIngredient_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, InventoryStorageContainer_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, StorageRackPizza_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, StorageRackPizza_Pizza),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, StorageRackPizza_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, StorageRackSide_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, StorageRackSide_Side),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, StorageRackSide_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, InventoryStorageContainer_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, InventoryBoxStorageContainer_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, StorageContainerBox_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, StorageContainerBox_Box),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, StorageContainerBox_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, InventoryBoxStorageContainer_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, InventoryTable_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Table_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Table_TableAnd2Chair_1),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Table_TableAnd4Chair_1),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Table_TableAnd4Chair_2),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Table_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, InventoryTable_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Kiosk_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Kiosk_Kiosk),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Kiosk_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, InventoryDecoration_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationPicture_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationPicture_Small1),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationPicture_Small2),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationPicture_Small3),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationPicture_Small4),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationPicture_Small5),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationPicture_Small6),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationPicture_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationPlant_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationPlant_Small1),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationPlant_Small2),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationPlant_Small3),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationPlant_Small4),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationPlant_Small5),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationPlant_Small6),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationPlant_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationShelf_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationShelf_Book),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationShelf_Plant),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, DecorationShelf_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, InventoryDecoration_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Inventory_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_BoxItemSmall),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_BoxFurnitureSmall),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_PizzaDough),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_TomatoSauce),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_BBQSauce),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_BuffaloSauce),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_Cheese),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_Pepperoni),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_Mushroom),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_BlackOlive),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_GreenPepper),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_Sausage),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_Steak),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_Chicken),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_Cola),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_LemonLime),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_FrenchFries),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_CheeseSticks),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, ContainerBox_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Storage_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Storage_Pizza_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Storage_Pizza),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Storage_Pizza_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Storage_Side_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Storage_Side),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Storage_Side_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Storage_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Storage_Box_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Storage_Box),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, Storage_Box_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, CustomerCup_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, CustomerCupCoffee),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, CustomerCupJuice),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, CustomerCupBlender),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, CustomerCup_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, CustomerTray),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, CustomerTrayTrash),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVType, CustomerPaymentType),
};
// There are no bound rows here, so GetAllInteractableKinds hands out each row, None included.
// InventroyStorageContainerBox is spelled as the enum member is, and InteractableKindOf uses the
// same spelling.
constexpr EnumName kQVInteractableKindNames[] = {
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, None),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, Counter),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, InventoryIngredient),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, InventoryStorageRackPizza),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, InventoryStorageRackSide),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, InventroyStorageContainerBox),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, InventoryTable),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, InventoryDecoratorPicture),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, InventoryDecoratorPlant),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, InventoryDecoratorShelf),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, InventoryPizzaMachine),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, InventoryPizzaOvenMachine),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, InventoryFryerMachine),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, InventoryDrinkMachine),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, ContainerBox),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, Storage_Pizza),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, Storage_Side),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, FoodWrapper),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, PizzaWorkingBoard),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, PizzaOvenOven),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, FryerGrill),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, PreparationTray),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractableKind, PizzaOvenPizzaSliceDesk),
};
// Burned has a name here but is left out of both cooking status lists further down, which are
// written by hand and do not follow this table.
constexpr EnumName kQVCookingStatusNames[] = {
    PIZZERIA_ENUM_NAME(QVInteractableType::QVCookingStatus, None),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVCookingStatus, Raw),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVCookingStatus, Cooking),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVCookingStatus, Cooked),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVCookingStatus, Burned),
};
constexpr EnumName kQVGrillWorkingStatusNames[] = {
    PIZZERIA_ENUM_NAME(QVInteractableType::QVGrillWorkingStatus, None),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVGrillWorkingStatus, Working),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVGrillWorkingStatus, Complete),
};
// These names steer actionLists: a row with _Begin or _End in its name is skipped and the others
// join the list of all actions, even those for which InteractionButtonKindOf has no button.
constexpr EnumName kQVInteractionTypeNames[] = {
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, None),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, Counter_StartCheckout),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, Counter_StopCheckout),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, Machine_Occupy),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, Machine_Unoccupy),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, MenuServeTable_Occupy),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, MenuServeTable_Unoccupy),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, Unlock_Target),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, Construct_Store),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, OpenClose_Signboard),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, Common_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, CommonPickUp),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, CommonDrop),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, Common_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, Box_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, BoxOpen),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, BoxClose),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, BoxPlaceItem),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, BoxThrowAway),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, BoxPlaceAtShelf),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, Box_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, MenuTag_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, MenuTag_SetPrice),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, MenuTag_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, PlaceFurniture_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, PlaceFurniture_Place),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, PlaceFurniture_RotateNormal),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, PlaceFurniture_RotateInverse),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, PlaceFurniture_Repack),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, PlaceFurniture_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, Order_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, Order_AcceptOrder),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, Order_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, Trash_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, Trash_CleanUpTable),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionType, Trash_End),
};
constexpr EnumName kQVInteractionButtonKindNames[] = {
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionButtonKind, None),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionButtonKind, HandPick),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionButtonKind, OpenClose),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVInteractionButtonKind, Drop),
};
// A name here does not give a space type its capacity. ContainableCountOf works from the number,
// so a new member must also have a number that one of its cases accepts, or it counts as holding
// 0.
constexpr EnumName kQVContainerSpaceTypeNames[] = {
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, None),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, Space1x1),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, Space2x2Narrow),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, Space2x2Medium),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, Space2x2Wide),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, Space3x3Narrow),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, Space3x3Medium),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, Space3x3Wide),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, Space4x2Narrow),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, Space4x2Medium),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, Space4x2Wide),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, Space4x3Narrow),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, Space4x3Medium),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, Space4x3Wide),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, SpaceCircle12Narrow),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, SpaceCircle12Medium),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, SpaceCircle12Wide),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, SpaceIngredient8Set),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVContainerSpaceType, SpaceIngredientLiquid),
};
constexpr EnumName kQVAttachAreaTypeNames[] = {
    PIZZERIA_ENUM_NAME(QVInteractableType::QVAttachAreaType, None),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVAttachAreaType, Floor),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVAttachAreaType, Wall),
};
constexpr EnumName kQVMenuKindNames[] = {
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuKind, None),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuKind, Pizza),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuKind, Drink),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuKind, Side),
};
// The rows feed menuLists, where the ranges between the bounds split them into pizza, drink and
// side. The None row passes isBound and is dropped there by a test of its own.
constexpr EnumName kQVMenuTypeNames[] = {
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuType, None),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuType, Pizza_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuType, PizzaCheese),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuType, PizzaPepperoni),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuType, PizzaSupreme),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuType, PizzaSteak),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuType, PizzaVeggie),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuType, PizzaBBQChicken),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuType, PizzaBuffaloChicken),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuType, Pizza_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuType, Drink_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuType, DrinkCola),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuType, DrinkLemonLime),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuType, Drink_End),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuType, Side_Begin),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuType, SideFrenchFries),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuType, SideCheeseSticks),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVMenuType, Side_End),
};
// RotateTypeRotate and RotateTypeInverseRotate name each of these members in their cases, and
// RotationOf turns the last three into quarter turns. A further angle would have to be worked into
// all three methods.
constexpr EnumName kQVRotationTypeNames[] = {
    PIZZERIA_ENUM_NAME(QVInteractableType::QVRotationType, None),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVRotationType, Rotation0),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVRotationType, Rotation90),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVRotationType, Rotation180),
    PIZZERIA_ENUM_NAME(QVInteractableType::QVRotationType, Rotation270),
};

// A scoped enum does not turn into an integer by itself, and the group tests need plain numbers to
// compare.
constexpr std::int32_t v(QVType type) {
    return static_cast<std::int32_t>(type);
}
// The menu form of the same step. Other enums have no overload, so actions and space types are
// cast where they are used.
constexpr std::int32_t v(QVMenuType menu) {
    return static_cast<std::int32_t>(menu);
}

// Strictly between the two numbers, as group membership is defined.
constexpr bool between(std::int32_t value, std::int32_t begin, std::int32_t end) {
    // With the ends 2000 and 2006, the numbers 2001 to 2005 pass and both ends fail. Accepting the
    // ends would make the _Begin and _End members count as real items. Two ends that follow each
    // other directly leave an empty group.
    return begin < value && value < end;
}
// The bounds are not members of their own group: Table_Begin tested against Table_Begin and
// Table_End gives false. Since just the number counts, a new member joins a group by being
// numbered between its bounds, with no change to the test.
constexpr bool inGroup(QVType type, QVType begin, QVType end) {
    return between(v(type), v(begin), v(end));
}

// An entry without a name is treated as a bound too, which keeps it out of the lists.
bool isBound(std::string_view name) {
    // The whole name is searched, not just its ending, so a real member must not have _Begin or
    // _End anywhere in its name or it would vanish from the lists.
    return name.empty() || name.find("_Begin") != std::string_view::npos ||
           name.find("_End") != std::string_view::npos;
}

// Every member that is not a group bound, in ascending order.
template <typename E> std::vector<E> membersWithoutBounds(const EnumNameTable& names) {
    std::vector<E> members;
    // Members come out in the order of the table's entries. None is not a bound by name and
    // passes, so a caller that does not want it has to skip it, as menuLists does.
    for (const EnumName& entry : names.Entries())
        if (!isBound(entry.name)) members.push_back(static_cast<E>(entry.value));
    return members;
}

// Gathered in one struct so that a single walk over the names fills everything. A type may sit in
// several lists at once: number 5001 goes into all, machine and pizzaMachine.
struct TypeLists {
    std::vector<QVType> all, priceTag, menuTag, trashCan, machine, pizzaMachineGroup, pizzaMachine, pizzaOven,
        fryer, drink, inventory, ingredient, table, storageRack, boxShelf, decoration, storage, containerBox,
        staffCounter, kiosk;
};

// The lists are built on the first call, once even if several threads arrive together, and later
// calls hand back the same object. The tests called while building must not ask for typeLists
// themselves, because entering a static's initialisation again from within it is undefined
// behaviour.
const TypeLists& typeLists() {
    static const TypeLists lists = [] {
        TypeLists l;
        // The argument None just picks the NamesOf overload by its type; its value is ignored.
        for (QVType type : membersWithoutBounds<QVType>(T::NamesOf(QVType::None))) {
            const std::int32_t n = v(type);
            // Added without a test, so None and NotUsed are in this list too, as neither name
            // marks a bound.
            l.all.push_back(type);
            // From here on each test stands alone, with no else, so one type can join several
            // lists. The lists chosen by a literal number do not grow by themselves: a new member
            // of such a group is accepted by the range tests but stays out of its list until its
            // number is added here.
            if (n == 1101) l.menuTag.push_back(type);
            if (n == 2001) l.trashCan.push_back(type);
            if (n == 4501) l.pizzaMachineGroup.push_back(type);
            // The machine list takes four exact numbers, and each of them also goes into one of
            // the four narrower lists below. Number 4501 is absent, so the machine group is not
            // listed as a machine.
            if (n == 5001 || n == 5011 || n == 5101 || n == 5201) l.machine.push_back(type);
            if (n == 5001) l.pizzaMachine.push_back(type);
            if (n == 5011) l.pizzaOven.push_back(type);
            if (n == 5101) l.fryer.push_back(type);
            if (n == 5201) l.drink.push_back(type);
            // These lists ask the class's own tests, so a new member numbered inside the right
            // bounds and named in the table joins them with no change here.
            if (T::IsInteractableKindInventory(type)) l.inventory.push_back(type);
            if (T::IsInteractableKindIngredient(type)) l.ingredient.push_back(type);
            if (T::IsInteractableKindInventoryTable(type)) l.table.push_back(type);
            if (T::IsInteractableKindInventoryStorageContainer(type)) l.storageRack.push_back(type);
            if (T::IsInteractableKindInventoryBoxStorageContainer(type)) l.boxShelf.push_back(type);
            if (T::IsInteractableKindInventoryDecorator(type)) l.decoration.push_back(type);
            if (T::IsInteractableKindStorage(type)) l.storage.push_back(type);
            if (T::IsInteractableKindContainerBox(type)) l.containerBox.push_back(type);
            // Counters are recognised by the bit mask in IsTypeCounter, so a new counter needs its
            // bit there before it shows up in this list.
            if (T::IsTypeCounter(type)) l.staffCounter.push_back(type);
            if (T::IsInteractableTypeKiosk(type)) l.kiosk.push_back(type);
        }
        return l;
    }();
    return lists;
}

// The box list is a part of the full list and keeps the same order, since both are filled in one
// walk.
struct ActionLists {
    std::vector<T::QVInteractionType> all, box;
};

// Built once on first use in the same way as typeLists, and read through const references
// afterwards.
const ActionLists& actionLists() {
    static const ActionLists lists = [] {
        ActionLists l;
        for (auto action :
             membersWithoutBounds<T::QVInteractionType>(T::NamesOf(T::QVInteractionType::None))) {
            // The None action is kept here, so code that offers these to a player has to pass over
            // it.
            l.all.push_back(action);
            // Accepts the numbers 2001 to 2005. An action numbered 2006 or above is not listed for
            // boxes unless this upper end moves with it.
            if (between(static_cast<std::int32_t>(action), 2000, 2006)) l.box.push_back(action);
        }
        return l;
    }();
    return lists;
}

// The full menu list and its split by kind; GetMenuTypesFor hands out pointers to the three
// narrower lists.
struct MenuLists {
    std::vector<QVMenuType> all, pizza, drink, side;
};

const MenuLists& menuLists() {
    static const MenuLists lists = [] {
        MenuLists l;
        for (QVMenuType menu : membersWithoutBounds<QVMenuType>(T::NamesOf(QVMenuType::None))) {
            // Skipped before anything is added, so no menu list holds None, unlike the full lists
            // of types and actions.
            if (menu == QVMenuType::None) continue;
            l.all.push_back(menu);
            // A menu outside all three ranges stays in the full list alone, and MenuKindOf answers
            // None for it.
            if (T::IsMenuTypePizza(menu)) l.pizza.push_back(menu);
            if (T::IsMenuTypeDrink(menu)) l.drink.push_back(menu);
            if (T::IsMenuTypeSide(menu)) l.side.push_back(menu);
        }
        return l;
    }();
    return lists;
}

} // namespace

// Writes one NamesOf overload per enum. The ## marks join the pieces, so QVMenuKind makes the body
// use kQVMenuKindNames, and a table under another name fails to compile. The parameter is unnamed
// because its type alone chooses the overload. The table is static, so the returned reference
// stays valid after the call.
#define PIZZERIA_NAMES_OF(Enum)                                                                              \
    const EnumNameTable& QVInteractableType::NamesOf(Enum) {                                                 \
        static const EnumNameTable table(k##Enum##Names);                                                    \
        return table;                                                                                        \
    }
// A further enum needs three things: its name array above, a NamesOf declaration in the class and
// a line here. The macro is undefined after the last use so that it does not leak into the rest of
// the code.
PIZZERIA_NAMES_OF(QVType)
PIZZERIA_NAMES_OF(QVInteractableKind)
PIZZERIA_NAMES_OF(QVCookingStatus)
PIZZERIA_NAMES_OF(QVGrillWorkingStatus)
PIZZERIA_NAMES_OF(QVInteractionType)
PIZZERIA_NAMES_OF(QVInteractionButtonKind)
PIZZERIA_NAMES_OF(QVContainerSpaceType)
PIZZERIA_NAMES_OF(QVAttachAreaType)
PIZZERIA_NAMES_OF(QVMenuKind)
PIZZERIA_NAMES_OF(QVMenuType)
PIZZERIA_NAMES_OF(QVRotationType)
#undef PIZZERIA_NAMES_OF

bool T::IsTypeCounter(QVType type) {
    // The four counters as one bit mask; every counter number is below 64.
    constexpr std::uint64_t mask = (1ull << 11) | (1ull << 12) | (1ull << 31) | (1ull << 41);
    const std::int32_t n = v(type);
    // The range check must come before the shift, since shifting a 64-bit value by a negative
    // amount or by 64 and more is undefined. For 12 the shifted mask ends in a 1 and the answer is
    // true; for 13 it ends in a 0; 100 stops at the range check. The group bounds have no bit, so
    // they give false.
    return n >= 0 && n < 64 && ((mask >> n) & 1u) != 0;
}
// The counter mask has no part in the kiosk test, so both are asked. InteractableKindOf relies on
// this to give kiosks the Counter kind.
bool T::IsTypeCounterOrKiosk(QVType type) {
    return IsTypeCounter(type) || IsInteractableTypeKiosk(type);
}
bool T::IsInteractableTypeKiosk(QVType type) {
    return inGroup(type, QVType::Kiosk_Begin, QVType::Kiosk_End);
}
// A range test, so another front desk numbered between the bounds passes here at once, but
// IsTypeCounter would still refuse it until its bit is set.
bool T::IsInteractableTypeFrontDesk(QVType type) {
    return inGroup(type, QVType::Counter_FrontDesk_Begin, QVType::Counter_FrontDesk_End);
}
bool T::IsInteractableTypeDriveThruDesk(QVType type) {
    return inGroup(type, QVType::Counter_DriveThru_Begin, QVType::Counter_DriveThru_End);
}
bool T::IsInteractableTypeDeliveryDesk(QVType type) {
    return inGroup(type, QVType::Counter_Delivery_Begin, QVType::Counter_Delivery_End);
}
// Accepts any serving table, while the three tests that follow each ask for one exact member.
bool T::IsInteractableTypeMenuServeTable(QVType type) {
    return inGroup(type, QVType::MenuServeTable_Begin, QVType::MenuServeTable_End);
}
bool T::IsInteractableTypeMenuServeTableFront(QVType type) {
    return type == QVType::MenuServeTable_Front;
}
bool T::IsInteractableTypeMenuServeTableDriveThru(QVType type) {
    return type == QVType::MenuServeTable_DriveThru;
}
bool T::IsInteractableTypeMenuServeTableDelivery(QVType type) {
    return type == QVType::MenuServeTable_Delivery;
}
bool T::IsInteractableTypePizzaOvenOven(QVType type) {
    return type == QVType::PizzaOvenOven;
}
bool T::IsInteractableTypePreparationTray(QVType type) {
    return type == QVType::PreparationTray;
}
bool T::IsInteractableTypeFoodWrapper(QVType type) {
    return type == QVType::FoodWrapper;
}
// Has its own pair of bounds, apart from the Storage_Begin and Storage_End pair that
// IsInteractableKindStorage uses.
bool T::IsInteractableTypeBoxStorage(QVType type) {
    return inGroup(type, QVType::Storage_Box_Begin, QVType::Storage_Box_End);
}
bool T::IsInteractableKindTrayTrash(QVType type) {
    return type == QVType::CustomerTrayTrash;
}
bool T::IsInteractableKindCustomerCup(QVType type) {
    return inGroup(type, QVType::CustomerCup_Begin, QVType::CustomerCup_End);
}
bool T::IsTypeSignboardConstructStore(QVType type) {
    return type == QVType::SignBoard_ConstructStore;
}
bool T::IsTypeSignboardOpenCloseStore(QVType type) {
    return type == QVType::SignBoard_Open;
}
bool T::IsInteractableKindIngredient(QVType type) {
    return inGroup(type, QVType::InventoryIngredient_Begin, QVType::InventoryIngredient_End);
}
// Gives the same answer as the ingredient test under a name that says why the caller asks. If
// something other than an ingredient should ever affect the menu, this is the place to widen,
// leaving the ingredient test as it is.
bool T::DoesItemChangePurchasableMenu(QVType type) {
    return IsInteractableKindIngredient(type);
}
// Sauces have no bound members in the name table, so the ends are written as numbers: 10201 to
// 10203 pass, 10200 and 10204 fail. A sauce numbered elsewhere would still be an ingredient but
// not a sauce.
bool T::IsInteractableKindIngredientSauce(QVType type) {
    return between(v(type), 10200, 10204);
}
bool T::IsIngredientTypeDrink(QVType type) {
    return inGroup(type, QVType::Ingredient_Drink_Begin, QVType::Ingredient_Drink_End);
}
bool T::IsInteractableKindContainerBox(QVType type) {
    return inGroup(type, QVType::ContainerBox_Begin, QVType::ContainerBox_End);
}
bool T::IsInteractableKindStorage(QVType type) {
    return inGroup(type, QVType::Storage_Begin, QVType::Storage_End);
}
// Names the two racks one by one, whereas IsInteractableKindInventoryStorageContainer takes a
// whole range. A new rack numbered in that range passes there but has to be added by hand here.
bool T::IsInteractableKindStorageRack(QVType type) {
    return type == QVType::StorageRackPizza_Pizza || type == QVType::StorageRackSide_Side;
}
bool T::IsInteractableKindTrashCan(QVType type) {
    return inGroup(type, QVType::TrashCan_Begin, QVType::TrashCan_End);
}
bool T::IsInteractableKindMenuTag(QVType type) {
    return inGroup(type, QVType::MenuTag_Begin, QVType::MenuTag_End);
}
// Looks at the number alone. The bound of an inner group that lies inside the outer range would
// pass as well; the lists avoid this because isBound has removed such members by name beforehand.
bool T::IsInteractableKindInventory(QVType type) {
    return inGroup(type, QVType::Inventory_Begin, QVType::Inventory_End);
}
bool T::IsInteractableKindInventoryStorageContainer(QVType type) {
    return inGroup(type, QVType::InventoryStorageContainer_Begin, QVType::InventoryStorageContainer_End);
}
bool T::IsInteractableKindInventoryBoxStorageContainer(QVType type) {
    return inGroup(type, QVType::InventoryBoxStorageContainer_Begin,
                   QVType::InventoryBoxStorageContainer_End);
}
bool T::IsInteractableKindInventoryDecorator(QVType type) {
    return inGroup(type, QVType::InventoryDecoration_Begin, QVType::InventoryDecoration_End);
}
bool T::IsInteractableKindInventoryTable(QVType type) {
    return inGroup(type, QVType::InventoryTable_Begin, QVType::InventoryTable_End);
}
// True for any of the four machine ranges. The machine group has a separate test and is not asked
// here, so a caller that means both has to test both, as CanInstallInteractableTypeAtPlace does.
bool T::IsInteractableKindMachine(QVType type) {
    return IsInteractableKindPizzaMachine(type) || IsInteractableKindPizzaOvenMachine(type) ||
           IsInteractableKindFryerMachine(type) || IsInteractableKindDrinkMachine(type);
}
bool T::IsInteractableKindPizzaMachine(QVType type) {
    return inGroup(type, QVType::PizzaMachine_Begin, QVType::PizzaMachine_End);
}
bool T::IsInteractableKindPizzaOvenMachine(QVType type) {
    return inGroup(type, QVType::PizzaOvenMachine_Begin, QVType::PizzaOvenMachine_End);
}
bool T::IsInteractableKindFryerMachine(QVType type) {
    return inGroup(type, QVType::FryerMachine_Begin, QVType::FryerMachine_End);
}
bool T::IsInteractableKindDrinkMachine(QVType type) {
    return inGroup(type, QVType::DrinkMachine_Begin, QVType::DrinkMachine_End);
}
bool T::IsInteractableKindGroupObject(QVType type) {
    return inGroup(type, QVType::InteractableGroup_Begin, QVType::InteractableGroup_End);
}
bool T::IsInteractableKindTipBox(QVType type) {
    return type == QVType::TipBox;
}
bool T::IsInteractableKindADContainerBox(QVType type) {
    return type == QVType::ADContainerBox;
}
// The machine test without the drink machines, so the two must be kept in step when a new kind of
// machine is added and staff can run it.
bool T::IsMachineStaffCanWork(QVType type) {
    return IsInteractableKindPizzaMachine(type) || IsInteractableKindPizzaOvenMachine(type) ||
           IsInteractableKindFryerMachine(type);
}
// A union of the groups that may be set down in the store. Counters, ingredients and container
// boxes are not asked for, so being an inventory item is not enough: each new furniture group has
// to be added to this chain.
bool T::CanInstallInteractableTypeAtPlace(QVType type) {
    return IsInteractableKindGroupObject(type) || IsInteractableKindMachine(type) ||
           IsInteractableKindInventoryStorageContainer(type) ||
           IsInteractableKindInventoryBoxStorageContainer(type) || IsInteractableKindInventoryTable(type) ||
           IsInteractableTypeKiosk(type) || IsInteractableKindInventoryDecorator(type);
}
// The parameter is unnamed because the answer is false whatever the type, None included.
bool T::IsFreeIngredient(QVType) {
    return false;
}

T::QVInteractableKind T::InteractableKindOf(QVType type) {
    using K = QVInteractableKind;
    // The first test that matches decides, so the order matters wherever two ranges could overlap.
    // Kiosks get no kind of their own and come back as Counter.
    if (IsTypeCounterOrKiosk(type)) return K::Counter;
    if (IsInteractableKindPizzaMachine(type)) return K::InventoryPizzaMachine;
    if (IsInteractableKindPizzaOvenMachine(type)) return K::InventoryPizzaOvenMachine;
    if (IsInteractableKindFryerMachine(type)) return K::InventoryFryerMachine;
    if (IsInteractableKindDrinkMachine(type)) return K::InventoryDrinkMachine;
    if (IsInteractableKindIngredient(type)) return K::InventoryIngredient;
    // The racks are told apart by their inner bounds; the outer storage container range would give
    // both the same answer.
    if (inGroup(type, QVType::StorageRackPizza_Begin, QVType::StorageRackPizza_End))
        return K::InventoryStorageRackPizza;
    if (inGroup(type, QVType::StorageRackSide_Begin, QVType::StorageRackSide_End))
        return K::InventoryStorageRackSide;
    if (inGroup(type, QVType::StorageContainerBox_Begin, QVType::StorageContainerBox_End))
        return K::InventroyStorageContainerBox;
    // Asks for the inner Table bounds, while IsInteractableKindInventoryTable uses the
    // InventoryTable pair around them. A table type has to lie inside both pairs to be treated the
    // same by the two methods.
    if (inGroup(type, QVType::Table_Begin, QVType::Table_End)) return K::InventoryTable;
    if (inGroup(type, QVType::DecorationPicture_Begin, QVType::DecorationPicture_End))
        return K::InventoryDecoratorPicture;
    if (inGroup(type, QVType::DecorationPlant_Begin, QVType::DecorationPlant_End))
        return K::InventoryDecoratorPlant;
    if (inGroup(type, QVType::DecorationShelf_Begin, QVType::DecorationShelf_End))
        return K::InventoryDecoratorShelf;
    // All container boxes share one kind, whatever they hold.
    if (IsInteractableKindContainerBox(type)) return K::ContainerBox;
    if (inGroup(type, QVType::Storage_Pizza_Begin, QVType::Storage_Pizza_End)) return K::Storage_Pizza;
    if (inGroup(type, QVType::Storage_Side_Begin, QVType::Storage_Side_End)) return K::Storage_Side;
    // What is left are single members compared by exact value, so each new one needs its own case.
    // The kinds carry the names of their types except for FryerFryer, which maps to FryerGrill.
    switch (type) {
    case QVType::PreparationTray:
        return K::PreparationTray;
    case QVType::FoodWrapper:
        return K::FoodWrapper;
    case QVType::PizzaWorkingBoard:
        return K::PizzaWorkingBoard;
    case QVType::PizzaOvenOven:
        return K::PizzaOvenOven;
    case QVType::FryerFryer:
        return K::FryerGrill;
    case QVType::PizzaOvenPizzaSliceDesk:
        return K::PizzaOvenPizzaSliceDesk;
    default:
        // Types that match no range and no case end here, QVType::None among them, so callers have
        // to expect a None kind.
        return K::None;
    }
}

// Chooses by range and not by exact member, so both front desks lead to the same table.
QVType T::MenuServeTableOfCounter(QVType counter) {
    if (IsInteractableTypeFrontDesk(counter)) return QVType::MenuServeTable_Front;
    if (IsInteractableTypeDriveThruDesk(counter)) return QVType::MenuServeTable_DriveThru;
    if (IsInteractableTypeDeliveryDesk(counter)) return QVType::MenuServeTable_Delivery;
    // A kiosk ends up here, as does anything else that is not a counter; GetMenuServeTableFor is
    // the form that handles kiosks.
    return QVType::None;
}

QVType T::GetMenuServeTableFor(QVType counterType) {
    // Must come before the general mapping, which has no answer for kiosks. With it, orders from a
    // kiosk and from a front desk share the front table.
    if (IsInteractableTypeKiosk(counterType)) return QVType::MenuServeTable_Front;
    return MenuServeTableOfCounter(counterType);
}

int T::ContainableCountOf(QVContainerSpaceType spaceType) {
    // Whole division by 100 picks the family, and the case then checks the exact number. For 302
    // the family is 3, the test 300 < 302 < 304 holds and the answer is 9; 304 falls in the same
    // family but gives 0. Small and negative numbers reach the default.
    switch (static_cast<std::int32_t>(spaceType) / 100) {
    case 1:
        // This family has a single member, so any other number from 100 to 199 counts as holding
        // nothing.
        return spaceType == QVContainerSpaceType::Space1x1 ? 1 : 0;
    case 2:
        return between(static_cast<std::int32_t>(spaceType), 200, 204) ? 4 : 0;
    case 3:
        return between(static_cast<std::int32_t>(spaceType), 300, 304) ? 9 : 0;
    case 4:
        return between(static_cast<std::int32_t>(spaceType), 400, 404) ? 8 : 0;
    case 5:
        return between(static_cast<std::int32_t>(spaceType), 500, 504) ? 12 : 0;
    case 6:
        return between(static_cast<std::int32_t>(spaceType), 600, 604) ? 12 : 0;
    case 7:
        return spaceType == QVContainerSpaceType::SpaceIngredient8Set ? 8 : 0;
    case 8:
        // The count does not follow from the family number: this family holds 12, while the one
        // before it holds 8.
        return spaceType == QVContainerSpaceType::SpaceIngredientLiquid ? 12 : 0;
    default:
        return 0;
    }
}

T::QVInteractionButtonKind T::InteractionButtonKindOf(QVInteractionType action) {
    using A = QVInteractionType;
    // Groups actions by the button that triggers them, so several actions share one button kind.
    // The cases are listed by member and not by range, because actions from one numbered group go
    // to different buttons: BoxOpen and BoxPlaceItem are both box actions but part ways here.
    switch (action) {
    case A::Counter_StartCheckout:
    case A::Machine_Occupy:
    case A::MenuServeTable_Occupy:
    case A::Unlock_Target:
    case A::Construct_Store:
    case A::OpenClose_Signboard:
    case A::CommonPickUp:
    case A::BoxPlaceItem:
    case A::BoxThrowAway:
    case A::BoxPlaceAtShelf:
    case A::MenuTag_SetPrice:
    case A::Trash_CleanUpTable:
        return QVInteractionButtonKind::HandPick;
    case A::BoxOpen:
    case A::BoxClose:
        return QVInteractionButtonKind::OpenClose;
    case A::CommonDrop:
        return QVInteractionButtonKind::Drop;
    default:
        // Actions that end or leave something, such as Counter_StopCheckout and Machine_Unoccupy,
        // get no button here, nor do the furniture placing actions and Order_AcceptOrder. A new
        // action also answers None until it is given a case.
        return QVInteractionButtonKind::None;
    }
}

// The reverse of GetMenuTypesFor: a menu found in the list for a kind gives that kind back. The
// three ranges do not depend on the order in which they are asked as long as their bounds do not
// overlap.
T::QVMenuKind T::MenuKindOf(QVMenuType menu) {
    if (IsMenuTypePizza(menu)) return QVMenuKind::Pizza;
    if (IsMenuTypeDrink(menu)) return QVMenuKind::Drink;
    if (IsMenuTypeSide(menu)) return QVMenuKind::Side;
    return QVMenuKind::None;
}

bool T::IsMenuTypePizza(QVMenuType menu) {
    return between(v(menu), v(QVMenuType::Pizza_Begin), v(QVMenuType::Pizza_End));
}
// Pizzas alone have a wrapper, so this follows the pizza range and a new pizza is covered without
// a change.
bool T::IsMenuHaveWrapper(QVMenuType menu) {
    return IsMenuTypePizza(menu);
}
bool T::IsMenuTypeDrink(QVMenuType menu) {
    return between(v(menu), v(QVMenuType::Drink_Begin), v(QVMenuType::Drink_End));
}
bool T::IsMenuTypeSide(QVMenuType menu) {
    return between(v(menu), v(QVMenuType::Side_Begin), v(QVMenuType::Side_End));
}
bool T::IsMenuTypeCola(QVMenuType menu) {
    return menu == QVMenuType::DrinkCola;
}
// Matches the lemon-lime drink alone; cola is the other drink with a test of its own.
bool T::IsMenuTypeAid(QVMenuType menu) {
    return menu == QVMenuType::DrinkLemonLime;
}

bool T::IsMenuTypeCanBeCookedInMachine(QVType machineType, QVMenuType menu) {
    // A machine group is treated like its pizza parts: the group, the pizza machine and the oven
    // all take pizzas, since one pizza passes through more than one of them.
    if (IsInteractableKindGroupObject(machineType) || IsInteractableKindPizzaMachine(machineType) ||
        IsInteractableKindPizzaOvenMachine(machineType))
        return IsMenuTypePizza(menu);
    if (IsInteractableKindDrinkMachine(machineType)) return IsMenuTypeDrink(menu);
    if (IsInteractableKindFryerMachine(machineType)) return IsMenuTypeSide(menu);
    // Anything that is no machine and no group makes nothing, whatever the menu.
    return false;
}

std::optional<std::vector<QVMenuType>> T::GetPossibleMenusInMachine(QVType machineType,
                                                                    const std::vector<QVMenuType>* menus) {
    // Tested in this order so that the list is not touched when the pointer is null. The machine
    // test does not ask for groups, so passing a group's type takes this exit unless its number
    // lies in a machine range.
    if (!IsInteractableKindMachine(machineType) || menus == nullptr || menus->empty()) return std::nullopt;
    std::vector<QVMenuType> possible;
    // The order of the input is kept and a menu listed twice comes out twice. From one pizza and
    // one side, a fryer keeps just the side.
    for (QVMenuType menu : *menus)
        if (IsMenuTypeCanBeCookedInMachine(machineType, menu)) possible.push_back(menu);
    // An empty result is reported as no value, so a caller that gets a vector can use its first
    // element without checking for emptiness.
    if (possible.empty()) return std::nullopt;
    return possible;
}

glm::quat T::RotationOf(const glm::quat& baseRotation, QVRotationType rotationType) {
    // Counted in quarter turns, which become radians below: Rotation270 gives 3 times pi/2, about
    // 4.712.
    float turns = 0.0f;
    switch (rotationType) {
    case QVRotationType::Rotation90:
        turns = 1.0f;
        break;
    case QVRotationType::Rotation180:
        turns = 2.0f;
        break;
    case QVRotationType::Rotation270:
        turns = 3.0f;
        break;
    default:
        // None and Rotation0 return the base exactly, with no multiplication and so no rounding.
        return baseRotation;
    }
    // The turn stands on the right of the product, so it applies first and turns the object about
    // its own y axis. With the factors swapped, a tilted base would be turned about the world's y
    // axis instead. The axis has to be of length 1 for angleAxis to give a proper rotation.
    return baseRotation * glm::angleAxis(turns * glm::half_pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
}

T::QVRotationType T::RotateTypeRotate(QVRotationType type) {
    switch (type) {
    // None counts as unrotated, so the first step from it already gives Rotation90. Four steps
    // from any real angle lead back to it, but None itself is not reached again.
    case QVRotationType::None:
    case QVRotationType::Rotation0:
        return QVRotationType::Rotation90;
    case QVRotationType::Rotation90:
        return QVRotationType::Rotation180;
    case QVRotationType::Rotation180:
        return QVRotationType::Rotation270;
    case QVRotationType::Rotation270:
        return QVRotationType::Rotation0;
    default:
        // A number that is no known rotation, such as one from damaged data, is reset to None, and
        // the next step then starts from there.
        return QVRotationType::None;
    }
}

T::QVRotationType T::RotateTypeInverseRotate(QVRotationType type) {
    switch (type) {
    // Undoes RotateTypeRotate for the four real angles. From None, one step forward and one back
    // ends at Rotation0 and not at None; RotationOf treats the two alike, so the object looks the
    // same.
    case QVRotationType::None:
    case QVRotationType::Rotation0:
        return QVRotationType::Rotation270;
    case QVRotationType::Rotation270:
        return QVRotationType::Rotation180;
    case QVRotationType::Rotation180:
        return QVRotationType::Rotation90;
    case QVRotationType::Rotation90:
        return QVRotationType::Rotation0;
    default:
        return QVRotationType::None;
    }
}

const std::vector<T::QVInteractableKind>& T::GetAllInteractableKinds() {
    static const std::vector<QVInteractableKind> kinds = [] {
        std::vector<QVInteractableKind> all;
        // Copies the table's rows as they are, with no bound filter, because this enum has no
        // _Begin or _End members. None is therefore in the list and callers that want real kinds
        // must skip it.
        for (const EnumName& entry : NamesOf(QVInteractableKind::None).Entries())
            all.push_back(static_cast<QVInteractableKind>(entry.value));
        return all;
    }();
    return kinds;
}

const std::vector<T::QVCookingStatus>& T::GetAllCookedStatus() {
    // Written out by hand and not taken from the name table, so None and Burned are left out and a
    // new status does not join by itself.
    static const std::vector<QVCookingStatus> states{QVCookingStatus::Raw, QVCookingStatus::Cooking,
                                                     QVCookingStatus::Cooked};
    return states;
}

const std::vector<T::QVCookingStatus>& T::GetAllCookedStatusToMakeMenu() {
    // Cooking is left out as well, which leaves the two states an item can be in when it is not on
    // the heat.
    static const std::vector<QVCookingStatus> states{QVCookingStatus::Raw, QVCookingStatus::Cooked};
    return states;
}

const std::vector<QVType>& T::GetAllInteractableTypes() {
    // The first call to any of these type getters builds all the type lists together. The
    // reference points to static data, so callers may keep it but cannot change it.
    return typeLists().all;
}
const std::vector<QVType>& T::GetAllInteractablePriceTagTypes() {
    return typeLists().priceTag;
}
const std::vector<QVType>& T::GetAllInteractableMenuTagTypes() {
    return typeLists().menuTag;
}
const std::vector<QVType>& T::GetAllInteractableTrashCanTypes() {
    return typeLists().trashCan;
}
const std::vector<QVType>& T::GetAllInteractableMachineTypes() {
    // Holds the machines by exact number, so it can be shorter than what IsInteractableKindMachine
    // accepts if a member is added in one of the machine ranges alone.
    return typeLists().machine;
}
const std::vector<QVType>& T::GetAllPizzaMachineGroup() {
    // Kept apart from the machine list, so a caller that wants every installable machine has to
    // read both.
    return typeLists().pizzaMachineGroup;
}
const std::vector<QVType>& T::GetAllInteractablePizzaMachineTypes() {
    return typeLists().pizzaMachine;
}
const std::vector<QVType>& T::GetAllInteractablePizzaOvenMachineTypes() {
    return typeLists().pizzaOven;
}
const std::vector<QVType>& T::GetAllInteractableFryerMachineTypes() {
    return typeLists().fryer;
}
const std::vector<QVType>& T::GetAllInteractableDrinkMachineTypes() {
    return typeLists().drink;
}
const std::vector<QVType>& T::GetAllInventoryTypes() {
    // The widest of the range-based lists; a type in it may appear again in the ingredient, table,
    // rack or decoration list, so joining those lists can give duplicates.
    return typeLists().inventory;
}
const std::vector<QVType>& T::GetAllInventoryTypeIngredient() {
    return typeLists().ingredient;
}
const std::vector<QVType>& T::GetAllInventoryTables() {
    return typeLists().table;
}
const std::vector<QVType>& T::GetAllInventoryTypeStorageContainer() {
    // Follows the range test and not IsInteractableKindStorageRack, which names its racks one by
    // one.
    return typeLists().storageRack;
}
const std::vector<QVType>& T::GetAllInventoryTypeBoxStorageContainer() {
    return typeLists().boxShelf;
}
const std::vector<QVType>& T::GetAllInventoryTypeDecoration() {
    return typeLists().decoration;
}
const std::vector<QVType>& T::GetAllStorageTypes() {
    // Holds what IsInteractableKindStorage accepts. The box storage place has bounds and a test of
    // its own and is not asked for when this list is filled.
    return typeLists().storage;
}
const std::vector<QVType>& T::GetAllContainerBoxTypes() {
    return typeLists().containerBox;
}
const std::vector<QVType>& T::GetAllCounterTypesForStaff() {
    // Filled from IsTypeCounter, so kiosks are not in it; they have the next list to themselves.
    return typeLists().staffCounter;
}
const std::vector<QVType>& T::GetAllCounterTypesForKiosk() {
    return typeLists().kiosk;
}
const std::vector<T::QVInteractionType>& T::GetAllInteractableActions() {
    // Includes the None action, since the builder filters out bounds alone.
    return actionLists().all;
}
const std::vector<T::QVInteractionType>& T::GetAllInteractionForBox() {
    return actionLists().box;
}
const std::vector<QVMenuType>& T::GetAllMenuTypes() {
    // None has been left out here, so each entry can be used as a real menu without a check.
    return menuLists().all;
}

// Returns a pointer into the static lists, so the caller must not delete it. It stays valid
// between calls and can be compared to tell the lists apart.
const std::vector<QVMenuType>* T::GetMenuTypesFor(QVMenuKind kind) {
    switch (kind) {
    case QVMenuKind::Pizza:
        return &menuLists().pizza;
    case QVMenuKind::Drink:
        return &menuLists().drink;
    case QVMenuKind::Side:
        return &menuLists().side;
    default:
        // A kind without menus gives null and not an empty list, so callers must check before they
        // loop.
        return nullptr;
    }
}

const std::vector<QVMenuType>& T::GetAllDefaultAcquiredMenus() {
    // The one menu a player starts with. Written out by hand, so a new menu is not acquired by
    // default unless it is added here.
    static const std::vector<QVMenuType> menus{QVMenuType::PizzaCheese};
    return menus;
}

} // namespace game
