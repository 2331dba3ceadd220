/*
 * Works out how a customer pays a given total: whether a tutorial forces card or cash, how large
 * the tips are and what cash is handed over. For cash, the total is matched to a price band and an
 * index picks one of that band's amounts. The constant band table is the sole data kept between
 * calls.
 */
#include "game/map/npc/customer/CustomerPayment.h"

#include "game/config/AfxNumberBalancing.h"
#include "game/config/Define.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/framework/util/AfxGlobal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace game::CustomerPayment {

namespace {

struct CashBand {
    float upTo;
    std::vector<float> amounts;
};

// A total on a band's upper edge belongs to that band.
const std::array<CashBand, 6>& Bands() {
    // Bands must stay in ascending order, because BandOf takes the first one whose edge covers the
    // total: 12.30 skips 5 and 10 and lands in the 15 band.
    static const std::array<CashBand, 6> bands = {{
        {5.0f, {5.0f, 10.0f, 20.0f, 50.0f, 100.0f}},
        {10.0f, {10.0f, 20.0f, 50.0f, 100.0f}},
        {15.0f, {15.0f, 20.0f, 50.0f, 100.0f}},
        {20.0f, {20.0f, 50.0f, 100.0f}},
        {50.0f, {50.0f, 100.0f}},
        {100.0f, {100.0f}},
    }};
    return bands;
}

const CashBand* BandOf(float totalPrice) {
    for (const CashBand& band : Bands())
        if (totalPrice <= band.upTo) return &band;
    return nullptr;
}

} // namespace

bool ForcedCardProbability(int cashTutorialShown, int cardTutorialShown, float& probability) {
    const int enough = Define::TutorialCountForCheckout_Cash;
    if (cashTutorialShown >= enough && cardTutorialShown >= enough) return false;
    // With cash shown twice and card once the card is forced; counts of 2 and 2 leave the
    // probability untouched.
    if (cashTutorialShown == cardTutorialShown) return false;
    probability = cardTutorialShown < cashTutorialShown ? 1.0f : 0.0f;
    return true;
}

Tips TipsFor(float totalPrice, float additionalFraction) {
    Tips tips{AfxNumberBalancing::GetTipOnCashierDeak(totalPrice),
              AfxNumberBalancing::GetTipOnTable(totalPrice)};
    if (additionalFraction > 0.0f) {
        tips.onCounter *= 1.0f + additionalFraction;
        tips.onTable *= 1.0f + additionalFraction;
    }
    return tips;
}

int CashBandAmountCount(float totalPrice) {
    const CashBand* band = BandOf(totalPrice);
    return band ? static_cast<int>(band->amounts.size()) : 1;
}

// The index wraps within the band and a negative one counts as 0, so no index can read outside the
// amounts.
float CashBandAmountAt(float totalPrice, int index) {
    if (const CashBand* band = BandOf(totalPrice))
        return band->amounts[static_cast<std::size_t>(index < 0 ? 0 : index) % band->amounts.size()];
    // Above the last band the next full hundred is paid, at least 200: 130 gives 200 and 250 gives
    // 300.
    return std::max(2.0f, std::ceil(totalPrice / 100.0f)) * 100.0f;
}

float OfferedCash(float totalPrice) {
    float cash = totalPrice;
    if (!AfxGlobal::CheckProbability(ExactCashProbability)) {
        const int count = CashBandAmountCount(totalPrice);
        const int pick = BandOf(totalPrice) ? RandomGenerator::Instance().GetRange(0, count) : 0;
        cash = CashBandAmountAt(totalPrice, pick);
    }
    return cash > 0.0f ? AfxGlobal::RoundMoney(cash) : cash;
}

} // namespace game::CustomerPayment
