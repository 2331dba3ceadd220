/*
 * Declares a typing effect driven by update through three states: idle, waiting and revealing. Two
 * lists hold the text while it runs, and together they make up the whole string in order.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// Types a text out piece by piece; the hidden rest is laid out transparent so lines never re-wrap.
class QVTextEffectShowUp : public engine::Component {
public:
    enum class QVTextSplitMethod : int { Character = 0, Word = 1 };

    static void describe(engine::FieldList<QVTextEffectShowUp>& fields) {
        fields.field("_text", &QVTextEffectShowUp::_text)
            .field("_splitMethod", &QVTextEffectShowUp::_splitMethod)
            .field("_initialDelay", &QVTextEffectShowUp::_initialDelay);
    }

    void StartEffect(const std::string& str, std::function<void()> onComplete);
    // Also drops the callback without calling it, so an effect cut short this way does not report
    // completion.
    void Cleanup();
    // Call it after StartEffect, which goes back to the default period through Cleanup.
    void SetTextShowUpPeriod(float period) { _showUpPeriod = period; }
    float GetTextShowUpPeriod() const { return _showUpPeriod; }

    void awake() override;
    void update() override;

private:
    enum class _QVStatus : int { None = 0, InitialDelay = 1, Started = 2 };
    static constexpr float _defaultShowUpPeriod = 0.02f;

    void Split(const std::string& str);
    void Reveal();
    std::string Join(const std::vector<std::string>& pieces) const;
    void Rebuild();

    engine::Ref<engine::Text> _text;
    QVTextSplitMethod _splitMethod = QVTextSplitMethod::Word;
    // Time before the first piece appears; the text stays empty until then.
    float _initialDelay = 0.2f;
    std::function<void()> _onComplete;
    _QVStatus _status = _QVStatus::None;
    float _showUpPeriod = _defaultShowUpPeriod;
    float _elapsed = 0.0f;
    std::vector<std::string> _strShowing;
    // The front piece is the next to be shown.
    std::vector<std::string> _strNotShowing;
};

} // namespace game
