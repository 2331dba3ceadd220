#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

namespace game {

// The base of the game manager's sub-managers. The engine hooks forward to `_MyAwake`, `_MyStart` and
// `_MyUpadate`; the per-frame call is unconditional, so a sub-manager that must stay idle before the game
// starts tests `IsGameStarted` itself.
class QVGameManagerBase : public engine::Component {
public:
    static void describe(engine::FieldList<QVGameManagerBase>&) {}

    void awake() override { _MyAwake(); }
    void start() override { _MyStart(); }
    void update() override { _MyUpadate(); }

    void StartGame() {
        _gameStarted = true;
        _OnStartGame();
    }
    void StopGame() {
        _gameStarted = false;
        _OnStopGame();
    }

    virtual void Initialize() {}
    // The day-end reset; the started flag stays as it is.
    virtual void Cleanup() {}
    virtual bool IsGameStarted() const { return _gameStarted; }

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpadate() {}
    virtual void _OnStartGame() {}
    virtual void _OnStopGame() {}

    bool _gameStarted = false;
};

} // namespace game
