/*
 * Plays a match that the server decides: PlayCard only queues a request, and the played cards and
 * the score follow the messages that come back. A turn goes from choosing to the throw being
 * taken, to the round result that reveals the opponent's card, and then through two waits in
 * Update that put both cards away and open the next turn. Handlers check the message or the state
 * before they change anything, so a rejected message leaves the table as it was. Init registers
 * listeners holding this table's address, and Release has to take them off while the connection
 * still exists.
 */
#include "leafcard/CVSTable.h"

#include "common/DebugLog.h"
#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/PresenceConnection.h"

#include <rapidjson/document.h>

namespace {

// One value for all online tables, read at Init, at a deal and at a round result; a change takes
// effect at the next of these.
float s_onlineTurnTime = 0.f;

bool readInt(const rapidjson::Value& message, const char* key, int& out)
{
    // FindMember needs an object, which OnServerMessage has checked. IsInt refuses a number
    // written as 3.0, and on failure out keeps its value.
    const auto member = message.FindMember(key);
    if (member == message.MemberEnd() || !member->value.IsInt())
        return false;
    out = member->value.GetInt();
    return true;
}

bool isCardNumber(int number)
{
    return number >= 0 && number < kLeafCardCount;
}

// The first count numbers of an array of card numbers, each a card not yet taken; false when the array is
// missing, too short, or holds anything else.
bool readHand(const rapidjson::Value& message, const char* key, int count, bool taken[kLeafCardCount],
              int out[kLeafCardCount])
{
    const auto member = message.FindMember(key);
    if (member == message.MemberEnd() || !member->value.IsArray())
        return false;
    const rapidjson::Value& list = member->value;
    // The sign is tested before the cast, which would turn a negative count into a huge one. A
    // longer list is accepted and its tail ignored.
    if (count < 0 || count > kLeafCardCount || list.Size() < static_cast<rapidjson::SizeType>(count))
        return false;
    for (int k = 0; k < count; ++k) {
        const rapidjson::Value& entry = list[static_cast<rapidjson::SizeType>(k)];
        // The range test comes before the number is used as an index. Both hands of a deal share
        // taken, so a card named in each of them is refused too.
        if (!entry.IsInt() || !isCardNumber(entry.GetInt()) || taken[entry.GetInt()])
            return false;
        taken[entry.GetInt()] = true;
        out[k] = entry.GetInt();
    }
    return true;
}

} // namespace

float onlineTurnTime()
{
    return s_onlineTurnTime;
}

void setOnlineTurnTime(float seconds)
{
    s_onlineTurnTime = seconds;
}

// Without a connection of its own the table falls back on the presence connection; that may be
// null as well, which is why later uses test the pointer.
CVSTable::CVSTable(CHttpConnect* connection) : m_connection(connection != nullptr ? connection : presenceConnection())
{
}

CVSTable::~CVSTable()
{
    // The listeners must be gone before the object is, or the connection would call into a
    // destroyed table.
    Release();
}

void CVSTable::Init()
{
    m_timer = 0.f;
    CTable::Init();
    // CTable::Init resets the player's wins and the played cards but not these three, so a table
    // used again clears them here.
    m_opponentWins = 0;
    m_roundNumber = 0;
    m_state = TABLE_IDLE;
    // The flag keeps a second Init from registering the same listeners again.
    if (m_connection != nullptr && !m_listening) {
        m_connection->addConnectListener(galehold::newDelegate(this, &CVSTable::onConnected));
        m_connection->addMessageListener(galehold::newDelegate(this, &CVSTable::OnServerMessage));
        m_connection->addDisconnectListener(galehold::newDelegate(this, &CVSTable::onDisconnected));
        m_listening = true;
    }
    m_timeLeft = onlineTurnTime();
}

void CVSTable::Release()
{
    // A repeated call returns here, so the destructor may follow an explicit Release.
    if (m_connection == nullptr || !m_listening)
        return;
    m_listening = false;
    m_connection->removeConnectListener(galehold::CMethodDelegate0<CVSTable>(this, &CVSTable::onConnected));
    m_connection->removeMessageListener(
        galehold::CMethodDelegate2<CVSTable, int, const rapidjson::Value&>(this, &CVSTable::OnServerMessage));
    m_connection->removeDisconnectListener(galehold::CMethodDelegate0<CVSTable>(this, &CVSTable::onDisconnected));
}

void CVSTable::Start(CGeneral*, CGeneral*)
{
    // The button stays off and the state idle until the server's deal arrives.
    m_onPlayEnabled(0);
}

CLeafCard* CVSTable::cardToThrow()
{
    if (CLeafCard* raised = firstIn(PLACE_SELECTED))
        return raised;
    CLeafCard* highest = nullptr;
    // The cards stand in number order, so the last match is the highest: a hand of 3, 7 and 12
    // throws 12.
    for (CLeafCard* c : m_cards)
        if (c && c->place == PLACE_PLAYER_HAND)
            highest = c;
    return highest;
}

void CVSTable::PlayCard()
{
    if (m_state != TABLE_CHOOSING)
        return;
    // With no card left to throw there is nothing the server could take.
    const CLeafCard* thrown = cardToThrow();
    if (thrown == nullptr)
        return;
    if (m_connection != nullptr) {
        // Beside the id the text takes 13 bytes at most: ten fixed characters, two digits and the
        // terminator.
        char parameters[CHttpConnect::kPlayerIdSize + 32];
        formatText(parameters, sizeof parameters, "pid=%s&card=%d", m_connection->playerId(), thrown->number);
        m_connection->queueRequest("cardgamethrow", parameters);
    }
    // The card does not move and the state stays at choosing; onThrowTaken does both once the
    // server has accepted.
    UpdateHighlights();
    m_onPlayEnabled(0);
}

void CVSTable::OnClick(float x, float y)
{
    if (m_state != TABLE_CHOOSING)
        return;
    const TLeafHandHit hit = leafHandHitTest(x, y, m_wide);
    if (hit.strip >= 0)
        SelectHandCard(hit.strip, x, y);
}

void CVSTable::OnServerMessage(int code, const rapidjson::Value& message)
{
    if (!message.IsObject()) {
        debugLog("leaf cards: message %d is not an object, ignored", code);
        return;
    }
    switch (code) {
    case kMessageDeal:
        onDeal(message);
        break;
    case kMessageThrowTaken:
        onThrowTaken();
        break;
    case kMessageRoundResult:
        onRoundResult(message);
        break;
    case kMessageMatchOver:
        onMatchOver(message);
        break;
    default:
        break;
    }
}

void CVSTable::onDeal(const rapidjson::Value& message)
{
    // Everything is read into locals first, so that a deal that fails halfway has not touched a
    // card. The counts come before the lists because they say how many entries readHand takes.
    int selfCount = 0;
    int enemyCount = 0;
    bool taken[kLeafCardCount] = {};
    int selfCards[kLeafCardCount] = {};
    int enemyCards[kLeafCardCount] = {};
    if (!readInt(message, "selfcount", selfCount) || !readInt(message, "enemycount", enemyCount) || selfCount < 0 ||
        enemyCount < 0 || selfCount + enemyCount > kLeafCardCount ||
        !readHand(message, "selfcard", selfCount, taken, selfCards) ||
        !readHand(message, "enemycard", enemyCount, taken, enemyCards)) {
        debugLog("leaf cards: malformed deal, ignored");
        return;
    }
    // Cards the deal does not name go back to the deck: a deal that arrives mid-round must not leave a card in the
    // battle or raised.
    for (CLeafCard* c : m_cards) {
        c->highlight = 2;
        c->dimmed = false;
        c->place = PLACE_DECK;
    }
    for (int k = 0; k < selfCount; ++k)
        m_cards[selfCards[k]]->place = PLACE_PLAYER_HAND;
    for (int k = 0; k < enemyCount; ++k)
        m_cards[enemyCards[k]]->place = PLACE_OPPONENT_HAND;
    // A new match: the rounds counted by an earlier one (the computer's included) must not refuse its clicks.
    leafRoundsPlayed = 0;
    m_roundNumber = 0;
    m_playerWins = m_opponentWins = 0;
    m_playerPlayed = m_opponentPlayed = nullptr;
    LayoutCards();
    m_onPlayEnabled(0);
    // Set from whatever state the table was in, so a new deal also ends a result or game-over
    // wait.
    m_state = TABLE_CHOOSING;
    beginChoosing();
    m_autoPlayed = false;
    m_timeLeft = onlineTurnTime();
}

void CVSTable::onThrowTaken()
{
    // Taken twice, it would send a second hand card into the battle.
    if (m_state != TABLE_CHOOSING) {
        debugLog("leaf cards: throw taken outside a turn, ignored");
        return;
    }
    CLeafCard* thrown = cardToThrow();
    if (thrown == nullptr) {
        debugLog("leaf cards: throw taken with no card to throw, ignored");
        return;
    }
    thrown->place = PLACE_BATTLE;
    thrown->slot = 1;
    m_showdown = 1;
    showPlayed(TABLE_SHOWDOWN);
}

void CVSTable::onRoundResult(const rapidjson::Value& message)
{
    // The checks run from left to right, so both numbers are known to be cards before they index
    // m_cards. With own 9 and opponent 4 the result must be 9 or 4, and the showdown state keeps a
    // repeated result from being counted twice.
    int own = -1;
    int opponent = -1;
    int winner = -1;
    int round = 0;
    // The own card must be the one the server took, the opponent's one of his hand, and the winner one of them.
    const bool fits = readInt(message, "selfcard", own) && readInt(message, "enemycard", opponent) &&
                      readInt(message, "result", winner) && readInt(message, "round", round) &&
                      m_state == TABLE_SHOWDOWN && isCardNumber(own) && isCardNumber(opponent) && own != opponent &&
                      (winner == own || winner == opponent) && round >= 1 && round <= m_rounds &&
                      m_cards[own]->place == PLACE_BATTLE && m_cards[opponent]->place == PLACE_OPPONENT_HAND;
    if (!fits) {
        debugLog("leaf cards: malformed round result, ignored");
        return;
    }
    // The round number is the server's and starts at 1. Copied to leafRoundsPlayed, it makes
    // SelectHandCard refuse clicks once the last round is reached.
    m_roundNumber = round;
    leafRoundsPlayed = round;
    m_ownCard = own;
    m_opponentCard = opponent;
    m_result = winner;
    if (own == winner)
        ++m_playerWins;
    else
        ++m_opponentWins;
    m_onScore(m_playerWins, m_opponentWins);
    m_playerPlayed = m_cards[own];
    m_opponentPlayed = m_cards[opponent];
    // The opponent's card leaves his hand only now, as its number arrives with this message.
    m_opponentPlayed->place = PLACE_BATTLE;
    m_opponentPlayed->slot = 0;
    m_timer = 0.f;
    showPlayed(TABLE_RESULT);
    // The countdown also runs during the result and the pause, so of a 20 s turn about 18 s are
    // left when choosing opens.
    m_timeLeft = onlineTurnTime();
}

void CVSTable::onMatchOver(const rapidjson::Value& message)
{
    int self = 0;
    int enemy = 0;
    int winner = 0;
    if (!readInt(message, "selfid", self) || !readInt(message, "enemyid", enemy) ||
        !readInt(message, "winid", winner)) {
        debugLog("leaf cards: malformed match end, ignored");
        return;
    }
    // Accepted in any state, so a match can end before all its rounds are played.
    m_state = TABLE_GAME_OVER;
    m_timer = 0.f;
    m_onPlayEnabled(0);
    m_onTalk(self == winner ? 4 : 5);
}

void CVSTable::placePlayedCards()
{
    if (m_playerPlayed == nullptr || m_opponentPlayed == nullptr)
        return;
    // The server's result decides here, not leafBeats. The win was counted in onRoundResult, so
    // this moves cards only and leaves the score alone.
    const bool ownWon = m_playerPlayed->number == m_result;
    m_playerPlayed->place = ownWon ? PLACE_PLAYER_WON : PLACE_OPPONENT_HAND;
    m_opponentPlayed->place = ownWon ? PLACE_PLAYER_HAND : PLACE_OPPONENT_WON;
    LayoutCards();
}

void CVSTable::Update(float seconds)
{
    m_timeLeft -= seconds;
    if (m_timeLeft < 0.f) {
        m_timeLeft = 0.f;
        // The time is held at zero and drops below it again on later calls, so this flag is what
        // limits the table to one automatic throw. It is set even when PlayCard refuses because no
        // choice is open; the end of the pause clears it for the next turn.
        if (!m_autoPlayed) {
            m_autoPlayed = true;
            PlayCard();
        }
    }
    // The cast drops the fraction: 4.9 s shows as 4, and the last second as 0.
    m_onCountdown(static_cast<int>(m_timeLeft));
    switch (m_state) {
    case TABLE_RESULT:
        m_timer += seconds;
        if (m_timer > kResultSeconds) {
            m_state = TABLE_ROUND_END;
            placePlayedCards();
            m_showdown = 0;
            m_timer = 0.f;
        }
        break;
    case TABLE_ROUND_END:
        m_timer += seconds;
        if (m_timer > kResultSeconds) {
            m_onPlayEnabled(0);
            // After the last round the table idles until the server's match end moves it to game
            // over.
            m_state = m_roundNumber < m_rounds ? TABLE_CHOOSING : TABLE_IDLE;
            if (m_state == TABLE_CHOOSING)
                beginChoosing();
            m_autoPlayed = false;
            m_timer = 0.f;
        }
        break;
    case TABLE_GAME_OVER:
        stepGameOver(m_timer, seconds, kResultSeconds);
        break;
    default:
        break;
    }
    CTable::Update(seconds);
}
