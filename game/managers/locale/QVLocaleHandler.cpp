/*
 * Turns game enums and numbers into display text in the run's current language. Most lookups take
 * the same two steps: a value is mapped to a string-table key by switch, numeric range or enum
 * member name, and the key then goes through GetLocalizedString, which falls back to the key
 * itself when no text is found. The handler is created on the first call to Instance, while the
 * tables sit in the engine's own store and load when first needed. Balance data reaches the same
 * texts through a small adapter that LinkStaticData installs.
 */
#include "game/managers/locale/QVLocaleHandler.h"

#include "engine/core/Engine.h"
#include "game/framework/base/PerRun.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/staticdata/QVStaticDataLinks.h"

#include <utility>

namespace game {

namespace {

// Holds the run's one handler. Instance fills the slot and HasInstance only looks at it, so asking
// whether a handler exists never creates one.
struct LocaleHandlerSlot {
    engine::Ref<QVLocaleHandler> instance;
};

// The run's string tables, read from the data folder on first use.
struct RunTables {
    engine::LocalizationTables tables;
    // Records that a load was tried, not that it succeeded. After a failed load it stays true, so
    // the file access and the warning are not repeated on each lookup.
    bool loaded = false;
};

// Gives the enum's underlying number. The range tables below compare these numbers, so renumbering
// an enum member silently changes which key it gets.
template <class E> int Num(E value) {
    return static_cast<int>(value);
}

// The key of the first range that holds `value`, or empty.
struct KeyRange {
    // Both ends are inclusive, so a single value is written with first equal to last, as in {31,
    // 31, ...}.
    int first;
    int last;
    const char* key;
};

// Scans in list order and stops at the first match, so if ranges overlapped the earlier one would
// win. With {101, 104, A} and {201, 206, B}, 203 fails the first test and yields B, while 150
// matches neither and yields an empty string.
std::string KeyByRange(int value, std::initializer_list<KeyRange> ranges) {
    for (const KeyRange& range : ranges)
        if (value >= range.first && value <= range.last) return range.key;
    // The empty key is a normal result: GetLocalizedString turns it into empty text, and other
    // callers test for it to choose a fallback.
    return {};
}

// The texts the balance tables build on, looked up through the run's handler at each call.
class StaticDataTexts : public IQVStaticDataLocale {
public:
    std::string GetLocalizedString(const std::string& key) const override {
        return QVLocaleHandler::Instance().GetLocalizedString(key);
    }
    std::string NameOf(QVInteractableType::QVType type) const override {
        return QVLocaleHandler::Instance().NameOf(type);
    }
    std::string NameOf(QVInteractableType::QVMenuType menu) const override {
        return QVLocaleHandler::Instance().NameOf(menu);
    }
    std::string StaffRoleOf(DescriptorElement::QVStaffType staff) const override {
        return QVLocaleHandler::Instance().StaffRoleOf(staff);
    }
    std::string NameOfOrderAppService(DescriptorElement::QVOrderAppServiceType service) const override {
        return QVLocaleHandler::Instance().NameOfOrderAppService(service);
    }
    std::string DescriptionOfTask(QVTaskType::QVTask task) const override {
        return QVLocaleHandler::Instance().DescriptionOfTask(task);
    }
};

} // namespace

// Installs the adapter without creating the handler. The adapter has no state and calls Instance
// on each request, so the first text asked for may be what creates the handler.
void QVLocaleHandler::LinkStaticData() {
    QVStaticDataLinks::Current().Locale = std::make_shared<StaticDataTexts>();
}

// Returns the slot's handler, or builds one when the slot's reference is empty. It needs a current
// engine, because the new object is created there.
QVLocaleHandler& QVLocaleHandler::Instance() {
    auto& slot = PerRun<LocaleHandlerSlot>();
    if (QVLocaleHandler* current = slot.instance.get()) return *current;
    engine::Engine& run = engine::Engine::current();
    engine::GameObject* object = run.createObject(ObjectName);
    auto* handler = object->addComponent<QVLocaleHandler>();
    // The slot is filled before _Initialize runs, so a call to Instance made during initialisation
    // would find this handler instead of creating a second one.
    slot.instance = engine::Ref<QVLocaleHandler>(handler);
    handler->_Initialize();
    run.dontDestroyOnLoad(object);
    return *handler;
}

bool QVLocaleHandler::HasInstance() {
    return PerRun<LocaleHandlerSlot>().instance.get() != nullptr;
}

// The tables belong to the engine's store and not to the handler, which is why a const method can
// hand out a modifiable reference. A handler created later in the same run gets the tables already
// loaded, including the language last set on them.
engine::LocalizationTables& QVLocaleHandler::_Tables() const {
    RunTables& run = engine().store<RunTables>();
    if (!run.loaded) {
        // Set before the load so that failure counts as done. Lookups then work on whatever the
        // tables hold, and GetLocalizedString answers with the key for anything not found.
        run.loaded = true;
        std::string error;
        if (!run.tables.loadFromDataDir(engine().app().dataPath, error))
            engine().log().warning("localisation: {}", error);
    }
    return run.tables;
}

// Takes the language list from the tables and finds the index of the language they currently use.
// Reading the tables here also triggers their first load.
void QVLocaleHandler::_Initialize() {
    // Stays -1 when the current language is not in the list or the list is empty. LoopLocale
    // relies on this: -1 + 1 makes it start at index 0.
    _currentLocale = -1;
    const engine::LocalizationTables& tables = _Tables();
    _allLanguages = tables.languages();
    for (std::size_t i = 0; i < _allLanguages.size(); ++i) {
        if (_allLanguages[i] == tables.currentLanguage()) {
            _currentLocale = static_cast<int>(i);
            break;
        }
    }
}

// An empty key gives empty text, and a key with missing or empty text gives the key itself, so a
// gap in the tables shows up on screen as a readable name. The result is a copy: strings fetched
// before a language change keep the old language until they are fetched again.
std::string QVLocaleHandler::GetLocalizedString(std::string_view strKey) const {
    if (strKey.empty()) return {};
    std::optional<std::string> text = _Tables().lookup(strKey);
    if (!text || text->empty()) return std::string(strKey);
    return *text;
}

// Switches the shared tables to the language at this index and returns false, changing nothing,
// for an index outside the list. _isChanging also turns away a call made from within a change
// still in progress. Choosing the language already in use still returns true.
bool QVLocaleHandler::ChangeLocale(int indexLocale) {
    if (_isChanging || indexLocale < 0 || indexLocale >= static_cast<int>(_allLanguages.size())) return false;
    // The change applies in one step, inside this call.
    _isChanging = true;
    // The range check above has ruled out negative values, so the cast to an unsigned index cannot
    // wrap.
    _Tables().setCurrentLanguage(_allLanguages[static_cast<std::size_t>(indexLocale)]);
    _isChanging = false;
    return true;
}

// Moves to the next language and wraps at the end: with three languages, index 2 becomes 3 and
// then 0. The early return keeps an empty list from reaching ChangeLocale with index 0.
void QVLocaleHandler::LoopLocale() {
    if (_allLanguages.empty()) return;
    int next = _currentLocale + 1;
    if (next >= static_cast<int>(_allLanguages.size())) next = 0;
    // The index is stored only once ChangeLocale has accepted it, so a refused change leaves the
    // position in the cycle as it was.
    if (ChangeLocale(next)) _currentLocale = next;
}

// These keys must agree with the string tables. If a key is altered only here, StringOf finds no
// entry and returns the raw key. Types not listed give an empty key and so empty text.
std::string QVLocaleHandler::KeyOfTab(QVTabMenuItemType type) {
    switch (type) {
    case QVTabMenuItemType::Store:
        return "UIStore";
    case QVTabMenuItemType::Store_Procuct:
        return "UIStore_Procuct";
    case QVTabMenuItemType::Store_Furniture:
        return "UIStore_Furniture";
    case QVTabMenuItemType::Store_Decorator:
        return "UIStore_Decorator";
    case QVTabMenuItemType::Manage:
        return "UIManage";
    case QVTabMenuItemType::Manage_License:
        return "UIManage_License";
    case QVTabMenuItemType::Manage_MenuPrice:
        return "UIManage_MenuPrice";
    case QVTabMenuItemType::Manage_ServiceGrowth:
        return "UIManage_ServiceGrowth";
    case QVTabMenuItemType::Manage_AreaGrowth:
        return "UIManage_AreaGrowth";
    case QVTabMenuItemType::Staff:
        return "UIStaff";
    case QVTabMenuItemType::Staff_Cashier:
        return "UIStaff_Cashier";
    case QVTabMenuItemType::Staff_Chef:
        return "UIStaff_Chef";
    case QVTabMenuItemType::Staff_StockClerk:
        return "UIStaff_StockClerk";
    case QVTabMenuItemType::Staff_Busser:
        return "UIStaff_Busser";
    // The main tab and its single sub-tab share one text, as the Bank pair below does.
    case QVTabMenuItemType::Service:
    case QVTabMenuItemType::Service_Service:
        return "UIMenuService";
    case QVTabMenuItemType::Bank:
    case QVTabMenuItemType::Bank_Bank:
        return "UIBank";
    default:
        return {};
    }
}

std::string QVLocaleHandler::StringOf(QVTabMenuItemType type) const {
    return GetLocalizedString(KeyOfTab(type));
}

// Only the five main tabs have an app name. Sub-tabs such as Staff_Chef fall to the default and
// give empty text, although KeyOfTab has keys for them.
std::string QVLocaleHandler::AppNameOf(QVTabMenuItemType type) const {
    switch (type) {
    case QVTabMenuItemType::Store:
        return GetLocalizedString("OrderAppNameStore");
    case QVTabMenuItemType::Manage:
        return GetLocalizedString("OrderAppNameManage");
    case QVTabMenuItemType::Staff:
        return GetLocalizedString("OrderAppNameStaff");
    case QVTabMenuItemType::Service:
        return GetLocalizedString("OrderAppNameService");
    case QVTabMenuItemType::Bank:
        return GetLocalizedString("OrderAppNameBank");
    default:
        return {};
    }
}

// Staff members are numbered in blocks by role, so every member of a block shares one text: 203
// lies in 201 to 206 and gives the chef role. A number between blocks, such as 105, gives empty
// text. A new member beyond a block's end needs the range widened here, in StaffDescriptionOf and
// in KeyOfStaffName.
std::string QVLocaleHandler::StaffRoleOf(DescriptorElement::QVStaffType type) const {
    return GetLocalizedString(KeyByRange(Num(type), {{101, 104, "UIStaff_Cashier"},
                                                     {201, 206, "UIStaff_Chef"},
                                                     {301, 305, "UIStaff_StockClerk"},
                                                     {401, 403, "UIStaff_Busser"}}));
}

std::string QVLocaleHandler::StaffDescriptionOf(DescriptorElement::QVStaffType type) const {
    return GetLocalizedString(KeyByRange(Num(type), {{101, 104, "UIStaff_Cashier_Description"},
                                                     {201, 206, "UIStaff_Chef_Description"},
                                                     {301, 305, "UIStaff_StockClerk_Description"},
                                                     {401, 403, "UIStaff_Busser_Description"}}));
}

std::string QVLocaleHandler::KeyOfStaffName(DescriptorElement::QVStaffType type) {
    // The "x" is never shown; KeyByRange serves here only as a test that the number lies in one of
    // the four staff blocks. Without it, other values would produce a "StaffName_" key too.
    if (KeyByRange(Num(type), {{101, 104, "x"}, {201, 206, "x"}, {301, 305, "x"}, {401, 403, "x"}}).empty())
        return {};
    // The key is built from the enum member's name, so renaming a member also changes the key the
    // tables must contain.
    return "StaffName_" + std::string(DescriptorElement::NamesOf(type).Find(Num(type)));
}

std::string QVLocaleHandler::StaffNameOf(DescriptorElement::QVStaffType type) const {
    return GetLocalizedString(KeyOfStaffName(type));
}

// Tries three sources in turn: the fixed table, the numbered decorations, then the ingredient
// names. Several types may share a key, as 30101 and 70101 do. A type none of them covers gives an
// empty key, which NameOf turns into empty text.
std::string QVLocaleHandler::KeyOfObject(QVType type) {
    const int value = Num(type);
    std::string fixed = KeyByRange(value, {{11, 12, "CounterFrontDesk"},
                                           {31, 31, "CounterDriveThru"},
                                           {41, 41, "CounterDelivery"},
                                           {81, 81, "PizzaOvenOven"},
                                           {82, 82, "FryerFryer"},
                                           {2001, 2001, "TrashCan"},
                                           {4501, 4501, "PizzaMachineGroup"},
                                           {5001, 5001, "PizzaMachine"},
                                           {5011, 5011, "PizzaOven"},
                                           {5101, 5101, "FryerMachine"},
                                           {5201, 5201, "DrinkMachine"},
                                           {30101, 30101, "StorageRackPizza"},
                                           {70101, 70101, "StorageRackPizza"},
                                           {30201, 30201, "StorageRackSide"},
                                           {70201, 70201, "StorageRackSide"},
                                           {32101, 32101, "StorageContainerBox"},
                                           {40101, 40101, "TableAnd2Chair"},
                                           {40111, 40112, "TableAnd4Chair"},
                                           {41002, 41002, "Kiosk"},
                                           {50401, 50401, "DecoShelfBook1"},
                                           {50402, 50402, "DecoShelfPlant1"}});
    if (!fixed.empty()) return fixed;
    // The offset turns the type number into a suffix from 1 to 6: 50203 - 50200 gives
    // "DecoPictureSmall3". The plants below follow the same pattern from 50300.
    if (value >= 50201 && value <= 50206) return "DecoPictureSmall" + std::to_string(value - 50200);
    if (value >= 50301 && value <= 50306) return "DecoPlantSmall" + std::to_string(value - 50300);
    // The sixteen ingredients: "Ingredient" and the member's name after "Ingredient_".
    constexpr std::string_view prefix = "Ingredient_";
    if (value >= 10101 && value <= 10602) {
        // The numeric span is wider than the set of real ingredients, so the member's name
        // decides. It must start with the prefix, and names containing "_Begin" or "_End" are
        // rejected because they mark limits of a group, not items.
        const std::string_view name = QVInteractableType::NamesOf(type).Find(value);
        if (name.starts_with(prefix) && name.find("_Begin") == std::string_view::npos &&
            name.find("_End") == std::string_view::npos)
            return "Ingredient" + std::string(name.substr(prefix.size()));
    }
    return {};
}

std::string QVLocaleHandler::NameOf(QVType type) const {
    return GetLocalizedString(KeyOfObject(type));
}

std::string QVLocaleHandler::NameOf(QVMenuType type) const {
    switch (type) {
    case QVMenuType::PizzaCheese:
        return GetLocalizedString("MenuNamePizzaCheese");
    case QVMenuType::PizzaPepperoni:
        return GetLocalizedString("MenuNamePizzaPepperoni");
    case QVMenuType::PizzaSupreme:
        return GetLocalizedString("MenuNamePizzaSupreme");
    case QVMenuType::PizzaSteak:
        return GetLocalizedString("MenuNamePizzaSteak");
    case QVMenuType::PizzaVeggie:
        return GetLocalizedString("MenuNamePizzaVeggie");
    case QVMenuType::PizzaBBQChicken:
        return GetLocalizedString("MenuNamePizzaBBQChicken");
    case QVMenuType::PizzaBuffaloChicken:
        return GetLocalizedString("MenuNamePizzaBuffaloChicken");
    case QVMenuType::DrinkCola:
        return GetLocalizedString("MenuNameDrinkCola");
    case QVMenuType::DrinkLemonLime:
        return GetLocalizedString("MenuNameDrinkLemonLime");
    case QVMenuType::SideFrenchFries:
        return GetLocalizedString("MenuNameSideFrenchFries");
    case QVMenuType::SideCheeseSticks:
        return GetLocalizedString("MenuNameSideCheeseSticks");
    default:
        return {};
    }
}

std::string QVLocaleHandler::NameOf(QVMenuKind kind) const {
    switch (kind) {
    case QVMenuKind::Pizza:
        return GetLocalizedString("MenuKindNamePizza");
    case QVMenuKind::Drink:
        return GetLocalizedString("MenuKindNameDrink");
    case QVMenuKind::Side:
        return GetLocalizedString("MenuKindNameSide");
    default:
        return {};
    }
}

// Unlike NameOf, an unlisted type here yields the "TextNone" text and not an empty string, so the
// caller still has something to show. NameOfMenuServeTable does the same.
std::string QVLocaleHandler::NameOfCounter(QVType type) const {
    std::string key = KeyByRange(Num(type), {{11, 11, "CounterNameFront1"},
                                             {12, 12, "CounterNameFront2"},
                                             {31, 31, "CounterNameDriveThru1"},
                                             {41, 41, "CounterNameDelivery1"},
                                             {41002, 41002, "NameKiosk"}});
    return GetLocalizedString(key.empty() ? "TextNone" : key);
}

std::string QVLocaleHandler::NameOfMenuServeTable(QVType type) const {
    std::string key = KeyByRange(Num(type), {{201, 201, "CounterNameFront"},
                                             {202, 202, "CounterNameDriveThru1"},
                                             {203, 203, "CounterNameDelivery1"}});
    return GetLocalizedString(key.empty() ? "TextNone" : key);
}

std::string QVLocaleHandler::NameOfOrderAppService(DescriptorElement::QVOrderAppServiceType type) const {
    return GetLocalizedString(KeyByRange(Num(type), {{101, 101, "ServiceName_CleanupEmptyBox"},
                                                     {201, 201, "ServiceName_StaffPack"},
                                                     {301, 301, "ServiceName_StoreGrowthPack"}}));
}

std::string
QVLocaleHandler::DescriptionOfOrderAppService(DescriptorElement::QVOrderAppServiceType type) const {
    return GetLocalizedString(KeyByRange(Num(type), {{101, 101, "ServiceDesc_CleanupEmptyBox"},
                                                     {201, 201, "ServiceDesc_StaffPack"},
                                                     {301, 301, "ServiceDesc_StoreGrowthPack"}}));
}

std::string QVLocaleHandler::NameOfStoreRatingFactor(DescriptorElement::QVStoreRatingFactorType type) const {
    return GetLocalizedString(KeyByRange(Num(type), {{101, 101, "TextTotalCustomer"},
                                                     {102, 102, "TextTotalSales"},
                                                     {103, 103, "TextMenuVariety"},
                                                     {104, 104, "TextStoreSize"},
                                                     {105, 105, "TextStoreDeco"}}));
}

// Actions without an entry get an empty key. The two rotation actions, 4021 and 4022, share one
// text.
std::string QVLocaleHandler::KeyOfAction(QVInteractionType type) {
    return KeyByRange(Num(type), {{1, 1, "ActionNameStartCheckout"},
                                  {2, 2, "ActionNameStopCheckout"},
                                  {11, 11, "ActionNameMachineOccupy"},
                                  {12, 12, "ActionNameMachineUnoccupy"},
                                  {21, 21, "ActionNameMenuServeTableOccupy"},
                                  {22, 22, "ActionNameMenuServeTableUnoccupy"},
                                  {31, 31, "ActionNameUnlockTarget"},
                                  {40, 40, "ActionNameConstructStore"},
                                  {41, 41, "ActionNameOpenSign"},
                                  {1001, 1001, "ActionNamePickUp"},
                                  {1002, 1002, "ActionNameDrop"},
                                  {2001, 2001, "ActionNameBoxOpen"},
                                  {2002, 2002, "ActionNameBoxClose"},
                                  {2003, 2003, "ActionNamePlaceItem"},
                                  {2004, 2004, "ActionNameThrowAway"},
                                  {2005, 2005, "ActionNamePlaceBoxAtShelf"},
                                  {3101, 3101, "ActionNameSetPrice"},
                                  {4011, 4011, "ActionNamePlaceFurniture"},
                                  {4021, 4022, "ActionNameRotateFurniture"},
                                  {4031, 4031, "ActionNameRepackFurniture"},
                                  {5002, 5002, "ActionNameAcceptOrder"},
                                  {6002, 6002, "ActionNameCleanUpTable"}});
}

// Looks the key up directly instead of through GetLocalizedString, so an action without a text
// gives an empty string and never the raw key.
std::string QVLocaleHandler::GetInteractableActionName(QVInteractionType type) const {
    const std::string key = KeyOfAction(type);
    if (key.empty()) return {};
    std::optional<std::string> text = _Tables().lookup(key);
    return text ? *text : std::string();
}

std::string QVLocaleHandler::NameOfStoreService(DescriptorElement::QVStoreServiceType type) const {
    return GetLocalizedString(
        KeyByRange(Num(type), {{101, 101, "StoreServiceDriveThru"}, {201, 201, "StoreServiceDelivery"}}));
}

std::string QVLocaleHandler::DescriptionOfStoreServcie(DescriptorElement::QVStoreServiceType type) const {
    return GetLocalizedString(KeyByRange(Num(type), {{101, 101, "StoreServiceDecription_DriveThru"},
                                                     {201, 201, "StoreServiceDecription_Delivery"}}));
}

// The two price-setting tasks share one text. Any other task except None uses its enum member's
// name as the key, so renaming a task member means renaming its table entry as well.
std::string QVLocaleHandler::KeyOfTask(QVTaskType::QVTask task) {
    if (task == QVTaskType::QVTask::Task_SetPriceOfMenuInApp ||
        task == QVTaskType::QVTask::Task_SetPriceOfMenuInStore)
        return "Task_SetPriceOfMenu";
    if (task == QVTaskType::QVTask::None) return {};
    return std::string(QVTaskType::NamesOf(task).Find(Num(task)));
}

std::string QVLocaleHandler::DescriptionOfTask(QVTaskType::QVTask task) const {
    return GetLocalizedString(KeyOfTask(task));
}

std::string QVLocaleHandler::CustomerTalkOf(DescriptorElement::QVCustomerTalkType type) const {
    const int value = Num(type);
    // The number becomes the key's suffix, so it must lie between 1 and
    // TalkNoAvailableCounterCount. Anything outside gives empty text, not a key that has no entry.
    if (value < 1 || value > TalkNoAvailableCounterCount) return {};
    return GetLocalizedString("Talk_NoAvailableCounter" + std::to_string(value));
}

// The number follows the translated word after a space, in that order for every language, and is
// not range-checked.
std::string QVLocaleHandler::NameOfStoreSection(int section) const {
    return GetLocalizedString(TextSECTION) + " " + std::to_string(section);
}

// Level 3 looks up "LevelName_3". A level without an entry gives an empty string, where
// GetLocalizedString would have returned the key.
std::string QVLocaleHandler::GetLocalizedLevelThemeName(int level) const {
    std::optional<std::string> text = _Tables().lookup("LevelName_" + std::to_string(level));
    return text ? *text : std::string();
}

// Picks a random line from the chat set that fits the review score, so repeated calls with the
// same score can return different texts.
std::string QVLocaleHandler::DailyReportCharacterChatOf(int scoreStoreReview) const {
    // Clamps the score to a set from 1 to 5: 0 and 1 use set 1, 3 uses set 3, and 7 uses set 5.
    const int set = scoreStoreReview < 2 ? 1 : scoreStoreReview >= 5 ? 5 : scoreStoreReview;
    // The draw starts at 0 while the keys count lines from 1, hence the added 1. With set 3, a
    // draw of 2 gives "ReviewNPCChat3_3".
    const int line = RandomGenerator::Instance().GetRange(0, 5) + 1;
    return GetLocalizedString("ReviewNPCChat" + std::to_string(set) + "_" + std::to_string(line));
}

} // namespace game
