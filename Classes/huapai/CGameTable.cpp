/*
 * Runs one card game as nested state machines that are stepped again and again. CGameTable::Update
 * deals, alternates the two rounds and then settles; each round walks its own m_state and hands
 * longer work to the single action held by the table. Nothing here blocks: a step that has to wait
 * returns at once and is tried again on the next call. The player's round and onClick meet through
 * redSelecting, redChoosing and matchCount: the round raises a flag, and the click that answers it
 * moves the cards and clears it. setupGame has to run before the game can move at all.
 */
#include "huapai/CGameTable.h"

#include "common/GlobalNode.h"
#include "common/NamedEventDispatcher.h"
#include "huapai/FlowerCardActions.h"

#include <algorithm>

void CFlowerTask::sleep(int ms)
{
    // A task has one wake-up time, so a second sleep replaces the first. Nothing pauses here; the
    // caller has to keep returning until awake is true.
    m_wakeTime = elapsedMilliseconds() + ms;
}

bool CFlowerTask::awake() const
{
    return elapsedMilliseconds() >= m_wakeTime;
}

void postFlowerEvent(const char* name, int a, int b, void* p)
{
    CEventDispatcher::getInstance()->postEvent(name, a, b, p);
}

// --- rounds

int CRound::Update(float)
{
    return TASK_FINISHED;
}

// A table without an action counts as unfinished, so a round must set one before it enters a step
// that waits here, or it would stay in that step.
bool CRound::stepAction(float dt)
{
    return m_table->action != nullptr && m_table->action->Update(dt) == TASK_FINISHED;
}

void CRound::dropAction()
{
    delete m_table->action;
    m_table->action = nullptr;
}

// Going back to step 0 lets the same round object play its side's next turn.
int CRedRaound::finish()
{
    m_state = 0;
    return TASK_FINISHED;
}

// With 0 or 1 matches, step first + 1 waits out the pause. From 2 on, step first + 2 waits for
// onClick to clear redChoosing. For the drawn card (first is 8), one match leads to step 9 and
// three matches lead to step 10.
void CRedRaound::beginSettling(int first, int pauseMs)
{
    if (m_table->matchCount < 2) {
        sleep(pauseMs);
        m_state = first + 1;
    } else {
        m_table->redChoosing = 1;
        m_state = first + 2;
    }
}

// Steps count from first, so the same code serves steps 3 to 7 for the played card and 9 to 13 for
// the drawn one. False means call again; stops is written only when the result is true.
bool CRedRaound::settle(int first, float dt, int checkPauseMs, bool& stops)
{
    switch (m_state - first) {
    case 1:
        if (!awake())
            return false;
        // beginSettling comes here only with fewer than two matches, so redTakeMatch has a single
        // candidate.
        if (m_table->matchCount == 0)
            m_table->dropToTable();
        else
            m_table->redTakeMatch();
        m_state = first + 2;
        [[fallthrough]];
    case 2: {
        // When the card settled by itself the flag is already 0 and this passes at once; after a
        // choice it holds until the click has moved both cards.
        if (m_table->redChoosing != 0)
            return false;
        CCardArea* table = m_table->area(AREA_TABLE);
        table->mark(101, 0);
        table->mark(201, 0);
        sleep(checkPauseMs);
        m_state = first + 4;
        return false;
    }
    case 4:
        if (!awake())
            return false;
        m_table->action = new CRedHuPaiAction(m_table);
        m_state = first + 5;
        [[fallthrough]];
    default:
        if (!stepAction(dt))
            return false;
        // The answer has to be read before dropAction deletes the action. The cast is unchecked,
        // so this step may only be reached with a CRedHuPaiAction running.
        stops = static_cast<CRedHuPaiAction*>(m_table->action)->playerStops();
        dropAction();
        return true;
    }
}

int CRedRaound::Update(float dt)
{
    CCardArea* hand = m_table->area(AREA_RED_HAND);
    switch (m_state) {
    case 0: {
        // Event "104" carries the phase of the game: 1 to 3 in this round, 4 to 6 in the
        // computer's round and 7 at the settlement.
        postFlowerEvent("104", 1);
        const CardList without = cardsWithoutMatch(hand->cards(), m_table->area(AREA_TABLE)->cards());
        hand->mark(101, 0);
        // A hand with no match at all may play any card; otherwise only a matching one.
        if (static_cast<int>(without.size()) < hand->count())
            for (CGameCard* c : without)
                hand->mark(100, static_cast<int>(c->id));
        // Cleared before the click is let in, because onClick stores the real count in the same
        // call that clears redSelecting.
        m_table->matchCount = 0;
        m_table->redSelecting = 1;
        m_state = 1;
        return 0;
    }
    case 1:
        if (m_table->redSelecting != 0)
            return 0;
        sleep(200);
        m_state = 2;
        return 0;
    case kPlayedSettles:
        if (!awake())
            return 0;
        hand->mark(101, 0);
        postFlowerEvent("104", 2);
        beginSettling(kPlayedSettles, 1000);
        return 0;
    case kDrawnSettles: {
        if (!awake())
            return 0;
        postFlowerEvent("104", 3);
        m_table->matchCount = 0;
        CCardArea* deck = m_table->area(AREA_DECK);
        // With an empty deck matchCount stays 0; dropToTable later finds the match slot empty and
        // does nothing, so the turn still gets its second combination check.
        if (CGameCard* drawn = deck->frontCard()) {
            deck->removeCard(drawn);
            m_table->area(AREA_MATCH)->addCard(drawn);
            m_table->matchCount = m_table->markMatches(drawn);
        }
        beginSettling(kDrawnSettles, 1500);
        return 0;
    }
    default:
        break;
    }
    // Steps below 8 belong to the played card. Its check leads on to the draw unless the player
    // stops; the drawn card's check ends the turn either way.
    const bool played = m_state < kDrawnSettles;
    bool stops = false;
    if (!settle(played ? kPlayedSettles : kDrawnSettles, dt, played ? 200 : 500, stops))
        return 0;
    if (stops)
        m_table->result = CGameTable::RESULT_RED;
    if (stops || !played)
        return finish();
    sleep(1000);
    m_state = kDrawnSettles;
    return 0;
}

namespace {

// Levels 1 and 2 have classes of their own and any other value gets the Simple one; the three
// functions below choose the same way. The caller stores the result in the table's action, which
// dropAction deletes.
ITask* newDaPai(CGameTable* t, int level)
{
    if (level == 1)
        return new CBlueNormalDaPaiAction(t);
    if (level == 2)
        return new CBlueHardDaPaiAction(t);
    return new CBlueSimpleDaPaiAction(t);
}
ITask* newChiPai(CGameTable* t, int level)
{
    if (level == 1)
        return new CBlueNormalChiPaiAction(t);
    if (level == 2)
        return new CBlueHardChiPaiAction(t);
    return new CBlueSimpleChiPaiAction(t);
}
ITask* newMoPai(CGameTable* t, int level)
{
    if (level == 1)
        return new CBlueNormalMoPaiAction(t);
    if (level == 2)
        return new CBlueHardMoPaiAction(t);
    return new CBlueSimpleMoPaiAction(t);
}
// Each class made here has to derive from CBlueHuPaiAction, since captureAndCheck casts to that
// type without a check.
ITask* newHuPai(CGameTable* t, int level)
{
    if (level == 1)
        return new CBlueNormalHuPaiAction(t);
    if (level == 2)
        return new CBlueHardHuPaiAction(t);
    return new CBlueSimpleHuPaiAction(t);
}

} // namespace

int CBlueRound::finish()
{
    m_state = 0;
    return TASK_FINISHED;
}

// Expects the capture action to be set already. It covers steps 3 to 5 for the played card and 9
// to 11 for the drawn one, and writes stops only when it returns true.
bool CBlueRound::captureAndCheck(int first, float dt, bool& stops)
{
    switch (m_state - first) {
    case 0:
        if (!stepAction(dt))
            return false;
        dropAction();
        sleep(200);
        m_state = first + 1;
        return false;
    case 1:
        if (!awake())
            return false;
        m_table->action = newHuPai(m_table, m_level);
        m_state = first + 2;
        [[fallthrough]];
    default:
        if (!stepAction(dt))
            return false;
        stops = static_cast<CBlueHuPaiAction*>(m_table->action)->wantsToStop();
        dropAction();
        return true;
    }
}

// Steps 0 to 2 play a card and 6 to 8 draw one. The steps between and after them have no case here
// and reach captureAndCheck below the switch.
int CBlueRound::Update(float dt)
{
    switch (m_state) {
    case 0:
        postFlowerEvent("104", 4);
        sleep(200);
        m_state = 1;
        return 0;
    case 1:
        if (!awake())
            return 0;
        m_table->action = newDaPai(m_table, m_level);
        m_state = 2;
        [[fallthrough]];
    case 2:
        if (!stepAction(dt))
            return 0;
        dropAction();
        postFlowerEvent("104", 5);
        m_table->action = newChiPai(m_table, m_level);
        m_state = kPlayedCaptures;
        return 0;
    case 6:
        if (!awake())
            return 0;
        postFlowerEvent("104", 6);
        m_table->action = newMoPai(m_table, m_level);
        m_state = 7;
        [[fallthrough]];
    case 7:
        if (!stepAction(dt))
            return 0;
        dropAction();
        sleep(m_drawPause);
        m_state = 8;
        return 0;
    case 8:
        if (!awake())
            return 0;
        m_table->action = newChiPai(m_table, m_level);
        m_state = kDrawnCaptures;
        // Leaves the switch instead of returning, so the drawn card's capture takes its first step
        // in this same call; the played card's capture starts on the next one.
        break;
    default:
        break;
    }
    const bool played = m_state < kDrawnCaptures;
    bool stops = false;
    if (!captureAndCheck(played ? kPlayedCaptures : kDrawnCaptures, dt, stops))
        return 0;
    // The result is set before the turn reports its end, because the table reads it as soon as the
    // round has finished.
    if (stops)
        m_table->result = CGameTable::RESULT_BLUE;
    if (stops || !played)
        return finish();
    sleep(200);
    m_state = 6;
    return 0;
}

// --- table

CGameTable::CGameTable(int w, int h) : width(w), height(h)
{
    for (int i = 0; i < kFlowerCardCount; ++i)
        deckOrder[i] = i;
}

CGameTable::~CGameTable()
{
    release();
}

// Each pointer is nulled after its delete, and deleting null does nothing, so this can run on a
// new table from setupGame and again from the destructor.
void CGameTable::release()
{
    delete action;
    action = nullptr;
    delete firstRound;
    delete secondRound;
    firstRound = secondRound = nullptr;
    for (CGameCard*& c : m_cards) {
        delete c;
        c = nullptr;
    }
    for (CCardArea*& a : m_areas) {
        delete a;
        a = nullptr;
    }
    redCombos.clear();
    blueCombos.clear();
}

// 48 entries that are all in range and never repeat can only be a permutation. A list with 5 in it
// twice fails at the second 5, before anything has been copied.
bool CGameTable::setDeckOrder(const int order[kFlowerCardCount])
{
    bool seen[kFlowerCardCount] = {};
    for (int i = 0; i < kFlowerCardCount; ++i) {
        const int id = order[i];
        // The range test has to come before seen[id], which a bad id would read out of bounds.
        if (id < 0 || id >= kFlowerCardCount || seen[id])
            return false;
        seen[id] = true;
    }
    std::copy(order, order + kFlowerCardCount, deckOrder);
    return true;
}

// Pointers taken earlier from card or area dangle after this call, as the cards and areas are
// deleted and made anew. A level of 5 becomes 2, and -1 becomes 0.
void CGameTable::setupGame(int starts, int gameLevel)
{
    release();
    m_level = std::clamp(gameLevel, 0, 2);
    for (int id = 0; id < kFlowerCardCount; ++id) {
        const TCardDef& def = getCardDef(id);
        m_cards[id] = new CGameCard(id, def.suit, def.kind);
    }
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    m_areas[AREA_DECK] = new CFaPaiArae(this, w, h);
    m_areas[AREA_TABLE] = new CMinPaiArea(this, w, h);
    m_areas[AREA_MATCH] = new CPiPeiArea(this, w, h);
    m_areas[AREA_BLUE_HAND] = new CBlueShouPai(this, w, h);
    m_areas[AREA_BLUE_TAKEN] = new CBlueCollectPai(this, w, h);
    m_areas[AREA_RED_HAND] = new CRedShouPai(this, w, h);
    m_areas[AREA_RED_TAKEN] = new CRedCollectPai(this, w, h);
    blueStarts = starts;
    CRound* blue = nullptr;
    if (m_level == 1)
        blue = new CBlueNormalRound(this);
    else if (m_level == 2)
        blue = new CBlueHardRound(this);
    else
        blue = new CBlueSimpleRound(this);
    CRound* red = new CRedRaound(this);
    firstRound = starts != 0 ? blue : red;
    secondRound = starts != 0 ? red : blue;
    m_state = 0;
    result = RESULT_NONE;
}

CMinPaiArea* CGameTable::tableArea() const
{
    return static_cast<CMinPaiArea*>(m_areas[AREA_TABLE]);
}

// Unlike stepAction in the rounds, this deletes the action as soon as it finishes, so nothing can
// be read from it afterwards.
bool CGameTable::runAction(float dt)
{
    if (action == nullptr || action->Update(dt) != TASK_FINISHED)
        return false;
    delete action;
    action = nullptr;
    return true;
}

// Steps 0 to 3 wait, deal and wait again, 4 and 5 alternate the rounds, and 6 to 8 run the
// settlement. The fallthroughs give a new action its first step in the call that creates it.
int CGameTable::Update(float dt)
{
    if (firstRound == nullptr)
        return 0; // not set up
    switch (m_state) {
    case 0:
        sleep(1000);
        m_state = 1;
        return 0;
    case 1:
        if (!awake())
            return 0;
        postFlowerEvent("101", 0);
        postFlowerEvent("102", 0);
        postFlowerEvent("103", 0);
        action = new CFaPaiAction(this);
        m_state = 2;
        [[fallthrough]];
    case 2:
        if (!runAction(dt))
            return 0;
        sleep(1000);
        m_state = 3;
        return 0;
    case 3:
        if (!awake())
            return 0;
        // A result left over from an earlier deal would otherwise send step 4 to the settlement
        // after a single turn.
        result = RESULT_NONE;
        m_state = 4;
        [[fallthrough]];
    case 4:
        if (firstRound->Update(dt) != TASK_FINISHED)
            return 0;
        if (result != RESULT_NONE) {
            m_state = 6;
            return 0;
        }
        m_state = 5;
        return 0;
    case 5:
        if (secondRound->Update(dt) != TASK_FINISHED)
            return 0;
        // The empty hand is looked at only after the second round, so both sides get equally many
        // turns: a player who goes first and plays the last card in step 4 is still followed by
        // the computer's turn.
        m_state = (result != RESULT_NONE || m_areas[AREA_RED_HAND]->count() == 0) ? 6 : 4;
        return 0;
    case 6:
        postFlowerEvent("104", 7);
        action = new CGameSettlement(this);
        m_state = 7;
        [[fallthrough]];
    case 7:
        if (!runAction(dt))
            return 0;
        sleep(100);
        m_state = 8;
        return 0;
    case 8:
        if (!awake())
            return 0;
        m_state = 9;
        return 1;
    default:
        // A caller that steps on after the settlement would start a new deal with the same areas.
        m_state = 0;
        return TASK_FINISHED;
    }
}

// The null test matters before setupGame, when no area exists yet.
void CGameTable::updateAreas(float dt)
{
    for (CCardArea* a : m_areas)
        if (a != nullptr)
            a->update(dt);
}

void CGameTable::onClick(float x, float y)
{
    if (firstRound == nullptr)
        return;
    m_areas[AREA_RED_TAKEN]->hitTest(x, y);
    m_areas[AREA_BLUE_TAKEN]->hitTest(x, y);
    m_areas[AREA_DECK]->hitTest(x, y);
    CCardArea* hand = m_areas[AREA_RED_HAND];
    CCardArea* table = m_areas[AREA_TABLE];
    CCardArea* match = m_areas[AREA_MATCH];
    if (redSelecting == 1) {
        table->mark(101, 0);
        CGameCard* before = hand->getSelected();
        hand->hitTest(x, y);
        CGameCard* now = hand->getSelected();
        if (now != nullptr) {
            // The same selection before and after the hit test plays the card; a new selection
            // only marks the table cards of its suit.
            if (now == before) {
                // removeCard has to come first, because addCard refuses a card that still belongs
                // to an area.
                hand->removeCard(now);
                match->addCard(now);
                redSelecting = 0;
                matchCount = markMatches(now);
            } else {
                for (CGameCard* c : cardsOfSameSuit(now, table->cards()))
                    table->mark(100, static_cast<int>(c->id));
            }
        }
    }
    // redChoosing is raised only by a later step of the player's round, so the click that plays a
    // card does not also pick its match. A click that selects nothing leaves the flag at 1, and
    // the next click tries again.
    if (redChoosing == 1) {
        table->hitTest(x, y);
        if (CGameCard* picked = table->getSelected()) {
            CGameCard* played = match->frontCard();
            table->removeCard(picked);
            CCardArea* taken = m_areas[AREA_RED_TAKEN];
            if (played != nullptr)
                match->removeCard(played);
            taken->addCard(picked);
            if (played != nullptr)
                taken->addCard(played);
            redChoosing = 0;
        }
    }
}

// Marks the table cards that cannot be captured and returns how many can. With 8 cards on the
// table and 6 of other suits the result is 2, which makes beginSettling wait for a choice.
int CGameTable::markMatches(CGameCard* c)
{
    CCardArea* table = m_areas[AREA_TABLE];
    table->mark(201, 0);
    const CardList others = cardsOfOtherSuits(c, table->cards());
    for (CGameCard* o : others)
        table->mark(200, static_cast<int>(o->id));
    return table->count() - static_cast<int>(others.size());
}

void CGameTable::redTakeMatch()
{
    CCardArea* match = m_areas[AREA_MATCH];
    CCardArea* table = m_areas[AREA_TABLE];
    CGameCard* played = match->frontCard();
    if (played == nullptr)
        return;
    // This list is separate from the area's own, so same.front() still names the card after it has
    // left the table.
    const CardList same = cardsOfSameSuit(played, table->cards());
    if (same.empty())
        return;
    match->removeCard(played);
    table->removeCard(same.front());
    m_areas[AREA_RED_TAKEN]->addCard(same.front());
    m_areas[AREA_RED_TAKEN]->addCard(played);
}

// An empty match slot is allowed and changes nothing.
void CGameTable::dropToTable()
{
    CCardArea* match = m_areas[AREA_MATCH];
    CGameCard* played = match->frontCard();
    if (played == nullptr)
        return;
    match->removeCard(played);
    m_areas[AREA_TABLE]->addCard(played);
}
