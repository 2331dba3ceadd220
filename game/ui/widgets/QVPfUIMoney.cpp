/*
 * Keeps an amount and its text in step, and pulses the icon on request. `SetMoney`, `start` and
 * the end of the enabling frame all lead to `_Refresh`, which formats the amount unless the text
 * is managed by hand. The pulse works from the icon scale stored in `awake`, so repeated pulses do
 * not add up.
 */
#include "game/ui/widgets/QVPfUIMoney.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/framework/util/MyHelper.h"

namespace game {

void QVPfUIMoney::awake() {
    if (!_textMoney || !_imgMoneyIcon) return;
    _originalMoneyIconScale = _imgMoneyIcon->transform().localScale();
    if (_buttonAdd)
        _buttonAdd->OnButtonClicked =
            boundArgs<QVPfUISimpleButton*>(QVPfUISimpleButton::Callback([this](QVPfUISimpleButton*) {
                // Looked up at press time, so the handler may be assigned or replaced after
                // `awake`.
                if (OnButtonAdd) OnButtonAdd();
            }));
}

void QVPfUIMoney::onEnable() {
    // A pulse interrupted earlier may have left the icon enlarged; stop it first, then restore the
    // scale.
    _KillIconTweens();
    if (_imgMoneyIcon) _imgMoneyIcon->transform().setLocalScale(_originalMoneyIconScale);
    // A value set in the frame of the enabling is shown too.
    startRoutine(_RefreshAtEndOfFrame());
}

void QVPfUIMoney::onDestroy() {
    _KillIconTweens();
}

engine::Routine QVPfUIMoney::_RefreshAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    _Refresh();
}

void QVPfUIMoney::SetMoney(float money) {
    // An unchanged amount skips the refresh, so a text written by `SetMoneyText` stays in place.
    if (money == _money) return;
    _money = money;
    _Refresh();
}

void QVPfUIMoney::_Refresh() {
    // In manual mode `SetMoney` still stores the amount, but the visible text changes through
    // `SetMoneyText` alone.
    if (_updateMoneyManually || !_textMoney) return;
    _textMoney->setText(AfxGlobal::MoneyToString(_money));
}

void QVPfUIMoney::SetMoneyText(const std::string& text) {
    if (_textMoney) _textMoney->setText(text);
}

void QVPfUIMoney::SetCustomText(const std::string& text) {
    if (_textCustom) _textCustom->setText(text);
}

void QVPfUIMoney::ShowAddButton(bool bShow) {
    if (_buttonAdd) _buttonAdd->gameObject().setActive(bShow);
}

void QVPfUIMoney::ShowMoneyEarningEffect() {
    if (!_imgMoneyIcon) return;
    _KillIconTweens();
    engine::Transform& icon = _imgMoneyIcon->transform();
    // Without this reset, a call during a pulse would start from an enlarged icon and return to
    // that size.
    icon.setLocalScale(_originalMoneyIconScale);
    // Two yoyo loops go up to 1.3 times the original scale and back, ending where they began.
    engine::TweenManager::of(engine())
        .tweenLocalScale(icon, _originalMoneyIconScale * 1.3f, 0.15f)
        .setEase(engine::Ease::InOutSine)
        .setLoops(2, engine::LoopType::Yoyo);
}

glm::vec3 QVPfUIMoney::GetMoneyIconPosition() const {
    return _imgMoneyIcon ? _imgMoneyIcon->transform().position() : glm::vec3(0.0f);
}

glm::vec3 QVPfUIMoney::GetMoneyIcon3DPosition(const engine::Transform* baseInWorld) const {
    // A missing icon or base gives the zero vector, which a caller can't tell from a real position
    // at the origin.
    if (!_imgMoneyIcon || !baseInWorld) return glm::vec3(0.0f);
    return MyHelper::UIToWorldPoint(_imgMoneyIcon->rectTransform(), baseInWorld->position());
}

glm::vec3 QVPfUIMoney::GetMoneyTextPosition() const {
    // Prefers the dedicated centre marker, then the text, then the widget itself, so a position is
    // available even with both references unset.
    if (_centerTextMoney) return _centerTextMoney->transform().position();
    if (_textMoney) return _textMoney->transform().position();
    return transform().position();
}

void QVPfUIMoney::_KillIconTweens() {
    if (_imgMoneyIcon) engine::TweenManager::of(engine()).killTweensOf(_imgMoneyIcon->transform());
}

} // namespace game
