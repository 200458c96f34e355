#pragma once

class CMapLayer;

// Keeps the pointer inside the game window while a battle runs full-screen: taken when the battle opens,
// renewed each frame while the window has the focus (a window that lost it and came back is confined again),
// released when the action is stopped or deleted.
class CScreenFollowAction {
public:
    ~CScreenFollowAction() { Stop(); }
    void StartOnLayer(CMapLayer* layer);
    void Stop();
    // Never finishes by itself; does nothing unless started.
    void Update();
    bool IsStarted() const { return m_started; }

private:
    CMapLayer* m_layer = nullptr;
    bool m_started = false;
};
