#pragma once

#include "engine/data/FieldList.h"
#include "engine/render/RenderFieldConverters.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

#include <memory>

namespace engine {

// A sprite drawn over the rectangle. A filled image shows the part `fillAmount` (0..1) of it, grown by
// `fillMethod` from `fillOrigin`.
class Image : public Graphic, public ILayoutSource {
public:
    enum class Type : int { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : int { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    static void describe(FieldList<Image>& fields) {
        fields.inherit<Graphic>()
            .field("sprite", &Image::sprite)
            .field("type", &Image::type)
            .field("fillMethod", &Image::fillMethod)
            .property("fillAmount", &Image::fillAmount, &Image::setFillAmount)
            .field("fillOrigin", &Image::fillOrigin)
            .field("fillClockwise", &Image::fillClockwise)
            .field("preserveAspect", &Image::preserveAspect);
    }

    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount);
    // Sizes the rectangle to the sprite's pixels.
    void setNativeSize();

    glm::vec2 layoutPreferredSize() const override;

private:
    float m_fillAmount = 1.0f;
};

} // namespace engine
