#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// The interfaces a component implements to take pointer events from the event system. The event goes to
// the first object, from the one hit up through its parents, that has an active and enabled component
// with the interface; every such component on that object gets it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& event) = 0;
};

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void onDrag(PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& event) = 0;
};

} // namespace engine
