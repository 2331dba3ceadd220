#pragma once

namespace game {

// Fills this run's tutorial-pointer services of the world objects from the service holder's tutorial
// file and object pool.
void InstallTutorialPointers();

} // namespace game
