#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "engine/render/Texture2D.h"

#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace game {

// One colour stop of a gradient texture: where it starts along the texture (0..1) and its colour.
struct QVGradientColorItem {
    QVGradientColorItem() = default;
    QVGradientColorItem(float offset, const glm::vec4& color) : offsetFrom(offset), gradientColor(color) {}
    float offsetFrom = 0.0f;
    glm::vec4 gradientColor{1.0f};
};

// Turns colour stops into a texture at run time, solid bands joined by short blends along the width or
// the height, and hands it to the target of the derived class.
class QVTextureGradientMakerBase : public engine::Component {
public:
    // One band of the texture.
    struct QVGradientInfo {
        QVGradientInfo() = default;
        QVGradientInfo(float start, float end, const glm::vec4& from, const glm::vec4& to, bool gradient)
            : startOffset(start), endOffset(end), colStart(from), colEnd(to), isGradient(gradient) {}
        float startOffset = 0.0f;
        float endOffset = 0.0f;
        glm::vec4 colStart{1.0f};
        glm::vec4 colEnd{1.0f};
        bool isGradient = false;
    };
    enum class QVShaderKind : int { None = -1, ShaderWater = 0, ShaderToon = 1, ShaderSprite = 2 };

    static void describe(engine::FieldList<QVTextureGradientMakerBase>& fields) {
        fields.field("_spread", &QVTextureGradientMakerBase::_spread);
    }

    // Callers pass the stops in ascending offset order; nothing happens without a stop.
    void ApplyGradient(const std::vector<QVGradientColorItem>& colorInfo, QVShaderKind shaderKind,
                       bool bVertical);
    void Revert() { _RevertTexture(); }

    // The bands of a list of stops for a blend width `spread`.
    static std::vector<QVGradientInfo> MakeBands(const std::vector<QVGradientColorItem>& stops, float spread);
    // The colour at t of the first band ending above t; white before that band's start.
    static glm::vec4 ColorAt(const std::vector<QVGradientInfo>& bands, float t);

    void awake() override { _MyAwake(); }
    void start() override { _MyStart(); }

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _GetTextureSize(bool bVertical, int& width, int& height) const;
    virtual float _GetAlphaValueOfTexture(int /*x*/, int /*y*/) const { return 1.0f; }
    virtual void _RevertTexture() {}
    virtual void _ApplyGradientTexture(const std::shared_ptr<engine::Texture2D>& /*texture*/,
                                       QVShaderKind /*shaderKind*/) {}

    float _spread = 0.05f;
};

} // namespace game
