/*
 * Keeps the cards of a card game in areas: deck, table, match slot, two hands and two piles of
 * captured cards. The base class holds the ordered list and each card's area number; the
 * subclasses decide where cards go, which one a touch selects and how cards are marked. A card
 * belongs to one area at a time, so it must be removed from the old area before it can be added to
 * the next. Adding and layout only set targets with moveTo, and update steps the cards. The areas
 * do not delete cards.
 */
#include "huapai/CCardArea.h"

#include "common/NamedEventDispatcher.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMarkOn = 100;
constexpr int kMarkOff = 101;
constexpr int kDimOn = 200;
constexpr int kDimOff = 201;

// Eight places in a hand: a ninth card has no place of its own.
constexpr int kHandPlaces = 8;

// The flag on the card and the list entry go together: clearing the list alone would leave cards
// dimmed and so untouchable in hitTest.
void undimAll(CardList& dimmed)
{
    for (CGameCard* c : dimmed)
        c->setDim(0);
    dimmed.clear();
}

using PlaceFn = void (*)(int, int, float&, float&);

// Sends every card to the place of its index among n.
void sendToPlaces(const CardList& cards, PlaceFn place)
{
    const int n = static_cast<int>(cards.size());
    for (int i = 0; i < n; ++i) {
        float x = 0.f, y = 0.f;
        place(i, n, x, y);
        cards[static_cast<size_t>(i)]->moveTo(x, y);
    }
}

// A new hand card goes to its place among eight; a ninth has none and goes to the corner.
void sendToHandPlace(CGameCard* card, int count, PlaceFn place)
{
    float x = 0.f, y = 0.f;
    if (count <= kHandPlaces)
        place(count - 1, kHandPlaces, x, y);
    card->moveTo(x, y);
}

} // namespace

CCardArea::CCardArea(int kind, CGameTable* table, float width, float height)
    : m_kind(kind), m_table(table), m_width(width), m_height(height)
{
}

void CCardArea::update(float dt)
{
    for (CGameCard* c : m_cards)
        c->step(dt);
}

// The 0 means that the area has no anchor, and x and y stay untouched; the deck returns 1 and sets
// both.
int CCardArea::getAnchor(float&, float&)
{
    return 0;
}

int CCardArea::addCard(CGameCard* card)
{
    // Refusing a card that still has an area keeps it out of two lists at once. Subclasses call
    // this first and place the card only after a 1.
    if (card == nullptr || card->area != AREA_NONE)
        return 0;
    card->area = static_cast<unsigned>(m_kind);
    m_cards.push_back(card);
    return 1;
}

int CCardArea::removeCard(CGameCard* card)
{
    auto it = std::find(m_cards.begin(), m_cards.end(), card);
    if (it == m_cards.end())
        return 0;
    // The area number is reset so that another area will accept the card. The layout after the
    // erase then closes the gap among the cards that stay.
    card->area = AREA_NONE;
    m_cards.erase(it);
    layout();
    return 1;
}

// Frees the cards for other areas without going through removeCard, so no layout runs for the
// cards taken out.
void CCardArea::clear()
{
    for (CGameCard* c : m_cards)
        c->area = AREA_NONE;
    m_cards.clear();
}

void CCardArea::hitTest(float, float) {}

void CCardArea::layout() {}

CGameCard* CCardArea::getSelected()
{
    return nullptr;
}

void CCardArea::mark(int, int) {}

bool CCardArea::holds(const CGameCard* card) const
{
    return std::find(m_cards.begin(), m_cards.end(), card) != m_cards.end();
}

void CCardArea::setFacesShown(int flag)
{
    for (CGameCard* c : m_cards) {
        // The flag works in reverse: 0 shows the faces and any other value hides them. The version
        // goes up even when the side stays the same.
        c->showFace = flag == 0 ? 1u : 0u;
        ++c->pictureVersion;
    }
}

CGameCard* CCardArea::cardWithId(int cardId) const
{
    for (CGameCard* c : m_cards)
        if (static_cast<int>(c->id) == cardId)
            return c;
    return nullptr;
}

// --- deck

CFaPaiArae::CFaPaiArae(CGameTable* table, float width, float height) : CCardArea(AREA_DECK, table, width, height) {}

// Deck cards are put straight at their point by placeAt, so they are not stepped.
void CFaPaiArae::update(float) {}

int CFaPaiArae::getAnchor(float& x, float& y)
{
    x = kX;
    y = kY;
    return 1;
}

int CFaPaiArae::addCard(CGameCard* card)
{
    if (CCardArea::addCard(card) == 0)
        return 0;
    card->placeAt(kX, kY, 1);
    return 1;
}

int CFaPaiArae::removeCard(CGameCard* card)
{
    if (CCardArea::removeCard(card) == 0)
        return 0;
    // Posted after the removal, so the number is what is left: taking a card from a deck of 10
    // sends 9. A refused removal sends nothing.
    CEventDispatcher::getInstance()->postEvent("101", count(), 0, nullptr);
    return 1;
}

// --- table

CMinPaiArea::CMinPaiArea(CGameTable* table, float width, float height) : CCardArea(AREA_TABLE, table, width, height) {}

// Up to four cards form one centred row; more are split into two, the first taking the odd card.
// With n = 7 the rows hold four and three, so i = 5 is index 1 of the second row and lands at
// (912, 537).
void CMinPaiArea::position(int i, int n, float& x, float& y)
{
    if (n <= 4) {
        y = 412.f;
        x = 912.f + 168.f * (static_cast<float>(i) - static_cast<float>(n - 1) / 2.f);
        return;
    }
    const int first = (n + 1) / 2;
    const int row = i < first ? 0 : 1;
    const int inRow = row == 0 ? first : n - first;
    const int index = row == 0 ? i : i - first;
    y = row == 0 ? 286.f : 537.f;
    x = 912.f + 168.f * (static_cast<float>(index) - static_cast<float>(inRow - 1) / 2.f);
}

void CMinPaiArea::update(float dt)
{
    CCardArea::update(dt);
    // A negative counter stops the highlight clock, and without highlighted cards it rests too.
    if (m_highlights.empty() || m_counter < 0.f)
        return;
    // The counter wraps at 50; the frame shown stays until its whole part grows again.
    m_counter = std::fmod(m_counter + kHighlightFps * dt, static_cast<float>(kHighlightFrames));
}

int CMinPaiArea::addCard(CGameCard* card)
{
    if (CCardArea::addCard(card) == 0)
        return 0;
    // Until m_laidOut is set, cards take fixed places of a full eight-card layout, so earlier ones
    // do not shift as more arrive. The remainder sends a ninth card to the first place again.
    // Afterwards each new card recentres them all.
    if (m_laidOut == 0) {
        for (int i = 0; i < count(); ++i) {
            float x = 0.f, y = 0.f;
            position(i % 8, 8, x, y);
            m_cards[static_cast<size_t>(i)]->moveTo(x, y);
        }
    } else {
        layout();
    }
    return 1;
}

void CMinPaiArea::hitTest(float x, float y)
{
    // Cleared first, so a touch that hits no card also deselects. Dimmed cards are passed over,
    // and where cards overlap the earliest in the list wins.
    m_selected = nullptr;
    for (CGameCard* c : m_cards) {
        if (c->dim != 0.f)
            continue;
        if (c->contains(x, y)) {
            m_selected = c;
            return;
        }
    }
}

void CMinPaiArea::layout()
{
    sendToPlaces(m_cards, &CMinPaiArea::position);
}

// Highlights and dimming are separate lists, each with its own off code, so ending one leaves the
// other. An id that is not in this area is ignored.
void CMinPaiArea::mark(int op, int cardId)
{
    switch (op) {
    case kMarkOn:
        if (CGameCard* c = cardWithId(cardId)) {
            // The highlighted cards share one counter, so a new one restarts the animation for
            // them all and they stay in step.
            m_counter = 0.f;
            m_highlights.push_back(c);
        }
        break;
    case kMarkOff:
        m_highlights.clear();
        break;
    case kDimOn:
        if (CGameCard* c = cardWithId(cardId)) {
            c->setDim(1);
            m_dimmed.push_back(c);
        }
        break;
    case kDimOff:
        undimAll(m_dimmed);
        break;
    default:
        break;
    }
}

// --- match slot

CPiPeiArea::CPiPeiArea(CGameTable* table, float width, float height) : CCardArea(AREA_MATCH, table, width, height) {}

int CPiPeiArea::addCard(CGameCard* card)
{
    if (CCardArea::addCard(card) == 0)
        return 0;
    // The slot has a single point, so cards added together lie on top of each other.
    card->moveTo(kX, kY);
    return 1;
}

// --- computer's hand

CBlueShouPai::CBlueShouPai(CGameTable* table, float width, float height)
    : CCardArea(AREA_BLUE_HAND, table, width, height)
{
}

CBlueShouPai::~CBlueShouPai()
{
    CEventDispatcher::getInstance()->removeEventListeners("DEBUG_SHOWBLUESOUPAI");
}

// Runs from right to left, opposite to the player's hand: of eight cards the first stands at x =
// 1674 and the last at 491. Adding 0.5 before the floor rounds to the nearest whole coordinate.
void CBlueShouPai::position(int i, int n, float& x, float& y)
{
    y = 18.f;
    x = std::floor(1082.f + 169.f * (static_cast<float>(n - 1) / 2.f - static_cast<float>(i)) + 0.5f);
}

int CBlueShouPai::addCard(CGameCard* card)
{
    if (CCardArea::addCard(card) == 0)
        return 0;
    sendToHandPlace(card, count(), &CBlueShouPai::position);
    return 1;
}

void CBlueShouPai::layout()
{
    sendToPlaces(m_cards, &CBlueShouPai::position);
}

// --- computer's captured cards

CBlueCollectPai::CBlueCollectPai(CGameTable* table, float width, float height)
    : CCardArea(AREA_BLUE_TAKEN, table, width, height)
{
}

int CBlueCollectPai::addCard(CGameCard* card)
{
    if (CCardArea::addCard(card) == 0)
        return 0;
    // Captured cards gather at one point, whatever their number.
    card->moveTo(30.f, 23.f);
    return 1;
}

// --- player's hand

CRedShouPai::CRedShouPai(CGameTable* table, float width, float height) : CCardArea(AREA_RED_HAND, table, width, height)
{
}

// Runs from left to right around x = 647: of eight cards the first stands at 56 and the last at
// 1239.
void CRedShouPai::position(int i, int n, float& x, float& y)
{
    y = kBaseY;
    x = std::floor(647.f + 169.f * (static_cast<float>(i) - static_cast<float>(n - 1) / 2.f) + 0.5f);
}

int CRedShouPai::addCard(CGameCard* card)
{
    if (CCardArea::addCard(card) == 0)
        return 0;
    sendToHandPlace(card, count(), &CRedShouPai::position);
    return 1;
}

// Selecting takes two stages: a touch on a lowered card raises and selects it, and a touch on a
// card already raised selects it and leaves at once. Other cards that can be played go back to the
// base height, so a touch beside the hand lowers them and clears the selection. Dimmed cards are
// neither selected nor moved.
void CRedShouPai::hitTest(float x, float y)
{
    m_selected = nullptr;
    for (CGameCard* c : m_cards) {
        if (c->dim != 0.f)
            continue;
        const float x0 = c->x;
        const float y0 = c->y;
        if (c->contains(x, y)) {
            // The height is compared with a small tolerance because it is a float. A card still on
            // its way up does not match yet and is sent to the raised height again.
            if (std::fabs(y0 - kRaisedY) <= 1e-5f * kRaisedY) {
                m_selected = c;
                return;
            }
            c->moveTo(x0, kRaisedY);
            m_selected = c;
        } else {
            c->moveTo(x0, kBaseY);
        }
    }
}

void CRedShouPai::layout()
{
    sendToPlaces(m_cards, &CRedShouPai::position);
}

void CRedShouPai::mark(int op, int cardId)
{
    if (op == kMarkOn) {
        CGameCard* c = cardWithId(cardId);
        if (c == nullptr)
            return;
        // Never dim the whole hand: the player must always have a card to play.
        if (static_cast<int>(m_dimmed.size()) >= count() - 1) {
            undimAll(m_dimmed);
            return;
        }
        c->setDim(1);
        m_dimmed.push_back(c);
    } else if (op == kMarkOff) {
        undimAll(m_dimmed);
    }
}

// --- player's captured cards

CRedCollectPai::CRedCollectPai(CGameTable* table, float width, float height)
    : CCardArea(AREA_RED_TAKEN, table, width, height)
{
}

int CRedCollectPai::addCard(CGameCard* card)
{
    if (CCardArea::addCard(card) == 0)
        return 0;
    // As in the computer's pile, each card goes to the same point, so layout has nothing to
    // arrange after a removal.
    card->moveTo(1714.f, 807.f);
    return 1;
}
