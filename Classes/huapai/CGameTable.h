#pragma once

#include "common/ITask.h"
#include "huapai/CCardArea.h"
#include "huapai/FlowerCombos.h"

#include <cstdint>

// A task that waits on the game clock: sleep sets the wake-up time, awake tells when it has come.
class CFlowerTask : public ITask {
protected:
    void sleep(int ms);
    bool awake() const;
};

class CGameTable;

// One side's turn, run again from its first step every turn; TASK_FINISHED when the turn is over (or the game,
// when the table's result is set).
class CRound : public CFlowerTask {
public:
    explicit CRound(CGameTable* table) : m_table(table) {}
    int Update(float dt) override;

protected:
    // Steps the table's running action; true once it has finished (it is still held for the caller to read).
    bool stepAction(float dt);
    void dropAction();
    CGameTable* m_table;
};

class CRedRaound : public CRound {
public:
    using CRound::CRound;
    int Update(float dt) override;

private:
    // The card the player played, then the one drawn from the deck, each settles in the steps from these on.
    static constexpr int kPlayedSettles = 2;
    static constexpr int kDrawnSettles = 8;
    // With fewer than two matches the card settles by itself after the pause; with more the player chooses.
    void beginSettling(int first, int pauseMs);
    // The settling's later steps, then the combination check after its own pause; true once the check is
    // over, with whether the player stops the game there.
    bool settle(int first, float dt, int checkPauseMs, bool& stops);
    int finish();
};

// The computer's turn at one level: the actions of that level and its pause after a draw.
class CBlueRound : public CRound {
public:
    CBlueRound(CGameTable* table, int level, int drawPauseMs) : CRound(table), m_level(level), m_drawPause(drawPauseMs)
    {
    }
    int Update(float dt) override;
    int level() const { return m_level; }

private:
    // The capture of the card played, then of the one drawn, each in the steps from these on.
    static constexpr int kPlayedCaptures = 3;
    static constexpr int kDrawnCaptures = 9;
    // The level's capture, a pause, then its combination check; true once the check is over, with whether
    // the computer stops the game there.
    bool captureAndCheck(int first, float dt, bool& stops);
    int finish();
    int m_level;
    int m_drawPause;
};

class CBlueSimpleRound : public CBlueRound {
public:
    explicit CBlueSimpleRound(CGameTable* table) : CBlueRound(table, 0, 200) {}
};
class CBlueNormalRound : public CBlueRound {
public:
    explicit CBlueNormalRound(CGameTable* table) : CBlueRound(table, 1, 500) {}
};
class CBlueHardRound : public CBlueRound {
public:
    explicit CBlueHardRound(CGameTable* table) : CBlueRound(table, 2, 100) {}
};

// One game of flower cards from the deal to the settlement. Its owner steps it every frame and forwards the
// player's clicks; it reports to the screen only through the events "101" to "107" and its result, and hears
// the screen's answers "106" and "108".
class CGameTable : public CFlowerTask {
public:
    static constexpr int kEventOwner = 10103;
    enum { RESULT_NONE = -1, RESULT_RED = 0, RESULT_BLUE = 1 };

    CGameTable(int width, int height);
    ~CGameTable() override;
    CGameTable(const CGameTable&) = delete;
    CGameTable& operator=(const CGameTable&) = delete;

    // A permutation of 0..47: the order the cards go into the deck before the deal rearranges them. A list
    // that is not a permutation is refused (false) and the order is left as it was.
    bool setDeckOrder(const int order[kFlowerCardCount]);
    // Level 0 Simple, 1 Normal, 2 Hard; any other level is brought into that range.
    void setupGame(int blueStarts, int level);

    // 0 while the game runs, 1 once when the settlement is closed, then TASK_FINISHED.
    int Update(float dt) override;
    void updateAreas(float dt);
    void onClick(float x, float y);

    int markMatches(CGameCard* card);
    void redTakeMatch();
    void dropToTable();

    CCardArea* area(int kind) const { return m_areas[kind]; }
    CMinPaiArea* tableArea() const;
    CGameCard* card(int id) const { return m_cards[id]; }
    int level() const { return m_level; }

    int width;
    int height;
    int redSelecting = 0;
    int redChoosing = 0;
    int matchCount = 0;
    ITask* action = nullptr;
    TComboList redCombos;
    TComboList blueCombos;
    int result = RESULT_NONE;
    int deckOrder[kFlowerCardCount];
    CRound* firstRound = nullptr;
    CRound* secondRound = nullptr;
    int blueStarts = 0;

private:
    void release();
    // Steps the running action; true when it finished and was deleted.
    bool runAction(float dt);

    CGameCard* m_cards[kFlowerCardCount] = {};
    CCardArea* m_areas[kFlowerAreaCount] = {};
    int m_level = 0;
};

// Posts a table event to the screen.
void postFlowerEvent(const char* name, int a, int b = 0, void* p = nullptr);
