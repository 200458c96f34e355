#pragma once

#include "huapai/CGameTable.h"

// The short tasks that carry out one step of a game: the deal, the computer's four steps of a turn at its
// level, the player's combination check and the settlement. Each returns TASK_FINISHED when done; its creator
// deletes it at once.

class CFlowerAction : public CFlowerTask {
public:
    explicit CFlowerAction(CGameTable* table) : m_table(table) {}

protected:
    CCardArea* area(int kind) const { return m_table->area(kind); }
    // A move of the computer's in three beats: a pause of beforeMs (none at 0), the move, half a second to
    // show it. A move that returns false had nothing to do, and the step ends at once.
    template <class Move>
    int pausedMove(int beforeMs, Move move);
    CGameTable* m_table;
};

// The deal: the deck in the table's order, rearranged so that no hand gets three cards of a suit and the
// table no two; eight cards to the starting side, eight to the other, eight face up.
class CFaPaiAction : public CFlowerAction {
public:
    static constexpr int kHandSize = 8;
    using CFlowerAction::CFlowerAction;
    int Update(float dt) override;

    // The deck order after the rearrangement, front first.
    static void rearrange(CardList& cards);

private:
    void buildDeck();
    int m_dealt = 0;
};

class CBlueDaPaiAction : public CFlowerAction {
public:
    CBlueDaPaiAction(CGameTable* table, int level) : CFlowerAction(table), m_level(level) {}
    int Update(float dt) override;
    CGameCard* chosen = nullptr;

private:
    int m_level;
};

class CBlueChiPaiAction : public CFlowerAction {
public:
    CBlueChiPaiAction(CGameTable* table, int level) : CFlowerAction(table), m_level(level) {}
    int Update(float dt) override;
    CGameCard* chosen = nullptr;

private:
    int m_level;
};

class CBlueMoPaiAction : public CFlowerAction {
public:
    CBlueMoPaiAction(CGameTable* table, int level) : CFlowerAction(table), m_level(level) {}
    int Update(float dt) override;

private:
    int m_level;
};

// Shared by both sides: the side's captured cards checked against its list in the table.
class CHuPaiCheck : public CFlowerAction {
public:
    using CFlowerAction::CFlowerAction;
    const TComboList& combos() const { return m_combos; }
    int decision = 0;
    int changed = 0;

protected:
    // Evaluates, reports and copies into the table; true when a combination id is new.
    bool check(int takenArea, TComboList& tableList, const char* eventName);
    TComboList m_combos;
};

class CBlueHuPaiAction : public CHuPaiCheck {
public:
    CBlueHuPaiAction(CGameTable* table, int level) : CHuPaiCheck(table), m_level(level) {}
    int Update(float dt) override;
    bool wantsToStop() const { return decision > 50; }

private:
    int m_level;
};

class CRedHuPaiAction : public CHuPaiCheck {
public:
    explicit CRedHuPaiAction(CGameTable* table);
    ~CRedHuPaiAction() override;
    int Update(float dt) override;
    bool playerStops() const { return decision == 0; }
    void onDecision(int value, int, void*);

private:
    TRedComboPrompt m_prompt{};
};

class CGameSettlement : public CFlowerAction {
public:
    explicit CGameSettlement(CGameTable* table);
    ~CGameSettlement() override;
    int Update(float dt) override;
    void onClosed(int, int, void*);
    int done = -1;
};

#define FLOWER_LEVEL_ACTION(Name, Base, Level)                                                                         \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        explicit Name(CGameTable* table) : Base(table, Level) {}                                                       \
    };
FLOWER_LEVEL_ACTION(CBlueSimpleDaPaiAction, CBlueDaPaiAction, 0)
FLOWER_LEVEL_ACTION(CBlueNormalDaPaiAction, CBlueDaPaiAction, 1)
FLOWER_LEVEL_ACTION(CBlueHardDaPaiAction, CBlueDaPaiAction, 2)
FLOWER_LEVEL_ACTION(CBlueSimpleChiPaiAction, CBlueChiPaiAction, 0)
FLOWER_LEVEL_ACTION(CBlueNormalChiPaiAction, CBlueChiPaiAction, 1)
FLOWER_LEVEL_ACTION(CBlueHardChiPaiAction, CBlueChiPaiAction, 2)
FLOWER_LEVEL_ACTION(CBlueSimpleMoPaiAction, CBlueMoPaiAction, 0)
FLOWER_LEVEL_ACTION(CBlueNormalMoPaiAction, CBlueMoPaiAction, 1)
FLOWER_LEVEL_ACTION(CBlueHardMoPaiAction, CBlueMoPaiAction, 2)
FLOWER_LEVEL_ACTION(CBlueSimpleHuPaiAction, CBlueHuPaiAction, 0)
FLOWER_LEVEL_ACTION(CBlueNormalHuPaiAction, CBlueHuPaiAction, 1)
FLOWER_LEVEL_ACTION(CBlueHardHuPaiAction, CBlueHuPaiAction, 2)
#undef FLOWER_LEVEL_ACTION
