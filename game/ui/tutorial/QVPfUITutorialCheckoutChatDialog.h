/*
 * Declares a dialog whose content, visibility and line are handled apart from each other. Scene
 * data fills the widget references and the line width; ShowDialog and Cleanup own the target and
 * the started flag. Widgets may be absent, because each reference is tested before it is used.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <memory>
#include <string>

namespace game {

// The speech bubble of the first checkouts (pool 58201): the payment icon, what to do and the amount,
// joined by a line to the point of the device where the money goes. Destroyed when removed.
class QVPfUITutorialCheckoutChatDialog : public QVObjectPoolItemBase {
public:
    static void describe(engine::FieldList<QVPfUITutorialCheckoutChatDialog>& fields) {
        using T = QVPfUITutorialCheckoutChatDialog;
        // The strings are the keys for scene data, so they must keep matching it even if a member
        // is renamed. The target and the started flag are left out because they exist only at run
        // time.
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_rootForImage", &T::_rootForImage)
            .field("_iconPaymentType", &T::_iconPaymentType)
            .field("_lineParent", &T::_lineParent)
            .field("_textDescription", &T::_textDescription)
            .field("_textPrice", &T::_textPrice)
            .field("_imageLine", &T::_imageLine)
            .field("_imageEndCircle", &T::_imageEndCircle)
            .field("_imageLineWidth", &T::_imageLineWidth);
    }

    void SetPaymentIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetDescription(const std::string& text);
    void SetPriceText(const std::string& text);
    void ShowDialog(engine::Transform* posDestination);
    void Cleanup();

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

    void awake() override;
    void update() override;

private:
    // The line needs all three parts, while a missing icon or text only makes its own setter do
    // nothing.
    bool _HasLineParts() const { return _imageLine && _lineParent && _imageEndCircle; }
    void _ShowPivot(bool bShow);

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::RectTransform> _rootForImage;
    engine::Ref<engine::Image> _iconPaymentType;
    engine::Ref<engine::RectTransform> _lineParent;
    engine::Ref<engine::Text> _textDescription;
    engine::Ref<engine::Text> _textPrice;
    engine::Ref<engine::Image> _imageLine;
    engine::Ref<engine::Image> _imageEndCircle;
    // Goes into the y of the line's size, with the length in x: at the default, an idle line is 0
    // by 4.
    float _imageLineWidth = 4.0f;
    bool _flagStarted = false;
    engine::Ref<engine::Transform> _targetObject;
};

} // namespace game
