/*
 * Runs the match against the computer as a sequence of timed states: two speeches, the deal, then
 * rounds of choosing, showdown, settlement and pause, and a last wait before the result. Init has
 * to come first, since it builds the cards and picks the weights; StartWithSums then sets the hand
 * sizes and starts the clock. Update makes the timed changes of state, while PlayCard makes the
 * one that waits for the player, from choosing to showdown.
 */
#include "leafcard/CAITable.h"

#include "common/GameRandom.h"
#include "common/GuideMode.h"
#include "general/CGeneral.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"

namespace {

int abilitySum(const CGeneral* g) { return g ? g->getAbility(27) + g->getAbility(26) : 0; }

} // namespace

int leafAiLevel()
{
    if (guideRunning)
        return 0;
    return CCampManager::getInstance()->getSetting(kAiMoulveRate);
}

// From three wins to five the code is the wins less two, so 4 wins answer 2; other counts answer
// 0.
int leafMatchResultCode(unsigned playerWins)
{
    switch (playerWins) {
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    default: return 0;
    }
}

void CAITable::Init()
{
    m_timer = 0.f;
    CTable::Init();
    m_weights = leafChoosingWeights(m_level);
}

void CAITable::Start(CGeneral* first, CGeneral* second) { StartWithSums(abilitySum(first), abilitySum(second)); }

void CAITable::StartWithSums(int playerAbilitySum, int opponentAbilitySum)
{
    m_playerAbilitySum = playerAbilitySum;
    m_playerCardCount = leafPlayerCardCount(playerAbilitySum, opponentAbilitySum);
    m_opponentCardCount = kLeafCardCount - m_playerCardCount;
    m_onPlayEnabled(0);
    // The timer is not restarted here: the opening speech counts from the zero that Init set.
    m_state = TABLE_OPENING;
    m_onTalk(0);
}

void CAITable::Deal()
{
    // SelectHandCard refuses clicks once this count reaches m_rounds, so the count of an earlier
    // match has to go.
    leafRoundsPlayed = 0;
    int places[kLeafCardCount];
    leafDeal(m_playerCardCount, places);
    for (int k = 0; k < kLeafCardCount; ++k)
        m_cards[k]->place = places[k];
}

void CAITable::OnClick(float x, float y)
{
    if (leafInputLocked)
        return;
    const TLeafHandHit hit = leafHandHitTest(x, y, m_wide);
    if (hit.strip >= 0)
        SelectHandCard(hit.strip, x, y);
}

void CAITable::PlayCard()
{
    if (m_state != TABLE_CHOOSING)
        return;
    // The lock stays on until SettleRound calls LayoutCards; with no card raised it is lifted
    // again at once.
    leafInputLocked = true;
    CLeafCard* played = firstIn(PLACE_SELECTED);
    if (!played) {
        leafInputLocked = false;
        return;
    }
    played->place = PLACE_BATTLE;
    // In the battle slot 1 is the player's position and slot 0 the computer's.
    played->slot = 1;

    TLeafChoiceView view;
    for (int k = 0; k < kLeafCardCount; ++k)
        view.place[k] = m_cards[k]->place;
    view.played = played->number;
    // Read before the new answer overwrites m_opponentPlayed, which still points at the last
    // round's card.
    view.previous = m_opponentPlayed ? m_opponentPlayed->number : -1;
    m_lastRule = leafPickRule(m_weights, randomUnit());
    const int answer = leafChooseByRule(m_lastRule, view);
    m_playerPlayed = played;
    // The computer's hand starts with five cards at least and loses one a round at most: it always answers.
    if (answer >= 0) {
        m_opponentPlayed = m_cards[answer];
        m_opponentPlayed->place = PLACE_BATTLE;
        m_opponentPlayed->slot = 0;
    }
    ++leafRoundsPlayed;
    m_showdown = 1;
    showPlayed(TABLE_SHOWDOWN);
}

void CAITable::Update(float seconds)
{
    switch (m_state) {
    case TABLE_OPENING:
        m_timer += seconds;
        // With steps of 0.5 s the timer stays at 2.5 and moves on at 3.0; the excess is dropped.
        if (m_timer > kSpeechSeconds) {
            m_state = TABLE_REPLY;
            m_onTalk(1);
            m_timer = 0.f;
            m_onTalk(2);
            m_showdown = 0;
        }
        break;
    case TABLE_REPLY:
        m_timer += seconds;
        if (m_timer > kSpeechSeconds) {
            m_state = TABLE_DEALING;
            m_onTalk(3);
            // LayoutCards sets dimmed but does not clear it, so the marks of an earlier match are
            // wiped here.
            for (CLeafCard* c : m_cards) {
                c->highlight = 2;
                c->dimmed = false;
            }
            // Deal sets places alone; LayoutCards needs them to number the slots and start the
            // flights.
            Deal();
            LayoutCards();
            ++m_roundNumber;
            m_state = TABLE_CHOOSING;
            beginChoosing();
            m_onPlayEnabled(0);
            m_timer = 0.f;
            m_showdown = 0;
        }
        break;
    case TABLE_SHOWDOWN:
        m_timer += seconds;
        if (m_timer > kShowdownSeconds) {
            m_state = TABLE_ROUND_END;
            SettleRound();
            ++m_roundNumber;
            // PlayCard has already counted this round, so after the last showdown the pause is
            // skipped.
            if (leafRoundsPlayed == m_rounds) {
                m_state = TABLE_GAME_OVER;
                m_onPlayEnabled(0);
                m_onTalk(m_playerWins >= 3 ? 4 : 5);
            } else {
                m_onPlayEnabled(1);
            }
            m_timer = 0.f;
            m_showdown = 0;
        }
        break;
    case TABLE_ROUND_END:
        m_timer += seconds;
        if (m_timer > kPauseSeconds) {
            m_state = TABLE_CHOOSING;
            beginChoosing();
            m_timer = 0.f;
            m_onPlayEnabled(0);
        }
        break;
    case TABLE_GAME_OVER: stepGameOver(m_timer, seconds, kGameOverSeconds); break;
    default: break;
    }
    // Comes last, so that cards given a new target above start to move in the same call.
    CTable::Update(seconds);
}
