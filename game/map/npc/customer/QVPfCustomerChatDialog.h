#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/map/npc/NPCServices.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The pooled speech bubble over a character's head: the order's menu icons, a talk line with or without
// an emoji, or one emotion picture. It turns about the vertical axis to face the camera, pops in, and can
// hide itself after a time, calling its owner back first.
class QVPfCustomerChatDialog : public QVObjectPoolItemBase, public IQVPfCustomerChatDialog {
public:
    using QVMenuType = QVInteractableType::QVMenuType;
    using QVNPCEmotionType = DescriptorElement::QVNPCEmotionType;
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    static constexpr float PopInDuration = 0.25f;

    static void describe(engine::FieldList<QVPfCustomerChatDialog>& fields);

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    // Back to the pool at once, whatever the arguments.
    void DestroySelf(float /*delay*/, float /*durationEffect*/) override;
    void Cleanup();

    void ShowChatDialogMenu(const std::vector<QVMenuType>& menuTypes, std::function<void()> onExit,
                            float duration);
    void ShowChatDialogTalk(const std::string& strTalk, SpritePtr spriteEmoji, std::function<void()> onExit,
                            float duration) override;
    void ShowChatDialogEmoji(QVNPCEmotionType emotionType, std::function<void()> onExit, float duration);

    bool VerifiedAwake() const { return _verifiedAwake; }
    bool FlagHide() const { return _flagHide; }
    float RemainedToHide() const { return _remainedToHide; }

    void awake() override { _VeryfyAwake(); }
    void update() override;
    void onDestroy() override;

protected:
    bool _VeryfyAwake();
    void _ArmTimer(std::function<void()> onExit, float duration);
    void _ShowOrderFrame(bool show);
    void _LayoutForIcons(int shownIcons);
    void _PlayPopIn();
    void _FaceCamera();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::RectTransform> _rootOrderMenu;
    std::vector<engine::Ref<engine::Image>> _iconMenus;
    glm::vec2 _sizeIconMenu{112.0f, 112.0f};
    engine::Ref<engine::GameObject> _rootTalk;
    engine::Ref<engine::GameObject> _rootWithEmoji;
    engine::Ref<engine::GameObject> _rootNoEmoji;
    engine::Ref<engine::Image> _iconEmoji;
    std::vector<engine::Ref<engine::Text>> _textTalks;

    glm::vec3 _originalPivotScale{1.0f, 1.0f, 1.0f};
    glm::vec2 _originalRootOrderMenuSize{0.0f, 0.0f};
    bool _verifiedAwake = false;
    std::function<void()> _onExit;
    bool _flagHide = false;
    float _remainedToHide = 0.0f;
};

} // namespace game
