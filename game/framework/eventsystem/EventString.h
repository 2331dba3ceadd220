#pragma once

#include "game/framework/eventsystem/EventNoParam.h"

#include <string>

namespace game {

// An editor-bindable event with a text argument.
class EventString : public BindableEvent<const std::string&> {};

} // namespace game
