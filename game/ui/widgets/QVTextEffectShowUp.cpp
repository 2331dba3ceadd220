/*
 * Reveals a text in steps. StartEffect splits the string into a queue of hidden pieces; update
 * waits out the initial delay, then moves pieces from the hidden list to the shown one and has the
 * text rebuilt from both. Once the queue is empty the effect goes idle and the completion callback
 * runs.
 */
#include "game/ui/widgets/QVTextEffectShowUp.h"

#include "engine/core/Engine.h"

namespace game {

void QVTextEffectShowUp::awake() {
    if (_text) _text->setText("");
}

void QVTextEffectShowUp::Cleanup() {
    _status = _QVStatus::None;
    _showUpPeriod = _defaultShowUpPeriod;
    _elapsed = 0.0f;
    _strShowing.clear();
    _strNotShowing.clear();
    if (_text) _text->setText("");
    _onComplete = nullptr;
}

void QVTextEffectShowUp::StartEffect(const std::string& str, std::function<void()> onComplete) {
    Cleanup();
    _onComplete = std::move(onComplete);
    if (_text && !str.empty()) {
        Split(str);
        _status = _QVStatus::InitialDelay;
        return;
    }
    // Without a text component or with an empty string there is nothing to reveal, so completion
    // is reported within the call itself.
    if (_onComplete) _onComplete();
}

void QVTextEffectShowUp::Split(const std::string& str) {
    if (_splitMethod == QVTextSplitMethod::Character) {
        for (char c : str)
            _strNotShowing.emplace_back(1, c);
        return;
    }
    std::size_t begin = 0;
    for (;;) {
        const std::size_t space = str.find(' ', begin);
        // Two spaces in a row yield an empty piece: "a  b" becomes "a", "", "b". Join then
        // restores both spaces, and the empty piece takes a period of its own.
        _strNotShowing.push_back(
            str.substr(begin, space == std::string::npos ? std::string::npos : space - begin));
        if (space == std::string::npos) break;
        begin = space + 1;
    }
}

void QVTextEffectShowUp::update() {
    const float dt = engine().time().deltaTime;
    if (_status == _QVStatus::InitialDelay) {
        _elapsed += dt;
        if (_elapsed >= _initialDelay) {
            _elapsed = 0.0f;
            _status = _QVStatus::Started;
        }
        return;
    }
    if (_status != _QVStatus::Started) return;

    _elapsed += dt;
    // With no period to wait for, everything is moved at once; the checks below then pass and the
    // effect completes in this same update.
    if (_showUpPeriod <= 0.0f) {
        for (auto& piece : _strNotShowing)
            _strShowing.push_back(std::move(piece));
        _strNotShowing.clear();
    }
    if (_elapsed < _showUpPeriod) return;
    Reveal();
    Rebuild();
    if (!_strNotShowing.empty()) return;
    // Keep the callback alive while it runs: it may start a new effect.
    auto onComplete = _onComplete;
    // Set before the callback runs; done afterwards, it would switch off an effect the callback
    // has just started.
    _status = _QVStatus::None;
    if (onComplete) onComplete();
}

void QVTextEffectShowUp::Reveal() {
    // Subtracts rather than zeroes, so the time left over counts towards the next piece: 0.025
    // with a period of 0.02 leaves 0.005.
    _elapsed -= _showUpPeriod;
    if (_strNotShowing.empty()) return;
    _strShowing.push_back(std::move(_strNotShowing.front()));
    _strNotShowing.erase(_strNotShowing.begin());
}

std::string QVTextEffectShowUp::Join(const std::vector<std::string>& pieces) const {
    const char* separator = _splitMethod == QVTextSplitMethod::Word ? " " : "";
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out += separator;
        out += pieces[i];
    }
    return out;
}

void QVTextEffectShowUp::Rebuild() {
    if (!_text) return;
    std::string shown = Join(_strShowing);
    if (!_strNotShowing.empty()) {
        shown += "<color=#00000000>";
        // Join puts separators only inside a list, so the space between the two lists is added
        // here: "a" and "b c" give "a", the tag, then " b c".
        if (_splitMethod == QVTextSplitMethod::Word) shown += " ";
        shown += Join(_strNotShowing);
        shown += "</color>";
    }
    _text->setText(std::move(shown));
}

} // namespace game
