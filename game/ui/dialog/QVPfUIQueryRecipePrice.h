/*
 * Declares a dialog with two faces for one recipe: a price editor and a locked view with an
 * acquire button. The opener sets the acquire handler, shows the dialog with an exit callback and,
 * after a purchase, calls RefreshUILockStatus to turn the locked view into the editor. The price
 * is stored by this class, whereas the purchase is left to the handler. Cleanup empties both
 * functions and the recipe, so each showing needs them again.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/dialog/DialogShowing.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageMenuPriceItem.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

namespace game {

// The price dialog at a menu tag (pool item 40108): the order app's price editor for an owned recipe, or
// the recipe and its licence price with an acquire button, whose purchase the opener makes.
class QVPfUIQueryRecipePrice : public QVObjectPoolItemBase, public IQVPfUIQueryRecipePrice {
public:
    static void describe(engine::FieldList<QVPfUIQueryRecipePrice>& fields) {
        using T = QVPfUIQueryRecipePrice;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_rootScale", &T::_rootScale)
            .field("_textTitle", &T::_textTitle)
            .field("_menuPriceItem", &T::_menuPriceItem)
            .field("_rootLocked", &T::_rootLocked)
            .field("_imgeMenuIcon", &T::_imgeMenuIcon)
            .field("_textMenuName", &T::_textMenuName)
            .field("_btnAcquire", &T::_btnAcquire)
            .field("_btnExit", &T::_btnExit)
            .field("_btnExitForBorder", &T::_btnExitForBorder)
            .field("_pointCenter", &T::_pointCenter);
    }

    // Receives this dialog and the current recipe, which lets the opener refresh or close it. If
    // empty, a press on the button does nothing.
    AcquireHandler OnButtonAcquireMenu;

    void SetOnButtonAcquireMenu(AcquireHandler handler) override { OnButtonAcquireMenu = std::move(handler); }
    void ShowDialogBox(QVMenuType menu, bool pauseTimer, bool withEffect, ExitCallback onExit) override;
    // Reads the archive again, so it has an effect only after the purchase has been recorded
    // there.
    void RefreshUILockStatus() override { _UpdateUILockStatus(); }
    glm::vec3 GetCenterPosition() const override;

    QVPfUIOrderAppPageManageMenuPriceItem* MenuPriceItem() const { return _menuPriceItem.get(); }
    QVPfUISimpleButton* ButtonAcquire() const { return _btnAcquire.get(); }
    QVPfUISimpleButton* ButtonExit() const { return _btnExit.get(); }
    const engine::Text* TextTitle() const { return _textTitle.get(); }
    // False also when the reference is missing, as with the editor below, so both can be false at
    // once.
    bool ShowsLocked() const { return _rootLocked && _rootLocked->gameObject().activeSelf(); }
    bool ShowsPriceEditor() const { return _menuPriceItem && _menuPriceItem->gameObject().activeSelf(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { _Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }

    void awake() override;
    // Ends a running scale tween with the object; the exit callback is not called from here.
    void onDestroy() override { dialog::KillTween(_rootScale); }

private:
    void _OnButtonConfirmMenuPrice(QVPfUIOrderAppPageManageMenuPriceItem* card);
    void _UpdateUIMetaData();
    void _UpdateUILockStatus();
    void _ShowUI(bool bShow, bool withEffect);
    // Shared by the exit buttons, by refused confirmations and by a stored price; true is passed
    // for the last alone.
    void _ProcessExit(bool priceUpdated);
    void _Cleanup();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::RectTransform> _rootScale;
    engine::Ref<engine::Text> _textTitle;
    engine::Ref<QVPfUIOrderAppPageManageMenuPriceItem> _menuPriceItem;
    engine::Ref<engine::Transform> _rootLocked;
    engine::Ref<engine::Image> _imgeMenuIcon;
    engine::Ref<engine::Text> _textMenuName;
    engine::Ref<QVPfUISimpleButton> _btnAcquire;
    engine::Ref<QVPfUISimpleButton> _btnExit;
    engine::Ref<QVPfUISimpleButton> _btnExitForBorder;
    engine::Ref<engine::RectTransform> _pointCenter;
    ExitCallback _OnExit;
    // Drives the icon, name, licence price and lock state; the price editor holds its own recipe,
    // which ShowDialogBox sets to the same value.
    QVMenuType _currentMenuType = QVMenuType::None;
    // Restored before the exit callback and again in cleanup, so a direct return to the pool does
    // not leave time paused.
    dialog::TimePause _pause;
};

} // namespace game
