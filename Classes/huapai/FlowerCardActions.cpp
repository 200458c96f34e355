/*
 * Plays a flower-card game step by step: deals, carries out the computer's discard, capture and
 * draw, checks either side's combinations and waits for the settlement to close. Each step is a
 * small state machine driven by Update, which returns 0 while a pause or an answer is outstanding
 * and TASK_FINISHED at the end. Cards leave one area of the table before they join another, and
 * the match slot carries a played or drawn card over to the capture step. Numbered events report
 * progress, and the player's answers come back as events 108 and 106.
 */
#include "huapai/FlowerCardActions.h"

#include "common/NamedEventDispatcher.h"
#include "huapai/FlowerCardAI.h"

#include <algorithm>

// --- deal

void CFaPaiAction::rearrange(CardList& cards)
{
    // Three passes from the front: two hands of at most two cards a suit, then eight table cards of eight suits.
    const int limits[3] = {2, 2, 1};
    // Cards before pos are settled and stay where they are; each pass takes up where the last one
    // stopped.
    size_t pos = 0;
    for (int limit : limits) {
        // Counted anew in each pass, so the second hand may hold two cards of a suit the first
        // hand already has.
        int perSuit[12] = {};
        int accepted = 0;
        // Cards turned away in a row; a full turn of the rest without a taker ends the pass (it cannot happen
        // with four cards a suit, but a pass must never loop).
        size_t refused = 0;
        while (accepted < kHandSize && pos < cards.size() && refused < cards.size() - pos) {
            CGameCard* c = cards[pos];
            if (perSuit[c->suit] < limit) {
                ++perSuit[c->suit];
                ++accepted;
                ++pos;
                refused = 0;
            } else {
                // The refused card goes to the back and pos stays, so the next card slides into
                // its place. With suits 5, 5, 5, 7 and a limit of 2, the third 5 moves to the end
                // and the 7 becomes the hand's third card.
                cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(pos));
                cards.push_back(c);
                ++refused;
            }
        }
    }
}

void CFaPaiAction::buildDeck()
{
    // Posted while the areas still hold their old cards; 101 follows once the new deck is
    // complete.
    postFlowerEvent("104", 0);
    for (int k = 0; k < kFlowerAreaCount; ++k)
        area(k)->clear();
    CardList cards;
    for (int id : m_table->deckOrder)
        cards.push_back(m_table->card(id));
    rearrange(cards);
    for (CGameCard* c : cards)
        area(AREA_DECK)->addCard(c);
    postFlowerEvent("101", area(AREA_DECK)->count());
}

int CFaPaiAction::Update(float)
{
    switch (m_state) {
    case 0:
        buildDeck();
        m_dealt = 0;
        sleep(1000);
        m_state = 1;
        return 0;
    case 1: {
        if (!awake())
            return 0;
        if (m_dealt < 3 * kHandSize) {
            const int starter = m_table->blueStarts != 0 ? AREA_BLUE_HAND : AREA_RED_HAND;
            const int other = starter == AREA_BLUE_HAND ? AREA_RED_HAND : AREA_BLUE_HAND;
            // Cards 0 to 7 go to the starter, 8 to 15 to the other side and 16 to 23 to the table,
            // in step with the three limits in rearrange. Changing one without the other breaks
            // the suit limits.
            const int receiver = m_dealt < kHandSize ? starter : m_dealt < 2 * kHandSize ? other : AREA_TABLE;
            CCardArea* deck = area(AREA_DECK);
            if (CGameCard* c = deck->frontCard()) {
                deck->removeCard(c);
                area(receiver)->addCard(c);
            }
            // Counted even when the deck gave no card, so the deal ends after 24 turns in any
            // case.
            ++m_dealt;
            sleep(300);
            return 0;
        }
        sleep(500);
        m_state = 2;
        return 0;
    }
    default:
        if (!awake())
            return 0;
        m_table->tableArea()->setLaidOut(1);
        return TASK_FINISHED;
    }
}

// --- computer's steps

template <class Move>
int CFlowerAction::pausedMove(int beforeMs, Move move)
{
    // State 1 waits out the pause before the move and state 2 the half second after it, so the
    // move itself runs once.
    switch (m_state) {
    case 0:
        if (beforeMs > 0) {
            sleep(beforeMs);
            m_state = 1;
            return 0;
        }
        break;
    case 1:
        if (!awake())
            return 0;
        break;
    default:
        return awake() ? TASK_FINISHED : 0;
    }
    if (!move())
        return TASK_FINISHED;
    sleep(500);
    m_state = 2;
    return 0;
}

int CBlueDaPaiAction::Update(float)
{
    return pausedMove(500, [this] {
        CCardArea* hand = area(AREA_BLUE_HAND);
        chosen = chooseDiscard(m_level, hand->cards(), area(AREA_TABLE)->cards());
        // An empty hand has nothing to play: the step is over at once.
        if (chosen == nullptr)
            return false;
        hand->removeCard(chosen);
        area(AREA_MATCH)->addCard(chosen);
        return true;
    });
}

int CBlueChiPaiAction::Update(float)
{
    return pausedMove(1000, [this] {
        CCardArea* match = area(AREA_MATCH);
        CCardArea* table = area(AREA_TABLE);
        // Only looked at here; the card leaves the slot below, once it is known whether it
        // captures.
        CGameCard* played = match->frontCard();
        chosen = chooseCapture(m_level, played, table->cards());
        if (chosen != nullptr) {
            table->removeCard(chosen);
            match->removeCard(played);
            area(AREA_BLUE_TAKEN)->addCard(played);
            area(AREA_BLUE_TAKEN)->addCard(chosen);
        } else if (played != nullptr) {
            match->removeCard(played);
            table->addCard(played);
        }
        return true;
    });
}

int CBlueMoPaiAction::Update(float)
{
    return pausedMove(0, [this] {
        CCardArea* deck = area(AREA_DECK);
        if (CGameCard* c = chooseDraw(m_level, deck->cards(), area(AREA_TABLE)->cards())) {
            deck->removeCard(c);
            area(AREA_MATCH)->addCard(c);
        }
        // With an empty deck nothing moves, yet the step keeps its half-second rest.
        return true;
    });
}

// --- combination checks

bool CHuPaiCheck::check(int takenArea, TComboList& tableList, const char* eventName)
{
    m_combos.clear();
    const CardList& taken = area(takenArea)->cards();
    evaluateCombinations(taken, m_combos);
    // A new id is a change; points that grow under the same ids are not.
    changed = m_combos.size() != tableList.size() ? 1 : 0;
    // Equal sizes can still hide a change: ids {3} and {5} are one entry each, and this search
    // finds that 5 is missing from the old list.
    for (const TComboEntry& e : m_combos)
        if (std::none_of(tableList.begin(), tableList.end(), [&](const TComboEntry& t) { return t.id == e.id; }))
            changed = 1;
    TCollectionInfo info{&m_combos, {0, 0, 0, 0}};
    // kindCounts has four slots, so a kind of 4 or more is left out.
    for (const CGameCard* c : taken)
        if (c->kind < 4u)
            ++info.kindCounts[c->kind];
    postFlowerEvent(eventName, static_cast<int>(taken.size()), static_cast<int>(m_combos.size()), &info);
    // Copied after the comparison, which needs the old list, and also when nothing changed, so
    // that grown points reach the table.
    tableList = m_combos;
    return changed != 0;
}

int CBlueHuPaiAction::Update(float)
{
    if (m_state == 0) {
        // Stays 0 when nothing is new, so wantsToStop is then false.
        decision = 0;
        if (!check(AREA_BLUE_TAKEN, m_table->blueCombos, "103"))
            return TASK_FINISHED;
        if (m_level == 0) {
            // Simple thinks it over before it stops.
            sleep(1000);
            m_state = 1;
            return 0;
        }
        decision = chooseStop(m_level, area(AREA_BLUE_HAND)->count(), comboPoints(m_combos));
        return TASK_FINISHED;
    }
    if (!awake())
        return 0;
    // m_combos still holds what check found in the first call.
    decision = chooseStop(m_level, area(AREA_BLUE_HAND)->count(), comboPoints(m_combos));
    return TASK_FINISHED;
}

CRedHuPaiAction::CRedHuPaiAction(CGameTable* table) : CHuPaiCheck(table)
{
    decision = -1;
    CEventDispatcher::getInstance()->addListener("108", CGameTable::kEventOwner,
                                                 galehold::newDelegate(this, &CRedHuPaiAction::onDecision));
}

CRedHuPaiAction::~CRedHuPaiAction()
{
    // The delegate points to this object, so it must leave the dispatcher before the object is
    // gone.
    CEventDispatcher::getInstance()->removeEventListeners("108");
}

void CRedHuPaiAction::onDecision(int value, int, void*)
{
    decision = value;
}

int CRedHuPaiAction::Update(float)
{
    if (m_state == 0) {
        // -1 means unanswered. It has to be set before 107 goes out, or an answer given during
        // that event would be overwritten.
        decision = -1;
        if (!check(AREA_RED_TAKEN, m_table->redCombos, "102"))
            return TASK_FINISHED;
        m_state = 1;
        // A member rather than a local, so the prompt outlives this call while the answer is
        // awaited. check has already copied the new list, so both lists are equal by now.
        m_prompt = {&m_combos, &m_table->redCombos};
        postFlowerEvent("107", 0, 0, &m_prompt);
    }
    return decision != -1 ? TASK_FINISHED : 0;
}

// --- settlement

CGameSettlement::CGameSettlement(CGameTable* table) : CFlowerAction(table)
{
    CEventDispatcher::getInstance()->addListener("106", CGameTable::kEventOwner,
                                                 galehold::newDelegate(this, &CGameSettlement::onClosed));
}

CGameSettlement::~CGameSettlement()
{
    CEventDispatcher::getInstance()->removeEventListeners("106");
}

void CGameSettlement::onClosed(int, int, void*)
{
    done = 1;
}

int CGameSettlement::Update(float)
{
    if (m_state == 0) {
        m_state = 1;
        // Waiting first: a screen that closes the settlement as soon as it hears of it is not missed.
        done = -1;
        postFlowerEvent("105", m_table->result);
    }
    // If 106 arrives during the post above, this same call finishes the task; otherwise later
    // updates poll done.
    return done != -1 ? TASK_FINISHED : 0;
}
