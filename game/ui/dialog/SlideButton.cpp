/*
 * Moves a button between its resting place and a waiting place, and puts a tutorial tap pointer on
 * a button. The functions keep no state: the caller owns the verified flag, the resting place and
 * the pointer reference. Verify has to run before Show or KillTween, because both write the
 * resting place it recorded back to the button.
 */
#include "game/ui/dialog/SlideButton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/ui/widgets/WidgetTweens.h"

namespace game::dialog {

namespace {

constexpr int kPointerSortOrder = 299;

} // namespace

void SlideButton::Verify(bool& awakeVerified, const engine::Ref<QVPfUISimpleButton>& button, glm::vec3& rest,
                         const glm::vec3& hideOffset) {
    // A second pass would read the waiting place as the resting place and push the button out by
    // another offset, so the flag stops it.
    if (awakeVerified) return;
    if (button) {
        engine::Transform& t = button->transform();
        rest = t.localPosition();
        t.setLocalPosition(rest + hideOffset);
        button->gameObject().setActive(false);
    }
    awakeVerified = true;
}

void SlideButton::KillTween(const engine::Ref<QVPfUISimpleButton>& button, const glm::vec3& rest) {
    if (!button) return;
    KillTweensOfObject(button->transform());
    button->transform().setLocalPosition(rest);
}

void SlideButton::Show(const engine::Ref<QVPfUISimpleButton>& button, const glm::vec3& rest,
                       const glm::vec3& hideOffset, bool bShow, bool withEffect) {
    // Stops a running slide first, so that two tweens never pull at the same button.
    KillTween(button, rest);
    if (!button) return;
    engine::Transform& t = button->transform();
    engine::GameObject& object = button->gameObject();
    const glm::vec3 hidden = rest + hideOffset;
    if (!withEffect) {
        object.setActive(bShow);
        t.setLocalPosition(bShow ? rest : hidden);
        return;
    }
    // A hide with effect also starts from an active button at rest, since it must be visible while
    // it slides out.
    object.setActive(true);
    t.setLocalPosition(bShow ? hidden : rest);
    engine::TweenHandle tween =
        engine::TweenManager::of(object.engine()).tweenLocalPosition(t, bShow ? rest : hidden, SlideDuration);
    if (!bShow) {
        // The button is switched off only once the slide has ended; the callback looks the object
        // up through a reference and skips one that is gone.
        const engine::Ref<engine::GameObject> target(&object);
        tween.onComplete([target] {
            if (engine::GameObject* o = target.get()) o->setActive(false);
        });
    }
}

engine::Component* ShowTapPointerOn(QVPfUISimpleButton& button, engine::Transform* parent) {
    Managers* holder = Managers::Instance();
    ObjectPoolManager* pool = holder ? holder->ObjectPool() : nullptr;
    auto* item =
        pool ? pool->PopupObject<QVObjectPoolItemBase>(QVObjectPoolItemType::QVPfUITutorialTap, parent)
             : nullptr;
    // Casting null gives null, so this one check covers a missing manager, pool or item.
    auto* tap = dynamic_cast<IQVPfUITutorialTap*>(item);
    if (!tap) return nullptr;
    // The pointer is fully configured before StartTutorial sets it going.
    tap->SetDestroyOnMouseTouch(false);
    tap->SetIsTargetInWorld(false);
    tap->SetTapTarget(button.GetCenterPoint());
    tap->SetCanvasSortOrder(kPointerSortOrder);
    tap->StartTutorial(0.0f);
    return item;
}

void ClearTapPointer(engine::Ref<engine::Component>& pointer) {
    if (engine::Component* tap = pointer.get()) tap->gameObject().engine().destroy(&tap->gameObject());
    pointer = engine::Ref<engine::Component>();
}

} // namespace game::dialog
