/*
 * Draws one recipe licence card and reports presses on it. Setting the recipe type redraws the
 * card from the static tables, the city archive and the locale, then decides whether the tutorial
 * hand belongs on it. Pressing either acquire button only passes the card to the callback, so no
 * money or archive data changes here; the owner does the purchase and calls for a redraw. The
 * required parts must be present, or the card neither wires its buttons nor draws.
 */
#include "game/ui/orderapp/QVPfUIOrderAppPageManageRecipeItem.h"

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"
#include "game/ui/orderapp/OrderAppSupport.h"

#include <cmath>
#include <string>

namespace game {

namespace {

std::string Trimmed(const std::string& text) {
    // Text of blanks only gives an empty string; past this check find_last_not_of() is sure to
    // find something.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

bool QVPfUIOrderAppPageManageRecipeItem::_HasRequiredParts() const {
    // _posCenter and _btnForLocked are left out because they are optional and tested where they
    // are used.
    return _pivot && _iconRecipe && _rootLocked && _rootUnlocked && _textUnlockCondition && _textRecipeName &&
           _textIngredient && _textIngredientExtended && _textRecipeAcquirePrice && _rootAcquired &&
           _rootNotAcquired && _btnAcquire && _btnAcquireForFree && _parentArrowTutorial;
}

void QVPfUIOrderAppPageManageRecipeItem::awake() {
    if (!_HasRequiredParts()) return;
    for (QVPfUISimpleButton* button : {_btnAcquire.get(), _btnAcquireForFree.get()})
        button->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
            QVPfUISimpleButton::Callback([this](QVPfUISimpleButton* b) { _OnButtonAcquire(b); }));
    if (_btnForLocked)
        _btnForLocked->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
            QVPfUISimpleButton::Callback([this](QVPfUISimpleButton* b) { _OnButtonForLocked(b); }));
}

void QVPfUIOrderAppPageManageRecipeItem::onDisable() {
    orderapp::RemoveHand(_handClick);
}

void QVPfUIOrderAppPageManageRecipeItem::SetItemType(QVMenuType type) {
    _recipeType = type;
    _UpdateUI();
    _TryToShowArrowTutorial();
}

void QVPfUIOrderAppPageManageRecipeItem::ShowItem(bool bShow) {
    if (_pivot) _pivot->gameObject().setActive(bShow);
}

void QVPfUIOrderAppPageManageRecipeItem::_UpdateUI() {
    QVStaticData* tables = orderapp::Tables();
    ArchiveCityDataWrapper* city = services::CityData();
    if (_recipeType == QVMenuType::None || !Managers::HasInstance() || !tables || !tables->MenuInfo ||
        !QVLocaleHandler::HasInstance() || !city || !_HasRequiredParts())
        return;
    const auto* row = tables->MenuInfo->MenuInfoOf(_recipeType);
    if (!row) return;
    const QVLocaleHandler& locale = QVLocaleHandler::Instance();
    _textRecipeName->setText(locale.NameOf(_recipeType));
    _iconRecipe->sprite = orderapp::SpriteNamed(row->MenuIconMain());
    // Ownership is read before the level test, so a recipe already owned is shown unlocked even if
    // the store level is below its requirement.
    const bool owned = city->MenuPrice().IsMenuAcquired(_recipeType);
    if (!owned && orderapp::StoreLevel() < row->UnlockStoreLevel) {
        _rootLocked->gameObject().setActive(true);
        _rootUnlocked->gameObject().setActive(false);
        _textUnlockCondition->setText(
            orderapp::LocalizedFormat("TextUnlockAt", std::to_string(row->UnlockStoreLevel)));
        return;
    }
    _rootLocked->gameObject().setActive(false);
    _rootUnlocked->gameObject().setActive(true);
    // The names go into the extended text alone; the plain one is kept blank.
    _textIngredient->setText("");
    std::string names;
    for (std::size_t i = 0; i < row->Ingredients.size(); ++i) {
        if (!row->Ingredients[i].IsValid()) continue;
        names += locale.NameOf(row->Ingredients[i].IngredientType);
        if (i + 1 < row->Ingredients.size()) names += ", ";
    }
    _textIngredientExtended->setText(names);
    _textRecipeAcquirePrice->setText(AfxGlobal::PriceToString(row->MenuAcquiringPrice, false, true, true));
    // Same tolerance as the page's grouping, so a recipe listed as free also gets the free button.
    const bool free = std::fabs(row->MenuAcquiringPrice) <= 0.0001f;
    // Both buttons are set each time, because one card can be given a priced recipe after a free
    // one.
    _btnAcquire->ShowObject(!free, false);
    _btnAcquireForFree->ShowObject(free, false);
    _rootAcquired->gameObject().setActive(owned);
    _rootNotAcquired->gameObject().setActive(!owned);
}

void QVPfUIOrderAppPageManageRecipeItem::_TryToShowArrowTutorial() {
    // Removed first, as the card may have held the hand for another recipe or for one now owned.
    orderapp::RemoveHand(_handClick);
    const QVStaticTaskInfoData* task = orderapp::CurrentWorkingTask();
    ArchiveCityDataWrapper* city = services::CityData();
    if (!task || !city || !task->ShowArrowIndicator ||
        task->TaskType != QVTaskType::QVTask::Task_AcquireLicence || task->TargetRecipeType != _recipeType ||
        city->MenuPrice().IsMenuAcquired(_recipeType))
        return;
    engine::Transform* at = _parentArrowTutorial ? _parentArrowTutorial.get()
                            : _btnAcquire        ? _btnAcquire->GetCenterPoint()
                                                 : &transform();
    _handClick = orderapp::ShowHand(at);
}

void QVPfUIOrderAppPageManageRecipeItem::_OnButtonAcquire(QVPfUISimpleButton*) {
    orderapp::RemoveHand(_handClick);
    if (OnButtonAcquireRecipe) OnButtonAcquireRecipe(this);
}

void QVPfUIOrderAppPageManageRecipeItem::_OnButtonForLocked(QVPfUISimpleButton*) {
    QVStaticData* tables = orderapp::Tables();
    const auto* row = tables && tables->MenuInfo ? tables->MenuInfo->MenuInfoOf(_recipeType) : nullptr;
    // The level is tested again at the press, so no message comes up once the store has reached
    // it.
    if (row && Managers::HasInstance() && orderapp::StoreLevel() < row->UnlockStoreLevel)
        Managers::Instance()->UtilShowInformMessageRaiseStoreLevel(row->UnlockStoreLevel);
}

std::pair<std::string, std::string>
QVPfUIOrderAppPageManageRecipeItem::_SplitStrings(const std::string& input, int splitCharacterCount) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < input.size()) {
        const std::size_t cut = input.find_first_of(", ", start);
        // Each separator stays at the end of its piece, so joining the pieces gives the input
        // back. "Egg, Milk" becomes "Egg,", " " and "Milk".
        const std::size_t end = cut == std::string::npos ? input.size() : cut + 1;
        pieces.push_back(input.substr(start, end - start));
        start = end;
    }
    std::string first;
    std::string second;
    bool overflowed = false;
    for (const std::string& piece : pieces) {
        // With a limit of 5, "Egg," and the blank fill the first part, while "Milk" would make 9
        // and goes to the second; the trimmed result is "Egg," and "Milk".
        if (!overflowed &&
            (first.empty() || static_cast<int>(first.size() + piece.size()) <= splitCharacterCount)) {
            first += piece;
            continue;
        }
        // Once one piece is too long, later ones follow it even if they would fit, which keeps the
        // word order.
        overflowed = true;
        second += piece;
    }
    return {Trimmed(first), Trimmed(second)};
}

} // namespace game
