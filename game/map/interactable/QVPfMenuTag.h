#pragma once

#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/interactable/QVPfMenuTagScreen.h"
#include "game/map/store/StoreFixtureServices.h"

#include <vector>

namespace game {

// The tag at the counter for one menu: icon and name, whether its licence is owned, and its price, on
// every screen it has. It never falls and offers no actions.
class QVPfMenuTag : public QVPfInteractableObjectBase, public IQVPfMenuTag {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    static void describe(engine::FieldList<QVPfMenuTag>& fields) {
        using T = QVPfMenuTag;
        fields.inherit<QVPfInteractableObjectBase>()
            .field("_menuScreen", &T::_menuScreen)
            .field("_menuType", &T::_menuType);
    }

    void Cleanup() override { QVPfInteractableObjectBase::Cleanup(); }
    void EnableGravity(bool enable) override;
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }

    QVMenuType MenuType() const override { return _menuType; }
    void RefreshPrice() override;
    void RefreshUnlockStatus() override;

protected:
    void _MyAwake() override;
    void _MyStart() override;

private:
    void _RefreshIconAndName();
    template <class Fn> void _ForEachScreen(Fn fn) {
        for (const auto& ref : _menuScreen)
            if (QVPfMenuTagScreen* screen = ref.get()) fn(*screen);
    }

    engine::Ref<engine::Transform> _pivot;
    std::vector<engine::Ref<QVPfMenuTagScreen>> _menuScreen;
    QVMenuType _menuType = QVMenuType::None;
};

} // namespace game
