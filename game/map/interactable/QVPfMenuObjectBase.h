#pragma once

#include "game/map/interactable/QVPfCookableObjectBase.h"

#include <vector>

namespace game {

// A finished or half-finished item of the menu: the menu type it stands for, the pose it takes on a
// finished-menu rack, and the ingredient operations that a pizza (and a wrapper holding one) fill in.
class QVPfMenuObjectBase : public QVPfCookableObjectBase, public IQVPfMenuObject {
public:
    using QVMenuType = QVInteractableType::QVMenuType;
    using IngredientList = std::vector<QVPfCookableObjectBase*>;

    static void describe(engine::FieldList<QVPfMenuObjectBase>& fields) {
        using T = QVPfMenuObjectBase;
        fields.inherit<QVPfCookableObjectBase>()
            .field("_menuType", &T::_menuType)
            .field("_offsetStorageLocalPos", &T::_offsetStorageLocalPos)
            .field("_offsetStorageLocalEulerAngle", &T::_offsetStorageLocalEulerAngle);
    }

    QVMenuType MenuType() const { return _menuType; }
    // Acts only on a different value: the look follows the new type.
    void SetMenuType(QVMenuType menuType) override;
    QVMenuType GetMenuType() const override { return _menuType; }
    const glm::vec3& OffsetStorageLocalPos() const { return _offsetStorageLocalPos; }
    const glm::vec3& OffsetStorageLocalEulerAngle() const { return _offsetStorageLocalEulerAngle; }

    void Cleanup() override { QVPfCookableObjectBase::Cleanup(); }

    // Ingredient operations; a plain menu object holds none.
    bool PushIngredient(IQVPfCookableObject* /*ingredient*/, bool /*withEffect*/,
                        float /*heightMultiplier*/) override {
        return false;
    }
    virtual QVPfCookableObjectBase* PopupIngredient(engine::Transform* /*parent*/) { return nullptr; }
    // Empty for none.
    virtual IngredientList PopupAllIngredient(engine::Transform* /*parent*/) { return {}; }
    virtual int GetAllIngredientCount() const { return 0; }
    virtual int GetPendingIngredientCount(QVType /*ingredientType*/) const { return 0; }
    virtual QVType PeekLastIngredient() const { return QVType::None; }
    // Null for none.
    virtual TransformList GetOverridableSliceObjectPositionsFor(QVType /*ingredientType*/) { return nullptr; }

protected:
    void _MyStart() override {
        QVPfCookableObjectBase::_MyStart();
        _OnMenuTypeUpdated();
    }
    virtual void _OnMenuTypeUpdated() {}

    QVMenuType _menuType = QVMenuType::None;
    glm::vec3 _offsetStorageLocalPos{0.0f};
    glm::vec3 _offsetStorageLocalEulerAngle{0.0f};
};

} // namespace game
