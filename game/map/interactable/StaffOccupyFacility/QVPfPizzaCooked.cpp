/*
 * Moves the pieces of a baked pizza apart for each cut and tracks which of them are on the pizza.
 * _VerifyAwake records the home pose of every piece, and all later positions are worked out from
 * those homes. _currentPieces holds the indices now on the pizza: PopupPizzaPiece removes one and
 * PushPizzaPiece puts one back. The public piece operations call _VerifyAwake first, because both
 * maps are empty before it.
 */
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaCooked.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

#include <glm/glm.hpp>

#include <string>

namespace game {

namespace {
constexpr float d = QVPfPizzaCooked::_moveOffsetDistance;

void LogBroken(const std::string& message) {
    engine::Engine::current().log().error("[ QVPfPizzaCooked ] {}", message);
}
} // namespace

void QVPfPizzaCooked::_VerifyAwake() {
    if (_IsVerifyAwaked()) return;
    QVPfMenuObjectBase::_VerifyAwake();
    // Without a root or pieces both maps stay empty, so PopupPizzaPiece returns null and
    // PushPizzaPiece ignores its piece.
    if (!_rootPizzaPiece) {
        LogBroken("There is no root for pizza piece: " + gameObject().name());
        return;
    }
    if (_pizzaPieces.empty()) {
        LogBroken("There is no pizza piece: " + gameObject().name());
        return;
    }
    for (int i = 0; i < static_cast<int>(_pizzaPieces.size()); ++i) {
        QVPfPizzaCookedPiece* piece = _pizzaPieces[i].get();
        if (!piece) {
            LogBroken("There is a null pizza piece at index: " + std::to_string(i));
            // The gap keeps its index: with the entries A, null, C the pieces are numbered 0 and
            // 2, so C still gets the offset meant for index 2.
            continue;
        }
        piece->ParentPizzaCookedRef = this;
        piece->PieceIndex = i;
        QVTransformValue home;
        home.OriginalPosition = piece->transform().localPosition();
        home.OriginalRotation = piece->transform().localRotation();
        _pizzaPieceOriginalTransform[i] = home;
        // Every piece starts out as being on the pizza.
        _currentPieces[i] = piece;
    }
}

// Offsets of the cut table, laid out for six pieces; pieces past the table stay where they are.
glm::vec3 QVPfPizzaCooked::_OffsetOf(int sliceCount, int index, const glm::vec3& home) const {
    if (sliceCount <= 0) return glm::vec3(0.0f);
    if (sliceCount == 1) {
        // The first cut makes two halves: 0 to 2 go to -x and 3 to 5 to +x, each by 0.005, which
        // opens a gap of 0.01.
        if (index <= 2) return {-d, 0.0f, 0.0f};
        if (index <= 5) return {d, 0.0f, 0.0f};
        return glm::vec3(0.0f);
    }
    // The second cut makes four groups, 0, 1 with 2, 3, and 4 with 5; each moves diagonally into
    // its own quarter, so pieces 1 and 2 still touch.
    if (sliceCount == 2) {
        switch (index) {
        case 0:
            return {-d, 0.0f, -d};
        case 1:
        case 2:
            return {-d, 0.0f, d};
        case 3:
            return {d, 0.0f, d};
        case 4:
        case 5:
            return {d, 0.0f, -d};
        default:
            return glm::vec3(0.0f);
        }
    }
    // A piece at the centre has no direction to move in, and normalizing a zero vector would give
    // an invalid position.
    if (glm::length(home) <= 0.00001f) return glm::vec3(0.0f);
    // From the third cut on, each piece moves 0.01 straight out from the centre. A home of (0.3,
    // 0, 0.4) has length 0.5, so its offset is (0.006, 0, 0.008).
    return 2.0f * d * glm::normalize(home);
}

void QVPfPizzaCooked::SetSliceCount(int sliceCount, bool withEffect) {
    _VerifyAwake();
    _KillTween();
    const float duration = withEffect ? 0.2f : 0.0f;
    const bool tabled = sliceCount == 1 || sliceCount == 2;
    auto& tweens = engine::TweenManager::of(engine());
    for (int i = 0; i < static_cast<int>(_pizzaPieces.size()); ++i) {
        QVPfPizzaCookedPiece* piece = _pizzaPieces[i].get();
        // Pieces past index 5 have no place in the layouts for one and two cuts, so they are
        // neither moved nor stopped.
        if (!piece || (tabled && i > 5)) continue;
        const auto home = _pizzaPieceOriginalTransform.find(i);
        const bool recorded = home != _pizzaPieceOriginalTransform.end();
        // A count of 0 or less means going home, which needs a recorded home.
        if (sliceCount <= 0 && !recorded) continue;
        // Starting from the home and not from the current position keeps repeated calls from
        // adding up: a home x of 0.1 with one cut gives 0.095 for piece 0, however often it is
        // called.
        const glm::vec3 base = recorded ? home->second.OriginalPosition : piece->transform().localPosition();
        const glm::vec3 target = base + _OffsetOf(sliceCount, i, base);
        // A move still running would otherwise go on writing the position against the new target.
        piece->StopTweens();
        if (duration <= 0.0f)
            piece->transform().setLocalPosition(target);
        else
            tweens.tweenLocalPosition(piece->transform(), target, duration).setEase(engine::Ease::OutBack);
    }
}

QVPfPizzaCookedPiece* QVPfPizzaCooked::PopupPizzaPiece(int pieceIndex, engine::Transform* parent) {
    _VerifyAwake();
    const auto found = _currentPieces.find(pieceIndex);
    if (_pizzaPieces.empty() || found == _currentPieces.end()) return nullptr;
    QVPfPizzaCookedPiece* piece = found->second.get();
    // The index is freed even if its reference turns out to be empty, so another piece can be
    // pushed there.
    _currentPieces.erase(found);
    if (piece) piece->transform().setParent(parent, true);
    return piece;
}

void QVPfPizzaCooked::PushPizzaPiece(int pieceIndex, QVPfPizzaCookedPiece* pizzaPiece, bool withEffect) {
    _VerifyAwake();
    const auto home = _pizzaPieceOriginalTransform.find(pieceIndex);
    // The index must have a recorded home and be free; otherwise the piece is left untouched and
    // stays where the caller has it.
    if (!pizzaPiece || _currentPieces.contains(pieceIndex) || home == _pizzaPieceOriginalTransform.end())
        return;
    _currentPieces[pieceIndex] = pizzaPiece;
    pizzaPiece->transform().setParent(_rootPizzaPiece.get(), true);
    // The world pose was kept while changing the parent, so with the effect the piece travels from
    // the customer's side to its home over 0.5; without it, it is there at once.
    pizzaPiece->DO_LocalMove(true, home->second.OriginalPosition, true, home->second.OriginalRotation, 0.0f,
                             withEffect ? 0.5f : 0.0f);
}

void QVPfPizzaCooked::_StopPieceTweens() {
    for (const auto& ref : _pizzaPieces)
        if (QVPfPizzaCookedPiece* piece = ref.get()) piece->StopTweens();
}

void QVPfPizzaCooked::Cleanup() {
    QVPfMenuObjectBase::Cleanup();
    // The tweens stop first, so none can move a piece again after it has been put home.
    _StopPieceTweens();
    SetSliceCount(0, false);
    // SetSliceCount restores positions only; the rotation, which a piece may have changed while it
    // was away, is put back here.
    for (const auto& [index, home] : _pizzaPieceOriginalTransform) {
        if (index >= static_cast<int>(_pizzaPieces.size())) continue;
        if (QVPfPizzaCookedPiece* piece = _pizzaPieces[index].get())
            piece->transform().setLocalRotation(home.OriginalRotation);
    }
}

void QVPfPizzaCooked::_MyOnDestroy() {
    QVPfMenuObjectBase::_MyOnDestroy();
    _StopPieceTweens();
}

} // namespace game
