/*
 * Keeps one non-owning store pointer per run, which Register overwrites and Unregister clears.
 */
#include "game/archive/IStoreSimulation.h"

#include "game/framework/base/PerRun.h"

namespace game {

namespace {

struct StoreSimulationLink {
    IStoreSimulation* simulation = nullptr;
};

} // namespace

IStoreSimulation* IStoreSimulation::Instance() {
    return PerRun<StoreSimulationLink>().simulation;
}

void IStoreSimulation::Register(IStoreSimulation* simulation) {
    PerRun<StoreSimulationLink>().simulation = simulation;
}

void IStoreSimulation::Unregister(IStoreSimulation* simulation) {
    auto& link = PerRun<StoreSimulationLink>();
    // If B registers before A unregisters, A's late call must leave B in place.
    if (link.simulation == simulation) link.simulation = nullptr;
}

} // namespace game
