#pragma once

#include "engine/core/GameObject.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/store/StoreFixtureServices.h"

namespace game {

// The sign that shows whether the store is open; a tap flips it between its two faces with a half turn.
// It follows the saved store state through SetOpened, never falls and offers no actions.
class QVPfSignBoardOpen : public QVPfInteractableObjectBase, public IQVPfSignBoardOpen {
public:
    using QVPfInteractableObjectBase::ShowObject;
    static constexpr int TutorialTapStoreOpenSign = 401;
    static constexpr float FlipDuration = 0.5f;

    static void describe(engine::FieldList<QVPfSignBoardOpen>& fields) {
        using T = QVPfSignBoardOpen;
        fields.inherit<QVPfInteractableObjectBase>()
            .field("_rootOpened", &T::_rootOpened)
            .field("_rootClosed", &T::_rootClosed)
            .field("_posGuideLinePathTarget", &T::_posGuideLinePathTarget);
    }

    void update() override;

    // The sign cannot be hidden this way.
    void ShowObject(bool, bool) override {}
    bool IsVisible() const override;
    void Cleanup() override;
    std::string GetDescriptionWhatToDo() const override;
    void TryToShowTutorialHandForClick() override;
    void EnableGravity(bool enable) override;
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }

    void SetOpened(bool opened, bool withEffect);
    bool GetOpened() const { return _isOpened; }
    engine::Transform* GetGuidePathTargetPoint() {
        return _posGuideLinePathTarget ? _posGuideLinePathTarget.get() : &transform();
    }
    engine::GameObject* TutorialTapPointer() const { return _tutorialTap.get(); }

protected:
    void _MyAwake() override;
    void _KillTween() override;

private:
    void _RemoveTutorialTap();
    void _FlipTo(engine::Transform& shown, engine::Transform& hidden);
    static void _SetFaceAt(engine::Transform& face, bool shown);

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Transform> _rootOpened;
    engine::Ref<engine::Transform> _rootClosed;
    engine::Ref<engine::Transform> _posGuideLinePathTarget;
    bool _isOpened = false;
    engine::Ref<engine::GameObject> _tutorialTap;
};

} // namespace game
