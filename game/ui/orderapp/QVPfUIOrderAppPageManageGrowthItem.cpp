/*
 * Turns a section level into the look of one card and reacts to taps on it. SetItemType stores the
 * level, redraws from the static section table and the city's ownership data, then decides whether
 * the tutorial hand belongs on this card. A tap on the buy button leaves through the
 * OnButtonPurchaseSection callback, so ownership is read here but not changed. A tap on the locked
 * button reports the first unlock condition that is not met.
 */
#include "game/ui/orderapp/QVPfUIOrderAppPageManageGrowthItem.h"

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/SpriteManager.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"
#include "game/ui/orderapp/OrderAppSupport.h"

#include <algorithm>

namespace game {

// _UpdateUI dereferences these parts without testing them one by one, so a part it starts to use
// must be added here. _posCenter, _btnForLocked and _parentArrowTutorial are left out because
// their users test them or have a fallback.
bool QVPfUIOrderAppPageManageGrowthItem::_HasRequiredParts() const {
    auto filled = [](const std::vector<engine::Ref<engine::Text>>& texts) {
        // all_of is true for an empty range, so a list without labels has to be rejected
        // separately.
        return !texts.empty() &&
               std::ranges::all_of(texts, [](const auto& t) { return static_cast<bool>(t); });
    };
    return _pivot && _rootNormalSection && _rootSpecialSection && _rootSpecialEffect && _textSpecialEffect &&
           _imageNewServiceIcon && filled(_textSectionNames) && filled(_textUnlockConditions) &&
           _textUnlockPrice && _rootLocked && _rootOwned && _rootNotOwned && _btnBuy;
}

void QVPfUIOrderAppPageManageGrowthItem::awake() {
    if (!_HasRequiredParts()) return;
    _btnBuy->OnButtonClicked =
        boundArgs<QVPfUISimpleButton*>(QVPfUISimpleButton::Callback([this](QVPfUISimpleButton*) {
            // The hand goes away on the tap itself, before the callback runs, whatever the
            // purchase then leads to.
            orderapp::RemoveHand(_handClick);
            if (OnButtonPurchaseSection) OnButtonPurchaseSection(this);
        }));
    if (_btnForLocked)
        _btnForLocked->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
            QVPfUISimpleButton::Callback([this](QVPfUISimpleButton*) { _OnButtonForLocked(); }));
}

void QVPfUIOrderAppPageManageGrowthItem::onDisable() {
    orderapp::RemoveHand(_handClick);
}

// The level is stored first because both calls below read it.
void QVPfUIOrderAppPageManageGrowthItem::SetItemType(int level) {
    _sectionLevel = level;
    _UpdateUI();
    _TryToShowArrowTutorial();
}

void QVPfUIOrderAppPageManageGrowthItem::_UpdateUI() {
    QVStaticData* tables = orderapp::Tables();
    ArchiveCityDataWrapper* city = services::CityData();
    // Level 0 is the value before SetItemType has run, so a card that starts without a section
    // draws nothing.
    if (_sectionLevel <= 0 || !Managers::HasInstance() || !city || !tables || !tables->StoreSection ||
        !_HasRequiredParts())
        return;
    QVStaticDataStoreSection& sections = *tables->StoreSection;
    const int unlockLevel = sections.GetUnlockStoreLevelFor(_sectionLevel);
    const float price = sections.GetUnlockPrice(_sectionLevel);
    const bool owned = city->GlobalData().IsSectionOwned(_sectionLevel);
    // Section 1 has no predecessor and counts as having its condition met.
    const bool previousOwned = _sectionLevel <= 1 || city->GlobalData().IsSectionOwned(_sectionLevel - 1);
    const int storeLevel = orderapp::StoreLevel();

    const bool special = QVInteractableType::IsTypeCounter(sections.GetUnlockCashierDeskOf(_sectionLevel));
    // Both roots are set on each redraw, since a card may have shown a section of the other kind
    // before.
    _rootNormalSection->gameObject().setActive(!special);
    _rootSpecialSection->gameObject().setActive(special);
    if (special) {
        if (SpriteManager* sprites = Managers::Instance()->Sprites())
            _imageNewServiceIcon->sprite = sprites->IconNewCashierDesk;
        _rootSpecialEffect->gameObject().setActive(!owned);
        if (!owned) _textSpecialEffect->setText(orderapp::Localized("TextNewCashierDesk"));
    }
    const std::string name = QVLocaleHandler::HasInstance()
                                 ? QVLocaleHandler::Instance().NameOfStoreSection(_sectionLevel)
                                 : std::string();
    for (const auto& label : _textSectionNames)
        label->setText(name);
    // Example: section 3 needs store level 5, the store is at 4 and section 2 is owned. The store
    // level part is red and the section 2 part green. An owned section shows both parts green
    // whatever the store level is.
    std::string condition = orderapp::Localized("TextUNLOCK") + ": " +
                            (storeLevel < unlockLevel && !owned ? "<#ff0000>" : "<#00ff00>") +
                            orderapp::Localized("TextStoreLevel") + " " + std::to_string(unlockLevel) +
                            "</color>";
    if (_sectionLevel >= 2)
        condition += std::string(", ") + (owned || previousOwned ? "<#00ff00>" : "<#ff0000>") +
                     orderapp::Localized("TextSECTION") + " " + std::to_string(_sectionLevel - 1) +
                     "</color>";
    for (const auto& label : _textUnlockConditions)
        label->setText(condition);
    _textUnlockPrice->setText(AfxGlobal::PriceToString(price, false, true, true));
    // Exactly one of the three roots ends up active: owned wins, then buyable, and locked is what
    // remains.
    const bool buyable = !owned && storeLevel >= unlockLevel && previousOwned;
    _rootOwned->gameObject().setActive(owned);
    _rootNotOwned->gameObject().setActive(buyable);
    _rootLocked->gameObject().setActive(!owned && !buyable);
}

void QVPfUIOrderAppPageManageGrowthItem::_TryToShowArrowTutorial() {
    // The old hand is removed before the task is checked, because the card may now stand for a
    // section that the task does not target.
    orderapp::RemoveHand(_handClick);
    const QVStaticTaskInfoData* task = Managers::HasInstance() ? orderapp::CurrentWorkingTask() : nullptr;
    if (!task || !task->ShowArrowIndicator || task->TaskType != QVTaskType::QVTask::Task_ExpandStore ||
        task->TargetInt != _sectionLevel)
        return;
    // The hand points at the dedicated anchor if there is one, otherwise at the centre of the buy
    // button, otherwise at the card itself.
    engine::Transform* at = _parentArrowTutorial ? _parentArrowTutorial.get()
                            : _btnBuy            ? _btnBuy->GetCenterPoint()
                                                 : &transform();
    _handClick = orderapp::ShowHand(at);
}

// The store level is checked first, so a card that fails both conditions reports only the store
// level. When neither fails, the tap shows no message.
void QVPfUIOrderAppPageManageGrowthItem::_OnButtonForLocked() {
    QVStaticData* tables = orderapp::Tables();
    ArchiveCityDataWrapper* city = services::CityData();
    if (!Managers::HasInstance() || !city || !tables || !tables->StoreSection) return;
    const int unlockLevel = tables->StoreSection->GetUnlockStoreLevelFor(_sectionLevel);
    if (orderapp::StoreLevel() < unlockLevel)
        Managers::Instance()->UtilShowInformMessageRaiseStoreLevel(unlockLevel);
    else if (_sectionLevel - 1 > 0 && !city->GlobalData().IsSectionOwned(_sectionLevel - 1))
        Managers::Instance()->UtilShowInformMessageOpenSection(_sectionLevel - 1);
}

} // namespace game
