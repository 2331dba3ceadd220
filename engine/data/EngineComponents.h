#pragma once

namespace engine {

class ComponentRegistry;

// Registers every component class of the engine layer under its class name. The host and the tests call
// it once per run, before loading a document, alongside each game area's registerComponents.
void registerEngineComponents(ComponentRegistry& registry);

} // namespace engine
