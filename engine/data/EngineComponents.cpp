/*
 * Fills a registry with the engine layer's component classes, pairing each class with the string
 * beside it. The class and the string are separate arguments, so renaming a class does not change
 * the name it is registered under.
 */
#include "engine/data/EngineComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/services/MainThreadDispatcher.h"

namespace engine {

// A component class added to the engine layer needs its own line here; nothing in this function
// discovers classes by itself.
void registerEngineComponents(ComponentRegistry& registry) {
    registry.add<BoxCollider>("BoxCollider");
    registry.add<SphereCollider>("SphereCollider");
    registry.add<CapsuleCollider>("CapsuleCollider");
    registry.add<MeshCollider>("MeshCollider");
    registry.add<CharacterController>("CharacterController");
    registry.add<Rigidbody>("Rigidbody");

    registry.add<Camera>("Camera");

    registry.add<AudioSource>("AudioSource");
    // AudioListener is declared by way of one of the headers above, none of which carries its
    // name.
    registry.add<AudioListener>("AudioListener");

    registry.add<Animator>("Animator");
    registry.add<SkinnedMeshRenderer>("SkinnedMeshRenderer");

    registry.add<MainThreadDispatcher>("MainThreadDispatcher");
}

} // namespace engine
