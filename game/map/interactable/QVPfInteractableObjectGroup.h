#pragma once

#include "game/map/interactable/QVPfInventoryItemBase.h"

#include <utility>
#include <vector>

namespace game {

// Furniture made of several interactable members placed, highlighted and removed as one.
class QVPfInteractableObjectGroup : public QVPfInventoryItemBase {
public:
    static void describe(engine::FieldList<QVPfInteractableObjectGroup>& fields) {
        fields.inherit<QVPfInventoryItemBase>()
            .field("_interactableObjects", &QVPfInteractableObjectGroup::_interactableObjects)
            .field("_raycastEdgesForInstallArea", &QVPfInteractableObjectGroup::_raycastEdgesForInstallArea)
            // A group placed in the scene carries its default id (1 to 1000) in the document.
            .field("_id", static_cast<std::uint64_t QVPfInteractableObjectGroup::*>(
                              &QVPfInteractableObjectGroup::_id));
    }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void Cleanup() override;
    void ShowOutline(bool show, bool forceIfShowing) override;
    void SetInteractable(bool interactable) override;
    std::vector<engine::Transform*> GetRaycastEdgeForInstall() const override;
    void SetRendererMaterialInstallable() override;
    void SetRendererMaterialNotInstallable() override;
    void RevertRendererMaterialToOriginal() override;
    engine::Bounds GetInstallAreaBounds() const override;
    bool IsUninstallableAreaOf(const IQVPfUnInstallableArea* uninstallableArea) const override;

    const std::vector<engine::Ref<QVPfInteractableObjectBase>>& GetAllObjects() const {
        return _interactableObjects;
    }
    // The first member, in template order, whose object carries a T.
    template <class T> T* FindObjectForType() const {
        for (const auto& member : _interactableObjects) {
            if (!member) continue;
            if (auto* found = member->template getComponent<T>()) return found;
        }
        return nullptr;
    }
    // The registered member of a type; null when none.
    QVPfInteractableObjectBase* MemberOfType(QVType type) const;

protected:
    void _MyAwake() override;

private:
    template <class Fn> void _ForEachMember(Fn fn) const {
        for (const auto& entry : _interactableObjectCache)
            if (auto* member = entry.second.get()) fn(*member);
    }

protected:
    std::vector<engine::Ref<QVPfInteractableObjectBase>> _interactableObjects;
    std::vector<engine::Ref<engine::Transform>> _raycastEdgesForInstallArea;
    // By type, in the order types were first added; a later member of a type replaces the earlier one.

private:
    std::vector<std::pair<QVType, engine::Ref<QVPfInteractableObjectBase>>> _interactableObjectCache;
};

} // namespace game
