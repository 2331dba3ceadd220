#pragma once

#include "game/framework/eventsystem/EventNoParam.h"

namespace game {

// An editor-bindable event with an int argument.
class EventInt : public BindableEvent<int> {};

} // namespace game
