/*
 * Moves one food item at a time between the tray and the customer's hand, going from the initial
 * delay to eating and then back and forth between rest and eating. _startTime measures the whole
 * meal and _snapTime the current stage. Table and chair are read from the shared variables again
 * for each move, and a move that lacks one of them is skipped while the timing runs on.
 */
#include "game/behaviourtree/customer/QVBTCustomerEatFoodOnTable.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/interactable/QVPfMenuObjectBase.h"
#include "game/map/npc/QVAnimCustomer.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;
using Stage = QVBTCustomerEatFoodOnTable::_QVCustomerEatingStatus;

namespace {
constexpr double kSlack = 1e-6;
}

void QVBTCustomerEatFoodOnTable::declareParameters(engine::bt::Parameters& params) {
    params.add("DurationEat", DurationEat);
    params.add("InitialDelayForEating", InitialDelayForEating);
    params.add("EatingAnimPeriodMin", EatingAnimPeriodMin);
    params.add("EatingAnimPeriodMax", EatingAnimPeriodMax);
    params.add("EatingRestTime", EatingRestTime);
    params.add("CurrentTable", CurrentTable);
    params.add("CurrentChairIndex", CurrentChairIndex);
}

void QVBTCustomerEatFoodOnTable::onWake() {
    const float r = RandomGenerator::Instance().value();
    // With the default range and r = 0.25 this gives 6 + 2 * 0.25 = 6.5 seconds.
    _eatingPeriod = EatingAnimPeriodMin + (EatingAnimPeriodMax - EatingAnimPeriodMin) * r;
}

void QVBTCustomerEatFoodOnTable::onStart() {
    _status = Stage::None;
    _startTime = time();
    _snapTime = time();
    // Without a duration the total is 0, so the first tick already ends the meal with Success.
    _totalEatingTime = btsupport::Holds(DurationEat) ? DurationEat->value() : 0.0f;
}

void QVBTCustomerEatFoodOnTable::_Snap(Stage status) {
    _status = status;
    _snapTime = time();
}

void QVBTCustomerEatFoodOnTable::_PutFoodBack() {
    QVPfNPCCustomer* customer = customertask::Customer(*this);
    IQVPfTableForCustomer* table = customertask::TableForCustomer(btsupport::HeldObject(CurrentTable));
    const int chair = btsupport::Holds(CurrentChairIndex) ? CurrentChairIndex->value() : -1;
    // The checks come before the food is popped, so nothing leaves the hand unless there is a tray
    // to receive it. A chair index of -1 marks an unset variable.
    if (!customer || !table || chair < 0) return;
    if (QVPfMenuObjectBase* food = customer->PopupEatingFood()) table->PushMenuIntoTray(chair, food);
}

void QVBTCustomerEatFoodOnTable::_TakeBite() {
    // Returning the held item first keeps the customer to one item at a time and puts that item
    // back among those the tray can hand out.
    _PutFoodBack();
    QVPfNPCCustomer* customer = customertask::Customer(*this);
    IQVPfTableForCustomer* table = customertask::TableForCustomer(btsupport::HeldObject(CurrentTable));
    const int chair = btsupport::Holds(CurrentChairIndex) ? CurrentChairIndex->value() : -1;
    if (!customer || !table || chair < 0) return;
    if (QVPfMenuObjectBase* food = table->PopupMenuFromTray(chair)) customer->PushEatingFood(food, true);
}

TaskStatus QVBTCustomerEatFoodOnTable::onTick() {
    // Tested ahead of the stages, so the end of the meal wins over a bite or rest due on the same
    // tick.
    if (_Since(_startTime) + kSlack >= _totalEatingTime) {
        _PutFoodBack();
        return TaskStatus::Success;
    }
    switch (_status) {
    case Stage::None:
        if (_Since(_snapTime) + kSlack >= InitialDelayForEating) {
            _TakeBite();
            // The stage changes even when no food was taken, so an empty tray does not hold up the
            // cycle.
            _Snap(Stage::Eating);
        }
        break;
    case Stage::Eating:
        // With the default delays and a period of 6.5, the first bite starts at about 1 s, is put
        // back at about 7.5 s, and the next one follows just after 9.5 s.
        if (_Since(_snapTime) + kSlack >= _eatingPeriod) {
            _PutFoodBack();
            _Snap(Stage::RestTime);
        }
        break;
    case Stage::RestTime:
        if (_Since(_snapTime) > EatingRestTime) {
            _TakeBite();
            _Snap(Stage::Eating);
        }
        break;
    }
    return TaskStatus::Running;
}

void QVBTCustomerEatFoodOnTable::onEnd() {
    if (QVPfNPCCustomer* customer = customertask::Customer(*this))
        if (QVAnimCustomer* anim = customer->Anim()) anim->AnimUpperNone();
}

void QVBTCustomerEatFoodOnTable::onPause(bool paused) {
    if (paused) {
        _pausedAt = time();
        return;
    }
    // Both clocks move by the same span, so the meal and its current stage keep the time they had
    // left.
    const double span = time() - _pausedAt;
    _startTime += span;
    _snapTime += span;
}

} // namespace game
