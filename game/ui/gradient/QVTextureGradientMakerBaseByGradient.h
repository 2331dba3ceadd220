#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "engine/render/Gradient.h"
#include "engine/render/Texture2D.h"
#include "game/ui/gradient/QVTextureGradientMakerBase.h"

#include <memory>
#include <vector>

namespace game {

// A gradient texture sampled from an engine colour gradient built from the stops.
class QVTextureGradientMakerBaseByGradient : public engine::Component {
public:
    static void describe(engine::FieldList<QVTextureGradientMakerBaseByGradient>& fields) {
        fields.field("_spread", &QVTextureGradientMakerBaseByGradient::_spread);
    }

    void ApplyGradient(const std::vector<QVGradientColorItem>& colorInfo, bool bVertical);
    void Revert() { _RevertTexture(); }
    // White without stops, one colour for one stop, else a key per stop.
    static engine::Gradient MakeGradient(const std::vector<QVGradientColorItem>& colorInfo);

    void awake() override { _MyAwake(); }
    void start() override { _MyStart(); }

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _GetTextureSize(bool bVertical, int& width, int& height) const;
    virtual float _GetAlphaValueOfTexture(int /*x*/, int /*y*/) const { return 1.0f; }
    virtual void _RevertTexture() {}
    virtual void _ApplyGradientTexture(const std::shared_ptr<engine::Texture2D>& /*texture*/) {}

    float _spread = 0.05f;
};

} // namespace game
