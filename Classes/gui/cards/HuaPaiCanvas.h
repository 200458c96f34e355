#pragma once

#include "gui/cards/CardScreens.h"

#include <memory>
#include <optional>

class CFlowerGameRandom;
class CFlowerTablePainter;
class CGameTable;
struct TComboEntry;

// The widget that owns the running flower-card table: it steps the table every frame, hands it the player's
// clicks in design space (1920 x 1080, y downwards) and draws its cards with the normal effect material at
// the window's fit scale. Between games it holds no table.
class HuaPaiCanvas : public cardscreens::CCardCanvas {
public:
    static constexpr float kDesignWidth = cardscreens::TCardCanvasFit::kDesignWidth;
    static constexpr float kDesignHeight = cardscreens::TCardCanvasFit::kDesignHeight;

    static HuaPaiCanvas* create();
    ~HuaPaiCanvas() override;

    void update(float dt) override;
    void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;
    virtual int isCardCanvas() const { return 1; }

    // A new table: the previous game's pictures freed, the game's generator lent (its campaign state kept
    // for the end of the game), the deck shuffled and the game set up.
    void newGame(int blueStarts, int level);
    // Deletes the table, frees its pictures and gives the generator back as the game found it.
    void destroyTable();
    void setBlocked(bool blocked) { m_blocked = blocked ? 1 : 0; }
    bool blocked() const { return m_blocked != 0; }
    void show();
    void hide();
    // A point of the design space; nothing while blocked.
    void click(float x, float y);

    CGameTable* table() const { return m_table; }
    // Side 0: the player's captured cards and combinations; 1: the computer's.
    void getSideLists(int side, const std::vector<class CGameCard*>*& cards,
                      const std::vector<TComboEntry>*& combos) const;

    // The seed the next games use instead of the calendar time (tests); empty restores the clock.
    static void setGameSeed(std::optional<int> seed);

private:
    HuaPaiCanvas();
    void onDraw() override;

    CGameTable* m_table = nullptr;
    std::unique_ptr<CFlowerTablePainter> m_painter;
    std::unique_ptr<CFlowerGameRandom> m_random;
    int m_blocked = 0;
};
