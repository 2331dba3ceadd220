/*
 * Runs the speech bubble of a character. Each of the three show methods checks the references,
 * arms the hide timer, picks the order frame or the talk frame, fills it and plays the pop-in.
 * From then on update turns the bubble to the camera and counts the timer down; when it runs out,
 * the owner's callback is called and the bubble goes back to the pool. Cleanup drops the timer and
 * callback and restores the pivot's scale for the next user.
 */
#include "game/map/npc/customer/QVPfCustomerChatDialog.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAssets.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/util/MyHelper.h"
#include "game/managers/Managers.h"
#include "game/managers/SpriteManager.h"
#include "game/staticdata/QVStaticData.h"

#include <algorithm>

namespace game {

// The original scale and size are left out because _VeryfyAwake measures them from the pivot and
// the order frame.
void QVPfCustomerChatDialog::describe(engine::FieldList<QVPfCustomerChatDialog>& fields) {
    using T = QVPfCustomerChatDialog;
    fields.inherit<QVObjectPoolItemBase>()
        .field("_pivot", &T::_pivot)
        .field("_rootOrderMenu", &T::_rootOrderMenu)
        .field("_iconMenus", &T::_iconMenus)
        .field("_sizeIconMenu", &T::_sizeIconMenu)
        .field("_rootTalk", &T::_rootTalk)
        .field("_rootWithEmoji", &T::_rootWithEmoji)
        .field("_rootNoEmoji", &T::_rootNoEmoji)
        .field("_iconEmoji", &T::_iconEmoji)
        .field("_textTalks", &T::_textTalks);
}

// Each missing reference stops the check; it is tried again at the next show.
bool QVPfCustomerChatDialog::_VeryfyAwake() {
    // Once the check has passed, the originals are not measured again; otherwise a show during a
    // pop-in would take the shrunken pivot for the original scale.
    if (_verifiedAwake) return true;
    if (!_pivot) return false;
    _originalPivotScale = _pivot->localScale();
    if (!_rootOrderMenu) return false;
    _originalRootOrderMenuSize = _rootOrderMenu->size();
    if (_iconMenus.empty()) return false;
    for (const auto& icon : _iconMenus)
        if (!icon) return false;
    if (!_rootTalk || !_rootWithEmoji || !_iconEmoji || !_rootNoEmoji) return false;
    if (_textTalks.empty()) return false;
    for (const auto& text : _textTalks)
        if (!text) return false;
    _verifiedAwake = true;
    return true;
}

void QVPfCustomerChatDialog::DestroySelf(float, float) {
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

void QVPfCustomerChatDialog::Cleanup() {
    // The callback is dropped without being called; an owner that ends the bubble early has to
    // clear its own reference.
    _onExit = nullptr;
    _flagHide = false;
    _remainedToHide = 0.0f;
    if (engine::Transform* pivot = _pivot.get()) {
        // The tween has to end before the scale is restored, or it would go on writing its own
        // values over it.
        engine::TweenManager::of(engine()).killTweensOf(*pivot, false);
        pivot->setLocalScale(_originalPivotScale);
    }
}

void QVPfCustomerChatDialog::onDestroy() {
    // A running pop-in must not outlive the pivot it scales.
    if (engine::Transform* pivot = _pivot.get())
        engine::TweenManager::of(engine()).killTweensOf(*pivot, false);
}

void QVPfCustomerChatDialog::_ArmTimer(std::function<void()> onExit, float duration) {
    // A duration of zero or less arms nothing and discards the callback, so such a bubble stays
    // until its owner removes it.
    if (duration <= 0.0f) return;
    _remainedToHide = duration;
    _flagHide = true;
    _onExit = std::move(onExit);
}

void QVPfCustomerChatDialog::_ShowOrderFrame(bool show) {
    if (_rootOrderMenu) _rootOrderMenu->gameObject().setActive(show);
    if (_rootTalk) _rootTalk->setActive(!show);
}

void QVPfCustomerChatDialog::_LayoutForIcons(int shownIcons) {
    if (!_rootOrderMenu) return;
    // The frame's original width already holds one icon, so just the further ones widen it: three
    // icons of width 112 add 224.
    const float width = _originalRootOrderMenuSize.x + _sizeIconMenu.x * static_cast<float>(shownIcons - 1);
    _rootOrderMenu->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

void QVPfCustomerChatDialog::_PlayPopIn() {
    engine::Transform* pivot = _pivot.get();
    if (!pivot) return;
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    // A bubble shown again while still popping in would otherwise have two tweens scaling the same
    // pivot.
    tweens.killTweensOf(*pivot, false);
    pivot->setLocalScale(glm::vec3(0.0f));
    tweens.tweenLocalScale(*pivot, _originalPivotScale, PopInDuration).setEase(engine::Ease::OutBack);
}

void QVPfCustomerChatDialog::ShowChatDialogMenu(const std::vector<QVMenuType>& menuTypes,
                                                std::function<void()> onExit, float duration) {
    _VeryfyAwake();
    _ArmTimer(std::move(onExit), duration);
    _ShowOrderFrame(true);
    if (menuTypes.empty() || _iconMenus.empty()) return;
    QVStaticData* data = QVStaticData::Instance();
    int shown = 0;
    // The walk covers the icon slots, not the menus: with four slots and two menus the last two
    // slots are switched off, and menus beyond the last slot are not drawn.
    for (std::size_t i = 0; i < _iconMenus.size(); ++i) {
        engine::Image* icon = _iconMenus[i].get();
        if (!icon) continue;
        const bool inOrder = i < menuTypes.size();
        icon->gameObject().setActive(inOrder);
        if (!inOrder) continue;
        ++shown;
        const QVMenuType menu = menuTypes[i];
        if (menu == QVMenuType::None || !data || !data->MenuInfo) continue;
        if (const auto* row = data->MenuInfo->MenuInfoOf(menu))
            icon->sprite = engine::SpriteAssets::of(engine()).find(row->MenuIconSecond());
    }
    _LayoutForIcons(shown);
    _PlayPopIn();
}

void QVPfCustomerChatDialog::ShowChatDialogTalk(const std::string& strTalk, SpritePtr spriteEmoji,
                                                std::function<void()> onExit, float duration) {
    _VeryfyAwake();
    _ArmTimer(std::move(onExit), duration);
    _ShowOrderFrame(false);
    const bool withEmoji = spriteEmoji != nullptr;
    if (_rootWithEmoji) _rootWithEmoji->setActive(withEmoji);
    if (_rootNoEmoji) _rootNoEmoji->setActive(!withEmoji);
    if (withEmoji && _iconEmoji) _iconEmoji->sprite = spriteEmoji;
    for (const auto& text : _textTalks)
        if (text) text->setText(strTalk);
    _PlayPopIn();
}

void QVPfCustomerChatDialog::ShowChatDialogEmoji(QVNPCEmotionType emotionType, std::function<void()> onExit,
                                                 float duration) {
    _VeryfyAwake();
    _ArmTimer(std::move(onExit), duration);
    // The emotion picture borrows the order frame and its first icon slot; the emoji icon belongs
    // to the talk frame.
    _ShowOrderFrame(true);
    SpritePtr picture;
    if (Managers* managers = Managers::Instance())
        if (SpriteManager* sprites = managers->Sprites()) picture = sprites->SpriteOfNPCEmotion(emotionType);
    for (std::size_t i = 0; i < _iconMenus.size(); ++i) {
        engine::Image* icon = _iconMenus[i].get();
        if (!icon) continue;
        icon->gameObject().setActive(i == 0);
        if (i == 0) icon->sprite = picture;
    }
    _LayoutForIcons(1);
    _PlayPopIn();
}

void QVPfCustomerChatDialog::_FaceCamera() {
    engine::Camera* camera = MyHelper::GetCamera();
    if (!camera) return;
    const glm::vec3 own = transform().position();
    const glm::vec3 eye = camera->transform().position();
    // Taking the camera's place at the bubble's own height keeps the bubble upright, whatever the
    // camera's pitch.
    const glm::vec3 target(eye.x, own.y, eye.z);
    // With the camera straight above or below there is no direction to look in, so the last
    // rotation stays.
    if (target == own) return;
    transform().lookAt(target);
}

void QVPfCustomerChatDialog::update() {
    _FaceCamera();
    if (!_flagHide) return;
    _remainedToHide -= engine().time().deltaTime;
    if (_remainedToHide > 0.0f) return;
    // Cleared before the call, so that an owner showing the bubble again from its callback is not undone.
    std::function<void()> onExit = std::move(_onExit);
    _onExit = nullptr;
    _flagHide = false;
    if (onExit) onExit();
    DestroySelf(0.0f, 0.0f);
}

} // namespace game
