// The inform-message (toast) helpers of the service holder.
#include "engine/text/TextFormat.h"
#include "game/config/Define.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/managers/services/UIEffectServices.h"

namespace game {

namespace {

// Callers pass only the opening "{0" or "{1", so a placeholder with a format part, such as
// {0:0.0}, also passes.
bool Contains(const std::string& text, const char* fragment) {
    return text.find(fragment) != std::string::npos;
}

std::string PriceText(float money) {
    return AfxGlobal::PriceToString(money, false, true, true);
}

// The chosen format filled in, or empty when the format lacks a placeholder it needs.
std::string MoneyEnergyText(float money, float energy) {
    const QVLocaleHandler& locale = QVLocaleHandler::Instance();
    const engine::DecimalMode mode = engine::DecimalMode::Locale;
    // Money and energy together have a text of their own; 5 and 0 take the cash text below, 0 and
    // 5 the energy text.
    if (money > 0.0f && energy > 0.0f) {
        const std::string format =
            locale.GetLocalizedString(QVLocaleHandler::MessageObtainedMoneyAndEnergyFormat);
        if (!Contains(format, "{0") || !Contains(format, "{1")) return {};
        // The price is turned into text beforehand, whereas energy is passed as a number for the
        // formatter to write in the Locale decimal mode.
        return engine::formatText(mode, format, {PriceText(money), energy});
    }
    if (money > 0.0f) {
        const std::string format = locale.GetLocalizedString(QVLocaleHandler::MessageObtainedCashFormat);
        return Contains(format, "{0") ? engine::formatText(mode, format, {PriceText(money)}) : std::string();
    }
    // Reached when money is 0 or less; the caller has already ruled out both amounts being so.
    const std::string format = locale.GetLocalizedString(QVLocaleHandler::MessageObtainedEnergyFormat);
    return Contains(format, "{0") ? engine::formatText(mode, format, {energy}) : std::string();
}

} // namespace

// A null duration leaves the item's showing time untouched. The duration and the text are set
// before StartEffect, so the effect starts with both in place. Without a pool or a pooled item the
// message is dropped.
void Managers::_ShowInformMessage(const std::string& message, const float* showingDuration) {
    ObjectPoolManager* pool = ObjectPool();
    if (!pool) return;
    auto* inform = pool->PopupObject<IQVPfUIEffectInformMessage>(
        QVObjectPoolItemType::QVPfUIEffectInformMessage, nullptr);
    if (!inform) return;
    if (showingDuration) inform->SetShowingDuration(*showingDuration);
    inform->SetMessage(message);
    inform->StartEffect(0.0f);
}

void Managers::UtilShowInformMessage(const std::string& message) {
    if (Define::DebugMakeCreatives() || message.empty()) return;
    _ShowInformMessage(message, nullptr);
}

void Managers::UtilShowInformMessageWithLocalizedKey(const std::string& key, float showingDuration) {
    // HasInstance is asked first because Instance would make the handler just for this message.
    if (Define::DebugMakeCreatives() || !QVLocaleHandler::HasInstance()) return;
    _ShowInformMessage(QVLocaleHandler::Instance().GetLocalizedString(key), &showingDuration);
}

void Managers::UtilShowInformMessageRaiseStoreLevel(int storeLevel) {
    if (Define::DebugMakeCreatives() || !QVLocaleHandler::HasInstance()) return;
    const std::string format =
        QVLocaleHandler::Instance().GetLocalizedString(QVLocaleHandler::HowToRaiseStoreLevelFormat);
    // Without the placeholder the level could not appear in the text, so nothing is shown.
    if (format.empty() || !Contains(format, "{0")) return;
    UtilShowInformMessage(engine::formatText(engine::DecimalMode::Locale, format, {storeLevel}));
}

void Managers::UtilShowInformMessageOpenSection(int sectionLevel) {
    if (Define::DebugMakeCreatives() || !QVLocaleHandler::HasInstance()) return;
    const std::string format =
        QVLocaleHandler::Instance().GetLocalizedString(QVLocaleHandler::HowToOpenSectionFormat);
    if (format.empty()) return;
    UtilShowInformMessage(engine::formatText(engine::DecimalMode::Locale, format, {sectionLevel}));
}

void Managers::UtilShowInformMessageForCollectingMoneyEnergy(float money, float energy) {
    if (money <= 0.0f && energy <= 0.0f) return;
    if (!QVLocaleHandler::HasInstance()) return;
    const std::string text = MoneyEnergyText(money, energy);
    // An empty result means the chosen format lacked a placeholder. UtilShowInformMessage applies
    // the DebugMakeCreatives check, so it is not repeated here.
    if (!text.empty()) UtilShowInformMessage(text);
}

void Managers::UtilShowMessageBoxRVNotPrepared() {
    if (Define::DebugMakeCreatives()) return;
    UtilShowInformMessage(
        QVLocaleHandler::Instance().GetLocalizedString(QVLocaleHandler::TextMsgFailedToShowVideoAD));
}

// Goes straight to the pooled toast: unlike UtilShowInformMessage, it is held back neither by
// DebugMakeCreatives nor by an empty text.
void Managers::ShowMessageNotEnough(const std::string& text) {
    _ShowInformMessage(text, nullptr);
}

} // namespace game
