#pragma once

namespace pizzeria {

// Parses the command line, boots the engine on the data folder, runs the frames and tears down.
int runHost(int argc, char** argv);

} // namespace pizzeria
