#pragma once

#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderFieldConverters.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// A texture drawn over the rectangle through a UV rectangle (fractions of the texture).
class RawImage : public Graphic {
public:
    static void describe(FieldList<RawImage>& fields) {
        fields.inherit<Graphic>().field("texture", &RawImage::texture).field("uvRect", &RawImage::uvRect);
    }

    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
