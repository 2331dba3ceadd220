#pragma once

#include "engine/core/Engine.h"

#include <optional>
#include <string>

namespace pizzeria {

// True when the folder holds no file at all (a missing folder counts as empty).
bool isSaveFolderEmpty(const std::string& folder);

// Fills the city save of a play scene that has prepared its store (on a fresh save) with a staffed store:
// built and open, drive-thru and delivery opened, licences and money, full stock boxes at the delivery
// point, dining tables, and permanent hires with their workplaces (cashiers at front desk 1, the drive-thru
// and delivery counters; chefs at the pizza station and the oven; a stock clerk; two bussers). Everything
// goes through the save's own parts, which write their files. An error text when the store lacks what a
// staffed day needs.
std::optional<std::string> seedStaffedStore(engine::Engine& engine);

// Boots a run on `settings` (its save folder should be empty), opens `firstScene`, lets the real start-up
// reach the play scene, seeds the staffed store and quits the way the host does. The run plays in a folder
// beside the save folder (its name + ".seeding"), which then takes the save folder's place, so a seeding
// cut short leaves the save folder as it was. An error text when the play scene is not reached or the
// seeding fails.
std::optional<std::string> seedStaffedSaveFolder(const engine::EngineSettings& settings,
                                                 const std::string& firstScene);

// Removes what a seeding of `folder` that was cut short left beside it; true when there was any.
bool removeCutSeeding(const std::string& folder);

} // namespace pizzeria
