#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/framework/base/ComponentProperty.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <vector>

namespace engine {
class TweenManager;
}

namespace game {

// One look of an ingredient (raw, cooked or burned): whole or cut into slices; flips on a grill; flies its
// pieces one after the other from an old place to a new one.
class QVPfIngredientMeshHandler : public ComponentProperty {
public:
    using Curve = const engine::AnimationCurve*;
    using TransformList = const std::vector<engine::Transform*>*;

    static constexpr float _flipDuration = 0.5f;
    static constexpr float _sliceMoveDuration = 0.2f;
    static constexpr float _durationLocalMove = 0.5f;

    static void describe(engine::FieldList<QVPfIngredientMeshHandler>& fields) {
        using T = QVPfIngredientMeshHandler;
        fields.field("_rootNonSliced", &T::_rootNonSliced)
            .field("_slicedObject", &T::_slicedObject)
            .field("_rotateOffset", &T::_rotateOffset)
            .field("_moveOffsetOnRotate", &T::_moveOffsetOnRotate);
    }

    void awake() override;

    using ComponentProperty::ShowObject;
    void ShowObject(bool bShow, bool withEffect) override {
        ComponentProperty::ShowObject(bShow, withEffect);
    }

    void TryToSetSliceModeSlice();
    void TryToSetSliceModeNonSlice();
    // Stops every piece's tweens and puts each piece at local zero with the identity rotation.
    void KillTween();
    void DO_FlipMesh();
    // Flies the pieces from `posLocalFrom` (seen from the object's new place) and world rotation
    // `rotWorldFrom` to their rest poses; the time until the last piece arrives, 0 when placed at once.
    float DO_LocalReset(float delay, float duration, const glm::vec3& posLocalFrom,
                        const glm::quat& rotWorldFrom, TransformList overrideSliceObjectLocalSource,
                        TransformList overrideSliceObjectLocalTarget, Curve x, Curve y, Curve z);
    void Cleanup();

    bool IsSliced() const { return _isSliced; }
    const glm::vec3& CurrentLocalAngle() const { return _currentLocalAngle; }

private:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::vec3 euler{0.0f};
    };

    void _Verify();
    void _ApplySliceLook();
    bool _HasSlices() const;
    bool _IsSliceOnly() const;
    Pose _RestOfSlice(int index) const;
    static bool _ListEntry(TransformList list, int index, Pose& pose);
    void _FlyPiece(engine::Transform& piece, float delay, const Pose& end, const glm::vec3& posLocalFrom,
                   Curve x, Curve y, Curve z);
    void _PlacePieceAtStart(engine::Transform& piece, const Pose& start, const glm::vec3& posLocalFrom,
                            const glm::quat& rotWorldFrom);
    void _FlipPiece(engine::Transform& piece, float delay, const glm::vec3& restPosition);
    engine::TweenManager& Tweens() const;

    engine::Ref<engine::Transform> _rootNonSliced;
    std::vector<engine::Ref<engine::Transform>> _slicedObject;
    glm::vec3 _rotateOffset{0.0f, 0.0f, 180.0f};
    float _moveOffsetOnRotate = 0.1f;
    glm::vec3 _currentLocalAngle{0.0f};
    bool _isSliced = false;
    bool _awakeVerified = false;
    Pose _nonSliceRest;
    std::map<int, Pose> _sliceRestCache;
};

} // namespace game
