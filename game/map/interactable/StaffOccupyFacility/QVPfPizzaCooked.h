#pragma once

#include "game/datatype/QVTransformValue.h"
#include "game/managers/services/FoodObjectServices.h"
#include "game/map/interactable/QVPfMenuObjectBase.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaCookedPiece.h"

#include <map>
#include <vector>

namespace game {

// The baked look of a pizza menu: six pieces that move apart as the pizza is cut, and from which a
// customer takes a piece to eat and gives it back.
class QVPfPizzaCooked : public QVPfMenuObjectBase, public IQVPfPizzaCooked {
public:
    static constexpr int MAX_SLICE_COUNT = 3;
    static constexpr float _moveOffsetDistance = 0.005f;

    static void describe(engine::FieldList<QVPfPizzaCooked>& fields) {
        using T = QVPfPizzaCooked;
        fields.inherit<QVPfMenuObjectBase>()
            .field("_rootPizzaPiece", &T::_rootPizzaPiece)
            .field("_pivot", &T::_pivot)
            .field("_pizzaPieces", &T::_pizzaPieces);
    }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void Cleanup() override;

    void SetSliceCount(int sliceCount, bool withEffect);
    // Null when the index is not on the pizza now; the piece keeps its world pose under `parent`.
    QVPfPizzaCookedPiece* PopupPizzaPiece(int pieceIndex, engine::Transform* parent);
    void PushPizzaPiece(int pieceIndex, QVPfPizzaCookedPiece* pizzaPiece, bool withEffect);
    bool HasPieceOnPizza(int pieceIndex) const { return _currentPieces.contains(pieceIndex); }

protected:
    void _MyOnDestroy() override;
    void _VerifyAwake() override;

private:
    void _StopPieceTweens();
    glm::vec3 _OffsetOf(int sliceCount, int index, const glm::vec3& home) const;

    engine::Ref<engine::Transform> _rootPizzaPiece;
    engine::Ref<engine::Transform> _pivot;
    std::vector<engine::Ref<QVPfPizzaCookedPiece>> _pizzaPieces;
    std::map<int, QVTransformValue> _pizzaPieceOriginalTransform;
    std::map<int, engine::Ref<QVPfPizzaCookedPiece>> _currentPieces;
};

} // namespace game
