/*
 * Gives the quest task types their name table and turns a task row into the text the player reads.
 * DescriptionOfTask picks a format through the current locale, and fillTaskFormat then chooses by
 * task type which target field of the row goes into its placeholders. Both depend on the locale
 * held by QVStaticDataLinks, so no text can be made before that is set. The name table needs no
 * locale and is built on first use.
 */
#include "game/datatype/QVTaskType.h"

#include "engine/text/TextFormat.h"
#include "game/staticdata/QVStaticDataLinks.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"

namespace game {

namespace {

// One entry for each QVTask member. The member names serve as text keys, so a spelling such as
// Permanantly has to match the text data and can't be changed here alone. The enum values have
// gaps, so a position in this array is not the value of the task.
constexpr EnumName kQVTaskNames[] = {
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, None),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_ConstructStore),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_TutorialTaskGoal),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_TutorialRotate),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_TutorialMove),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_PickUpContainerBox),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_OpenContainerBox),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_PlaceStockOnShelf),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_TrashEmptyContainerBox),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_SetPriceOfMenuInApp),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_SetPriceOfMenuInStore),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_OpenStore),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_CheckoutCustomer),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_PlaceFurniture),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_OrderInventory),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_WaitOrderOrUseEnergy),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_AcquireLicence),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_CleanTable),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_ExpandStore),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_PreparePizza),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_CookMenu),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_EnterMachineToCook),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_GrillIngredient),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_BakePizza),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_TakeOutPizzaFromOven),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_SlicePizza),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_ServeCustomer),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_UpgradeStoreLevel),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_HireStaffPermanantly),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_HireStaffTemporarily),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_UpgradeStaff),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_OpenDriveThru),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_UnlockServicePack),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_OpenDelivery),
};

} // namespace

// The argument's value is ignored; its type alone tells which enum is meant. The table is a
// function static, built once on the first call, so the returned reference stays valid for later
// callers.
const EnumNameTable& QVTaskType::NamesOf(QVTask) {
    static const EnumNameTable table(kQVTaskNames);
    return table;
}

namespace {

// Point mode is passed explicitly, so the decimal style doesn't depend on the caller. The braced
// argument list lets a call pass names and integers alike.
std::string fill(const std::string& format, std::initializer_list<engine::FormatArg> args) {
    return engine::formatText(engine::DecimalMode::Point, format, args);
}

// The format filled with the target that the task type names; unfilled for the other types.
std::string fillTaskFormat(const std::string& format, const QVStaticTaskInfoData& task,
                           const IQVStaticDataLocale& locale) {
    using QVTask = QVTaskType::QVTask;
    using QVMenuType = QVInteractableType::QVMenuType;
    // The caller has already made sure that the format contains {0}.
    switch (task.TaskType) {
    case QVTask::Task_PlaceStockOnShelf:
    case QVTask::Task_PlaceFurniture:
    case QVTask::Task_OrderInventory:
    case QVTask::Task_GrillIngredient:
        // The target here is a thing in the store, so its name comes from TargetInteractableType
        // and the recipe field is not read.
        return fill(format, {locale.NameOf(task.TargetInteractableType)});
    case QVTask::Task_SetPriceOfMenuInApp:
    case QVTask::Task_SetPriceOfMenuInStore:
    case QVTask::Task_AcquireLicence:
    case QVTask::Task_PreparePizza:
    case QVTask::Task_CookMenu:
        return fill(format, {locale.NameOf(task.TargetRecipeType)});
    case QVTask::Task_CheckoutCustomer:
        // A checkout task may carry no particular recipe. None has no menu name to insert, so the
        // format goes back unchanged.
        if (task.TargetRecipeType == QVMenuType::None) return format;
        return fill(format, {locale.NameOf(task.TargetRecipeType)});
    case QVTask::Task_EnterMachineToCook:
        // The meaning of {0} depends on whether {1} is present. "Put {0} in {1}" gets the recipe
        // and then the interactable, while "Use {0}" gets the interactable alone. A translation
        // that drops {1} therefore also changes what {0} shows.
        if (format.find("{1}") != std::string::npos)
            return fill(format,
                        {locale.NameOf(task.TargetRecipeType), locale.NameOf(task.TargetInteractableType)});
        return fill(format, {locale.NameOf(task.TargetInteractableType)});
    case QVTask::Task_UpgradeStoreLevel:
        // The target is a plain number: with TargetInt 3, "Reach level {0}" becomes "Reach level
        // 3".
        return fill(format, {task.TargetInt});
    case QVTask::Task_HireStaffPermanantly:
    case QVTask::Task_HireStaffTemporarily:
    case QVTask::Task_UpgradeStaff:
        // Staff tasks show the role of the target staff type, not a name.
        return fill(format, {locale.StaffRoleOf(task.TargetStaffType)});
    case QVTask::Task_UnlockServicePack:
        return fill(format, {locale.NameOfOrderAppService(task.TargetOrderAppServiceType)});
    default:
        // A new task type whose text holds a placeholder needs its own case above, or its text
        // comes back unfilled.
        return format;
    }
}

} // namespace

std::string QVTaskType::DescriptionOfTask(const QVStaticTaskInfoData* taskData) {
    if (!taskData) return {};
    const auto& locale = QVStaticDataLinks::Current().Locale;
    if (!locale) return {};
    // An override on the row wins over the text of the task type. It is a localization key, not
    // finished text, so it goes through the locale as well.
    const std::string format = taskData->OverrideDescription.empty()
                                   ? locale->DescriptionOfTask(taskData->TaskType)
                                   : locale->GetLocalizedString(taskData->OverrideDescription);
    // Only {0} is looked for, so a format with {1} but no {0} is returned as it stands.
    if (format.empty() || format.find("{0}") == std::string::npos) return format;
    return fillTaskFormat(format, *taskData, *locale);
}

} // namespace game
