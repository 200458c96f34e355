#pragma once

#include "gui/cards/CardScreens.h"

#include <functional>
#include <memory>

class CGeneral;
class CLeafTablePainter;
class CTable;

// The widget that holds the running leaf-card table: it makes the table of a match with the screen's six
// callbacks, steps it, hands it the player's clicks and the play command in design units (1920 x 1080, y
// downwards) and draws it with the normal effect material at the window's fit scale. Paused, nothing reaches
// the table.
class CLeafCardCanvas : public cardscreens::CCardCanvas {
public:
    static CLeafCardCanvas* create();
    ~CLeafCardCanvas() override;

    void update(float dt) override;
    void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;

    // Mode 0 against the computer; the online table is not made here (mode 1 plays the computer too).
    void Start(int mode, CGeneral* first, CGeneral* second);
    void Stop();
    void PlayCard();
    void Click(float x, float y);
    void setPaused(bool paused) { m_paused = paused; }
    bool paused() const { return m_paused; }

    CTable* table() const { return m_table.get(); }

    std::function<void(unsigned)> onGameOver;
    std::function<void(unsigned)> onPlayEnabled;
    std::function<void(int, int)> onScore;
    std::function<void()> onCardClicked;
    std::function<void(int)> onTalk;
    std::function<void(int)> onCountdown;

private:
    CLeafCardCanvas() = default;
    void onDraw() override;
    static void clearResources();

    std::unique_ptr<CTable> m_table;
    std::unique_ptr<CLeafTablePainter> m_painter;
    bool m_paused = false;
};
