#include "app/Host.h"

namespace pizzeria {
int runHost(int, char**) { return 0; }
} // namespace pizzeria
