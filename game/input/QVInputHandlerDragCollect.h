/*
 * Forwards the base handler's move hooks to callbacks and adds a search for tagged objects during
 * the drag. The base polls the pointer and calls the begin, moving and end hooks in that order.
 * Callbacks left unset are skipped.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "game/input/QVInputHandlerBase.h"

#include <functional>
#include <string>

namespace game {

// Reports a drag and every object carrying the collecting tag that the drag passes over.
class QVInputHandlerDragCollect : public QVInputHandlerBase {
public:
    static void describe(engine::FieldList<QVInputHandlerDragCollect>& fields) {
        fields.inherit<QVInputHandlerBase>().field("_tagCollectingObject",
                                                   &QVInputHandlerDragCollect::_tagCollectingObject);
    }

    std::function<void(const glm::vec3& position)> OnMouseBegin;
    std::function<void(const glm::vec3& position)> OnMouseMoving;
    // Also called when the press was refused, because the base ends the move on any release; it
    // can therefore come without OnMouseBegin.
    std::function<void(const glm::vec3& position)> OnMouseEnd;
    // The pointer is not owned by the listener, and OnMouseMoving for the same step comes first.
    std::function<void(engine::GameObject* obj)> OnObjectCollecting;

    void SetCollectingObjectTag(const std::string& tag) { _tagCollectingObject = tag; }

protected:
    void _OnMoveStart(const glm::vec3& position) override {
        if (OnMouseBegin) OnMouseBegin(position);
    }
    void _OnMoveEnd(const glm::vec3& position) override {
        if (OnMouseEnd) OnMouseEnd(position);
    }
    void _OnMoving(float deltaTime, bool touched, const glm::vec3& position, float dx, float dy) override;

private:
    std::string _tagCollectingObject = "none";
};

} // namespace game
