#pragma once

#include "leafcard/LeafCardRules.h"

#include <functional>

class CGeneral;

// The rounds played in the running match and the lock that keeps clicks out while a played card is on its way:
// one match runs at a time, and the canvas, the screen and the tables all read them.
extern int leafRoundsPlayed;
extern bool leafInputLocked;

// One of the fifteen cards: where it lies and where it is flying to, in design units (top-left corner).
struct CLeafCard {
    static constexpr float kWidth = 210.f;
    static constexpr float kHeight = 310.f;
    static constexpr float kSpeed = 1800.f; // design units per second

    int number = 0;
    int slot = 0;
    int place = PLACE_DECK;
    float targetX = 0.f;
    float targetY = 0.f;
    bool dimmed = false;
    int highlight = 2; // 0 dim, 1 bright, 2 normal
    float x = 0.f;
    float y = 0.f;
    float remaining = 0.f; // squared distance left when the move began or was last stepped
    float dirX = 0.f;
    float dirY = 0.f;
    bool moving = false;

    // A move to a point where the card already lies has nothing to cover: it ends at once.
    void sendTo(float tx, float ty);
    void step(float seconds);
};

// The leaf-card table without its drawing: the cards, their places and moves, the selection of a hand card by
// click, the highlights of the opponent's cards and the settlement of a round. The computer's table and the
// online table drive a match over it; the canvas deletes either through this base.
class CTable {
public:
    CTable();
    virtual ~CTable();
    CTable(const CTable&) = delete;
    CTable& operator=(const CTable&) = delete;

    // The screen's side of the match; the canvas sets all six before Init.
    std::function<void(unsigned)> m_onGameOver;
    std::function<void(unsigned)> m_onPlayEnabled;
    std::function<void(int, int)> m_onScore;
    std::function<void()> m_onCardClicked;
    std::function<void(int)> m_onTalk;
    std::function<void(int)> m_onCountdown;

    virtual void Init();
    virtual void Release() {}
    virtual void Start(CGeneral* /*first*/, CGeneral* /*second*/) {}
    virtual void PlayCard() {}
    virtual void OnClick(float /*x*/, float /*y*/) {}
    virtual void Update(float seconds);

    void LayoutCards();
    void MoveCardToPlace(CLeafCard& card);
    void UpdateHighlights();
    void SelectHandCard(int index, float x, float y);
    void SettleRound();

    const CLeafCard* card(int number) const;
    int state() const { return m_state; }
    int playerWins() const { return m_playerWins; }
    int opponentWins() const { return m_opponentWins; }
    int roundNumber() const { return m_roundNumber; }
    int showdown() const { return m_showdown; }
    int rememberedIndex() const { return m_rememberedIndex; }
    bool wide() const { return m_wide; }
    // The numbers of the cards in a place, lowest first; the count is returned.
    int cardsIn(int place, int out[kLeafCardCount]) const;

protected:
    // A new choosing phase forgets the strip clicked in the one before: otherwise a first click on that strip
    // would only lower a card that is not raised.
    void beginChoosing() { m_rememberedIndex = -1; }
    // The game-over wait of either table: once the timer passes the wait, the table idles and reports the match.
    void stepGameOver(float& timer, float seconds, float wait);
    // Every card flies to its place (the played ones into the battle) and the table waits in the given state
    // with the hand shut to clicks.
    void showPlayed(int state);
    // The h-th card in number order among those in a place; null when there are not so many.
    CLeafCard* nthIn(int place, int h);
    CLeafCard* firstIn(int place);
    void returnSelected();
    void raise(CLeafCard& card);

    int m_rounds = kLeafRounds;
    int m_rememberedIndex = -1;
    bool m_wide = false;
    int m_showdown = 0;
    int m_playerCardCount = 0;
    int m_opponentCardCount = 0;
    int m_roundNumber = 0;
    int m_state = TABLE_IDLE;
    CLeafCard* m_cards[kLeafCardCount] = {};
    CLeafCard* m_playerPlayed = nullptr;
    CLeafCard* m_opponentPlayed = nullptr;
    int m_playerWins = 0;
    int m_opponentWins = 0;
};
