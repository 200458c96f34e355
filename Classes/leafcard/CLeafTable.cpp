/*
 * Keeps the cards' places and turns them into movement: place and slot give a target point,
 * MoveCardToPlace starts a flight towards it, and Update steps the flight. Changing a place alone
 * moves nothing on the table. SelectHandCard raises and lowers hand cards and remembers the raised
 * strip, and SettleRound passes the two played cards on and lays the table out again. Init must
 * run before the other steps, because the card pointers are null until then.
 */
#include "leafcard/CLeafTable.h"

#include <cmath>

int leafRoundsPlayed = 0;
bool leafInputLocked = false;

void CLeafCard::sendTo(float tx, float ty)
{
    targetX = tx;
    targetY = ty;
    const float ex = tx - x;
    const float ey = ty - y;
    // From (0, 0) to (300, 400) this is 250000, the length 500 and the direction (0.6, 0.8). A
    // length of zero must not reach the divisions below.
    remaining = ex * ex + ey * ey;
    const float length = std::sqrt(remaining);
    if (length <= 0.f) {
        dirX = dirY = 0.f;
        moving = false;
        return;
    }
    dirX = ex / length;
    dirY = ey / length;
    moving = true;
}

void CLeafCard::step(float seconds)
{
    if (!moving)
        return;
    const float sx = dirX * kSpeed * seconds;
    const float sy = dirY * kSpeed * seconds;
    const float ex = targetX - x;
    const float ey = targetY - y;
    remaining = ex * ex + ey * ey;
    // Squares are compared, which saves a root. A frame of 0.05 s covers 90 units, so a card 80
    // units away (6400 against 8100) lands on its target instead of flying past it.
    if (remaining <= sx * sx + sy * sy) {
        x = targetX;
        y = targetY;
        moving = false;
        return;
    }
    x += sx;
    y += sy;
}

CTable::CTable() = default;

CTable::~CTable()
{
    // The table owns its cards; m_playerPlayed and m_opponentPlayed only point at some of them.
    for (CLeafCard*& c : m_cards) {
        delete c;
        c = nullptr;
    }
}

void CTable::Init()
{
    const TLeafPoint deck = leafPlacePosition(PLACE_DECK, 0, m_wide);
    for (int k = 0; k < kLeafCardCount; ++k) {
        delete m_cards[k];
        auto* c = new CLeafCard;
        // Index and number are the same, which lets the tables use a card number as an index into
        // m_cards.
        c->number = k;
        c->slot = k;
        c->place = PLACE_DECK;
        c->targetX = c->x = deck.x;
        c->targetY = c->y = deck.y;
        m_cards[k] = c;
    }
    // After a repeated Init these would point at cards deleted above.
    m_playerPlayed = m_opponentPlayed = nullptr;
    m_playerWins = 0;
}

void CTable::Update(float seconds)
{
    for (CLeafCard* c : m_cards)
        if (c)
            c->step(seconds);
}

void CTable::stepGameOver(float& timer, float seconds, float wait)
{
    timer += seconds;
    if (timer > wait) {
        // The state changes before the callback, so the callback finds an idle table and the next
        // Update does not report again.
        m_state = TABLE_IDLE;
        m_onGameOver(static_cast<unsigned>(m_playerWins));
    }
}

void CTable::showPlayed(int state)
{
    for (CLeafCard* c : m_cards)
        MoveCardToPlace(*c);
    m_state = state;
    UpdateHighlights();
    m_onPlayEnabled(0);
}

const CLeafCard* CTable::card(int number) const
{
    if (number < 0 || number >= kLeafCardCount)
        return nullptr;
    return m_cards[number];
}

int CTable::cardsIn(int place, int out[kLeafCardCount]) const
{
    int n = 0;
    for (const CLeafCard* c : m_cards)
        if (c && c->place == place)
            out[n++] = c->number;
    return n;
}

CLeafCard* CTable::nthIn(int place, int h)
{
    // The place is tested first, so h counts down on matching cards alone.
    for (CLeafCard* c : m_cards)
        if (c && c->place == place && h-- == 0)
            return c;
    return nullptr;
}

CLeafCard* CTable::firstIn(int place) { return nthIn(place, 0); }

void CTable::MoveCardToPlace(CLeafCard& c)
{
    const TLeafPoint p = leafPlacePosition(c.place, c.slot, m_wide);
    // The target is compared, not the position: a card already flying to the right point is left
    // in flight.
    if (c.targetX != p.x || c.targetY != p.y)
        c.sendTo(p.x, p.y);
}

void CTable::LayoutCards()
{
    int counters[kLeafPlaceCount] = {};
    for (CLeafCard* c : m_cards) {
        if (!c || c->place < 0 || c->place >= kLeafPlaceCount)
            continue;
        // Slots follow number order within a place: hand cards 2, 5 and 9 get slots 0, 1 and 2,
        // which closes the gap a played card leaves.
        c->slot = counters[c->place]++;
        if (c->place == PLACE_PLAYER_WON || c->place == PLACE_OPPONENT_WON)
            c->dimmed = true;
    }
    for (CLeafCard* c : m_cards)
        if (c)
            MoveCardToPlace(*c);
    leafInputLocked = false;
}

void CTable::UpdateHighlights()
{
    for (CLeafCard* c : m_cards)
        if (c)
            c->highlight = 2;
    const CLeafCard* selected = firstIn(PLACE_SELECTED);
    if (!selected)
        return;
    for (CLeafCard* c : m_cards)
        if (c && c->place == PLACE_OPPONENT_HAND)
            c->highlight = leafBeats(selected->number, c->number) ? 1 : 0;
}

void CTable::returnSelected()
{
    // Raising a card leaves its slot alone, so it returns to the spot it came from without a new
    // layout.
    if (CLeafCard* s = firstIn(PLACE_SELECTED)) {
        s->place = PLACE_PLAYER_HAND;
        MoveCardToPlace(*s);
    }
}

void CTable::raise(CLeafCard& c)
{
    c.place = PLACE_SELECTED;
    MoveCardToPlace(c);
}

void CTable::SelectHandCard(int h, float x, float y)
{
    if (m_state != TABLE_CHOOSING || leafRoundsPlayed >= m_rounds || h < 0)
        return;
    const TLeafHandHit hit = leafHandHitTest(x, y, m_wide);
    // The band comes from the point; a point outside the hand's rows counts as the middle band.
    const int band = hit.strip >= 0 ? hit.band : LEAF_BAND_MIDDLE;

    if (band == LEAF_BAND_UPPER) {
        // With strip 4 raised, the upper band of strips 4 and 3 lowers it; on other strips the
        // click does nothing.
        if (m_rememberedIndex != h && m_rememberedIndex != h + 1)
            return;
        returnSelected();
        UpdateHighlights();
        m_rememberedIndex = -1;
        m_onPlayEnabled(0);
        m_onCardClicked();
        return;
    }

    // The raised card goes back before the hand is listed; otherwise it would be missing from the
    // list and later strips would point one card too far.
    returnSelected();
    int hand[kLeafCardCount];
    const int n = cardsIn(PLACE_PLAYER_HAND, hand);
    if (h >= n) {
        m_onPlayEnabled(0);
        UpdateHighlights();
        return;
    }
    CLeafCard* picked = m_cards[hand[h]];
    if (band == LEAF_BAND_MIDDLE) {
        if (h == m_rememberedIndex) {
            m_rememberedIndex = -1;
            UpdateHighlights();
            m_onPlayEnabled(0);
            return;
        }
        raise(*picked);
        UpdateHighlights();
        m_onPlayEnabled(1);
        m_rememberedIndex = h;
        m_onCardClicked();
        return;
    }
    // The lower band lies where the next strip's card shows beneath a raised one.
    if (h == m_rememberedIndex) {
        // A click here means the next card: with strip 2 raised, hand[3] goes up. The last card
        // has no neighbour and is just lowered.
        if (n == h + 1) {
            m_rememberedIndex = -1;
            m_onPlayEnabled(0);
            UpdateHighlights();
            return;
        }
        raise(*m_cards[hand[h + 1]]);
        m_rememberedIndex = h + 1;
        UpdateHighlights();
        m_onPlayEnabled(1);
        return;
    }
    raise(*picked);
    m_onPlayEnabled(1);
    UpdateHighlights();
    m_rememberedIndex = h;
    m_onCardClicked();
}

void CTable::SettleRound()
{
    if (!m_playerPlayed || !m_opponentPlayed)
        return;
    // The winning card is retired and the beaten one joins the winner's hand, so hands of 8 and 7
    // become 8 and 6 when the player wins. There is no draw: a card that does not beat the other
    // loses.
    if (leafBeats(m_playerPlayed->number, m_opponentPlayed->number)) {
        m_playerPlayed->place = PLACE_PLAYER_WON;
        m_opponentPlayed->place = PLACE_PLAYER_HAND;
        ++m_playerWins;
    } else {
        m_playerPlayed->place = PLACE_OPPONENT_HAND;
        m_opponentPlayed->place = PLACE_OPPONENT_WON;
        ++m_opponentWins;
    }
    LayoutCards();
    m_onScore(m_playerWins, m_opponentWins);
}
