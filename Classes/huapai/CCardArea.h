#pragma once

#include "huapai/FlowerCards.h"

class CGameTable;

// A place on the table that holds cards in order: the deck, the face-up table cards, the match slot, both hands
// and both piles of captured cards. Cards move between areas only through addCard and removeCard; the table
// owns the cards, an area only points at them.
class CCardArea {
public:
    CCardArea(int kind, CGameTable* table, float width, float height);
    virtual ~CCardArea() = default;

    virtual void update(float dt);
    // The area's fixed spot, when it has one (returns 1).
    virtual int getAnchor(float& x, float& y);
    // 0 when the card still belongs to an area; else appends it (1).
    virtual int addCard(CGameCard* card);
    // 0 when the card is not here; else unlinks it and lays the rest out again (1).
    virtual int removeCard(CGameCard* card);
    // Frees every card of the area without moving it.
    virtual void clear();
    virtual void hitTest(float x, float y);
    virtual void layout();
    virtual CGameCard* getSelected();
    virtual void mark(int op, int cardId);

    CGameCard* frontCard() const { return m_cards.empty() ? nullptr : m_cards.front(); }
    const CardList& cards() const { return m_cards; }
    int count() const { return static_cast<int>(m_cards.size()); }
    int kind() const { return m_kind; }
    bool holds(const CGameCard* card) const;
    // Flag 0 shows every card's face, any other value the usual pictures.
    void setFacesShown(int flag);

protected:
    CGameCard* cardWithId(int cardId) const;

    int m_kind;
    CGameTable* m_table;
    CardList m_cards;
    float m_width;
    float m_height;
    int m_laidOut = 0;
};

// The deck: its cards lie on one spot; taking a card out tells the screen how many are left ("101").
class CFaPaiArae : public CCardArea {
public:
    static constexpr float kX = 1610.f;
    static constexpr float kY = 398.f;
    CFaPaiArae(CGameTable* table, float width, float height);
    void update(float dt) override;
    int getAnchor(float& x, float& y) override;
    int addCard(CGameCard* card) override;
    int removeCard(CGameCard* card) override;
};

// The face-up table cards: the deal grid while dealing, then rows by count; highlights and dimming for the
// player's choice.
class CMinPaiArea : public CCardArea {
public:
    // Frames of the highlight animation and its pace.
    static constexpr int kHighlightFrames = 50;
    static constexpr float kHighlightFps = 20.f;

    CMinPaiArea(CGameTable* table, float width, float height);
    void update(float dt) override;
    int addCard(CGameCard* card) override;
    void hitTest(float x, float y) override;
    void layout() override;
    CGameCard* getSelected() override { return m_selected; }
    void mark(int op, int cardId) override;
    void setLaidOut(int value) { m_laidOut = value; }
    int laidOut() const { return m_laidOut; }

    // The position of card index i of n on the table.
    static void position(int i, int n, float& x, float& y);

    const CardList& highlighted() const { return m_highlights; }
    // -1 before the first highlight, then the animation's frame counter (0 to 50).
    float highlightCounter() const { return m_counter; }
    int highlightFrame() const { return static_cast<int>(m_counter); }
    const CardList& dimmed() const { return m_dimmed; }

private:
    CGameCard* m_selected = nullptr;
    CardList m_highlights;
    CardList m_dimmed;
    float m_counter = -1.f;
};

// The card being played or drawn.
class CPiPeiArea : public CCardArea {
public:
    static constexpr float kX = 280.f;
    static constexpr float kY = 436.f;
    CPiPeiArea(CGameTable* table, float width, float height);
    int addCard(CGameCard* card) override;
};

// The computer's hand, in a row across the top, its first card on the right.
class CBlueShouPai : public CCardArea {
public:
    CBlueShouPai(CGameTable* table, float width, float height);
    ~CBlueShouPai() override;
    int addCard(CGameCard* card) override;
    void layout() override;
    static void position(int i, int n, float& x, float& y);
};

// The computer's captured cards, all on one spot.
class CBlueCollectPai : public CCardArea {
public:
    CBlueCollectPai(CGameTable* table, float width, float height);
    int addCard(CGameCard* card) override;
};

// The player's hand: a click raises the card under it; a second click on the raised card plays it. Cards
// without a match can be dimmed, and a dimmed card can be neither raised nor played.
class CRedShouPai : public CCardArea {
public:
    static constexpr float kBaseY = 801.f;
    static constexpr float kRaisedY = 761.f;
    CRedShouPai(CGameTable* table, float width, float height);
    int addCard(CGameCard* card) override;
    void hitTest(float x, float y) override;
    void layout() override;
    CGameCard* getSelected() override { return m_selected; }
    void mark(int op, int cardId) override;
    static void position(int i, int n, float& x, float& y);
    const CardList& dimmed() const { return m_dimmed; }

private:
    CGameCard* m_selected = nullptr;
    CardList m_dimmed;
};

// The player's captured cards, all on one spot.
class CRedCollectPai : public CCardArea {
public:
    CRedCollectPai(CGameTable* table, float width, float height);
    int addCard(CGameCard* card) override;
};
