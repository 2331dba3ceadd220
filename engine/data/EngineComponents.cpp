#include "engine/data/EngineComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/camera/CameraBlender.h"
#include "engine/camera/CameraCart.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/input/EventSystem.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacleBox.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshWalkable.h"
#include "engine/path/BezierPathComponent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/services/MainThreadDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiParticleSystem.h"

namespace engine {

void registerEngineComponents(ComponentRegistry& registry) {
    // physics
    registry.add<BoxCollider>("BoxCollider");
    registry.add<SphereCollider>("SphereCollider");
    registry.add<CapsuleCollider>("CapsuleCollider");
    registry.add<MeshCollider>("MeshCollider");
    registry.add<CharacterController>("CharacterController");
    registry.add<Rigidbody>("Rigidbody");

    // navigation
    registry.add<NavMeshSurface>("NavMeshSurface");
    registry.add<NavMeshWalkable>("NavMeshWalkable");
    registry.add<NavMeshObstacleBox>("NavMeshObstacleBox");
    registry.add<NavMeshAgent>("NavMeshAgent");

    // cameras
    registry.add<Camera>("Camera");
    registry.add<VirtualCamera>("VirtualCamera");
    registry.add<FreeLookCamera>("FreeLookCamera");
    registry.add<CameraBlender>("CameraBlender");
    registry.add<CameraCart>("CameraCart");
    registry.add<BezierPathComponent>("BezierPathComponent");

    // sound and animation
    registry.add<AudioSource>("AudioSource");
    registry.add<AudioListener>("AudioListener");
    registry.add<Animator>("Animator");
    registry.add<SkinnedMeshRenderer>("SkinnedMeshRenderer");

    // rendering
    registry.add<MeshFilter>("MeshFilter");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<TextMesh>("TextMesh");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<LineRenderer>("LineRenderer");
    registry.add<Light>("Light");
    registry.add<Outline>("Outline");

    // UI and input
    registry.add<RectTransform>("RectTransform");
    registry.add<Canvas>("Canvas");
    registry.add<CanvasScaler>("CanvasScaler");
    registry.add<CanvasGroup>("CanvasGroup");
    registry.add<Image>("Image");
    registry.add<RawImage>("RawImage");
    registry.add<Mask>("Mask");
    registry.add<Text>("Text");
    registry.add<LayoutElement>("LayoutElement");
    registry.add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.add<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.add<GridLayoutGroup>("GridLayoutGroup");
    registry.add<ContentSizeFitter>("ContentSizeFitter");
    registry.add<Button>("Button");
    registry.add<Toggle>("Toggle");
    registry.add<Slider>("Slider");
    registry.add<RecyclingListView>("RecyclingListView");
    registry.add<UiParticleSystem>("UiParticleSystem");
    registry.add<EventSystem>("EventSystem");
    registry.add<OnScreenJoystick>("OnScreenJoystick");

    // behaviour trees
    registry.add<bt::BehaviorTree>("BehaviorTree");

    registry.add<MainThreadDispatcher>("MainThreadDispatcher");
}

} // namespace engine
