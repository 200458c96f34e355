/*
 * Plays the online table against a server acted by the test, which pushes JSON messages and reads
 * the requests the table queues. Message 3008 deals and opens choosing, PlayCard queues a throw,
 * 3010 accepts it and starts the showdown, 3009 brings the round's result, and 3011 ends the
 * match. Between messages, Update times the settlement and the player's turn. The turn time, the
 * round count and the input lock are globals that the fixture sets and clears around each test.
 */
#include "common/PresenceConnection.h"
#include "common/TaskManager.h"
#include "leafcard/CVSTable.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The screen's side of an online table: every callback recorded.
struct VsCalls {
    std::vector<unsigned> gameOver;
    std::vector<std::pair<int, int>> scores;
    std::vector<int> talks;
    std::vector<int> countdowns;

    // Play-enabled and card-clicked get empty handlers, because these tests judge selection by the
    // places of the cards instead.
    void attach(CTable& t)
    {
        t.m_onGameOver = [this](unsigned w) { gameOver.push_back(w); };
        t.m_onPlayEnabled = [](unsigned) {};
        t.m_onScore = [this](int p, int o) { scores.emplace_back(p, o); };
        t.m_onCardClicked = [] {};
        t.m_onTalk = [this](int k) { talks.push_back(k); };
        t.m_onCountdown = [this](int s) { countdowns.push_back(s); };
    }
};

constexpr float kStripMiddleY = 900.f;
constexpr float kFirstStripX = 1535.f;
// A sound deal: every card from 0 to 14 appears once, and each count equals the length of its
// list.
constexpr const char* kDeal = R"({"selfcount":7,"enemycount":8,"selfcard":[0,1,2,3,4,5,6],)"
                              R"("enemycard":[7,8,9,10,11,12,13,14]})";

// The winner is given as a card number, not as a side: with 6 against 14, a result of 6 means that
// the player won.
std::string roundResult(int own, int opponent, int winner, int round)
{
    return "{\"selfcard\":" + std::to_string(own) + ",\"enemycard\":" + std::to_string(opponent) +
           ",\"result\":" + std::to_string(winner) + ",\"round\":" + std::to_string(round) + "}";
}

// An online table listening on a connection of its own, which records the throws queued.
class VsTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        connection = new CHttpConnect(&tasks);
        // This id comes back as the pid of every throw.
        connection->setPlayerId("p7");
        ASSERT_EQ(connection->connect("http://lobby/"), 1);
        connection->markConnected();
        // Twenty seconds is long enough that no turn times out in a test that does not set its own
        // limit.
        setOnlineTurnTime(20.f);
        leafRoundsPlayed = 0;
        leafInputLocked = false;
        table = std::make_unique<CVSTable>(connection);
        calls.attach(*table);
        table->Init();
        table->Start(nullptr, nullptr);
    }
    void TearDown() override
    {
        // The table goes first, while the connection it listens on and the recorder its callbacks
        // write to still exist.
        table.reset();
        setOnlineTurnTime(0.f);
        leafRoundsPlayed = 0;
        leafInputLocked = false;
    }
    void push(int code, const std::string& json) { connection->deliverPush(code, json); }
    void step(float seconds, int frames)
    {
        for (int i = 0; i < frames; ++i)
            table->Update(seconds);
    }
    // Earlier throws stay in the queue, so the list grows by one with each throw, and its length
    // shows whether one was sent twice.
    std::vector<std::string> throws() const
    {
        std::vector<std::string> out;
        for (const CHttpConnect::Request& r : connection->queue())
            if (r.name == "cardgamethrow")
                out.push_back(r.parameters);
        return out;
    }
    int placeOf(int number) const { return table->card(number)->place; }

    CTaskManager tasks; // owns the connection
    CHttpConnect* connection = nullptr;
    std::unique_ptr<CVSTable> table;
    VsCalls calls;
};

TEST_F(VsTable, AFullMatchAfterAComputerMatchAcceptsClicks)
{
    // Without the reset that comes with the deal, this count would make the table refuse every
    // click of the new match.
    leafRoundsPlayed = kLeafRounds; // what a finished computer match leaves behind
    push(3008, kDeal);
    ASSERT_EQ(table->state(), TABLE_CHOOSING);
    EXPECT_EQ(leafRoundsPlayed, 0);
    step(0.5f, 4); // the cards reach the hands
    // The player wins rounds 1 to 3 with his highest card, then loses two.
    for (int round = 1; round <= kLeafRounds; ++round) {
        ASSERT_EQ(table->state(), TABLE_CHOOSING) << round;
        int hand[kLeafCardCount];
        const int n = table->cardsIn(PLACE_PLAYER_HAND, hand);
        // The first strip holds the lowest card in hand, so round 1 throws card 0.
        table->OnClick(kFirstStripX, kStripMiddleY);
        int raised[kLeafCardCount];
        ASSERT_EQ(table->cardsIn(PLACE_SELECTED, raised), 1) << round;
        table->PlayCard();
        // Nothing moves until the server takes the throw.
        EXPECT_EQ(placeOf(raised[0]), PLACE_SELECTED);
        ASSERT_EQ(throws().size(), static_cast<size_t>(round));
        EXPECT_EQ(throws().back(), "pid=p7&card=" + std::to_string(raised[0]));
        // The server's acceptance, not PlayCard, moves the raised card into battle.
        push(3010, "{}");
        ASSERT_EQ(table->state(), TABLE_SHOWDOWN);
        EXPECT_EQ(placeOf(raised[0]), PLACE_BATTLE);
        int opponent[kLeafCardCount];
        ASSERT_GT(table->cardsIn(PLACE_OPPONENT_HAND, opponent), 0);
        const bool won = round <= 3;
        push(3009, roundResult(raised[0], opponent[0], won ? raised[0] : opponent[0], round));
        ASSERT_EQ(table->state(), TABLE_RESULT) << round;
        EXPECT_EQ(table->roundNumber(), round);
        EXPECT_EQ(leafRoundsPlayed, round);
        EXPECT_EQ(placeOf(opponent[0]), PLACE_BATTLE);
        // Five quarter seconds carry the result into the settlement, and five more lead to the
        // next turn, or to idle after the fifth round.
        step(0.25f, 5);
        EXPECT_EQ(table->state(), TABLE_ROUND_END);
        EXPECT_EQ(placeOf(raised[0]), won ? PLACE_PLAYER_WON : PLACE_OPPONENT_HAND);
        EXPECT_EQ(placeOf(opponent[0]), won ? PLACE_PLAYER_HAND : PLACE_OPPONENT_WON);
        EXPECT_EQ(table->showdown(), 0);
        step(0.25f, 5);
        // A win trades the thrown card for the opponent's, so the hand keeps its size. A loss
        // hands the card over. Starting from 7, the hand holds 7, 7, 7, 6 and 5 cards after the
        // five rounds.
        EXPECT_EQ(table->cardsIn(PLACE_PLAYER_HAND, hand), won ? n : n - 1);
    }
    EXPECT_EQ(table->state(), TABLE_IDLE) << "after the fifth result it waits for the match end";
    EXPECT_EQ(calls.scores.back(), std::make_pair(3, 2));
    // The winner is named by id; here it equals the player's own, in line with the 3 to 2 score.
    push(3011, R"({"selfid":41,"enemyid":42,"winid":41})");
    EXPECT_EQ(table->state(), TABLE_GAME_OVER);
    EXPECT_EQ(calls.talks, std::vector<int>{4});
    step(0.25f, 20);
    // The braces make a list with the single element 3, the number of rounds won, not three
    // elements.
    EXPECT_EQ(calls.gameOver, std::vector<unsigned>{3}) << "reported once";
}

TEST_F(VsTable, TheTimeOutThrowIsSentOncePerTurn)
{
    setOnlineTurnTime(2.f);
    push(3008, kDeal);
    // Exactly 2 seconds is not yet over the limit; the throw goes out with the next half second.
    step(0.5f, 4);
    EXPECT_TRUE(throws().empty());
    step(0.5f, 1);
    EXPECT_EQ(throws(), std::vector<std::string>{"pid=p7&card=6"}) << "the highest hand card when none is raised";
    EXPECT_TRUE(table->autoPlayed());
    // The turn is still open, since the throw was not accepted yet, but five more seconds must not
    // send it again.
    step(0.5f, 10);
    EXPECT_EQ(throws().size(), 1u);
    EXPECT_EQ(calls.countdowns.back(), 0);
    push(3010, "{}");
    // By the rules card 14 beats card 6, yet the result names 6. The table follows the server and
    // does not judge the round itself.
    push(3009, roundResult(6, 14, 6, 1)); // won: his card 14 comes to the hand
    step(0.25f, 10);                      // the result, the settlement, and the next turn
    ASSERT_EQ(table->state(), TABLE_CHOOSING);
    // The mark of an automatic throw must be cleared with the new turn, or its time-out would send
    // nothing.
    EXPECT_FALSE(table->autoPlayed());
    step(0.5f, 10);
    EXPECT_EQ(throws(), (std::vector<std::string>{"pid=p7&card=6", "pid=p7&card=14"}))
        << "the card won is now the highest in hand";
}

// Each malformed message, sent where a sound one of its code would act, leaves the table as it was.
TEST_F(VsTable, MalformedMessagesAreIgnored)
{
    struct Case {
        int code;
        const char* json;
    };
    // The cases cover numbers out of range, counts that disagree with their lists, wrong types, a
    // card given to both sides, a missing field, a root that is no object and text cut short.
    const Case deals[] = {
        {3008, R"({"selfcount":7,"enemycount":8,"selfcard":[0,1,2,3,4,5,6],"enemycard":[7,8,9,10,11,12,15]})"},
        {3008, R"({"selfcount":7,"enemycount":8,"selfcard":[0,1,2,3,4,5,-1],"enemycard":[7,8,9,10,11,12,13,14]})"},
        {3008, R"({"selfcount":7,"enemycount":8,"selfcard":[0,1,2,3,4,5],"enemycard":[7,8,9,10,11,12,13,14]})"},
        {3008, R"({"selfcount":16,"enemycount":0,"selfcard":[0,1,2,3,4,5,6],"enemycard":[]})"},
        {3008, R"({"selfcount":-1,"enemycount":8,"selfcard":[],"enemycard":[7,8,9,10,11,12,13,14]})"},
        {3008, R"({"selfcount":"7","enemycount":8,"selfcard":[0,1,2,3,4,5,6],"enemycard":[7,8,9,10,11,12,13,14]})"},
        {3008, R"({"selfcount":7,"enemycount":8,"selfcard":"0123456","enemycard":[7,8,9,10,11,12,13,14]})"},
        {3008, R"({"selfcount":7,"enemycount":8,"selfcard":[0,1,2,3,4,5,6.5],"enemycard":[7,8,9,10,11,12,13,14]})"},
        {3008, R"({"selfcount":7,"enemycount":8,"selfcard":[0,1,2,3,4,5,6],"enemycard":[6,8,9,10,11,12,13,14]})"},
        {3008, R"({"selfcount":7,"selfcard":[0,1,2,3,4,5,6],"enemycard":[7,8,9,10,11,12,13,14]})"},
        {3008, R"([7,8])"},
        {3008, R"({"selfcount":7)"},
    };
    for (const Case& c : deals) {
        push(c.code, c.json);
        EXPECT_EQ(table->state(), TABLE_IDLE) << c.json;
        int deck[kLeafCardCount];
        // A full deck proves that a refused deal moved nothing. The first case has its bad card 15
        // at the very end, so dealing while reading would already have moved the fourteen before
        // it.
        EXPECT_EQ(table->cardsIn(PLACE_DECK, deck), kLeafCardCount) << c.json;
    }

    push(3008, kDeal);
    table->OnClick(kFirstStripX, kStripMiddleY); // raises card 0, the lowest
    // The take acts on the raised card even though PlayCard was not called here.
    push(3010, "{}");
    ASSERT_EQ(table->state(), TABLE_SHOWDOWN);
    // The table now waits for a result with card 0 in battle and cards 7 to 14 with the opponent.
    // Rounds 0 and 6 lie just outside the valid 1 to 5, and 9 is neither of the two cards named.
    // The round 1.0 is refused because rapidjson parses it as a double, not an integer.
    const Case results[] = {
        {3009, R"({"selfcard":0,"enemycard":15,"result":0,"round":1})"},
        {3009, R"({"selfcard":0,"enemycard":-3,"result":0,"round":1})"},
        {3009, R"({"selfcard":0,"enemycard":14,"result":9,"round":1})"},
        {3009, R"({"selfcard":0,"enemycard":14,"result":0,"round":0})"},
        {3009, R"({"selfcard":0,"enemycard":14,"result":0,"round":6})"},
        {3009, R"({"selfcard":5,"enemycard":14,"result":5,"round":1})"}, // not the card taken
        {3009, R"({"selfcard":0,"enemycard":0,"result":0,"round":1})"},
        {3009, R"({"selfcard":0,"enemycard":2,"result":0,"round":1})"}, // a card of the player's hand
        {3009, R"({"selfcard":"0","enemycard":14,"result":0,"round":1})"},
        {3009, R"({"selfcard":0,"enemycard":14,"result":0,"round":1.0})"},
        {3009, R"({"selfcard":0,"enemycard":14,"result":0})"},
        {3009, R"({"selfcard":0,"enemycard":[14],"result":0,"round":1})"},
        {3011, R"({"selfid":"41","enemyid":42,"winid":41})"},
        {3011, R"({"selfid":41,"winid":41})"},
        {3010, "{}"}, // a second take in the same turn
    };
    for (const Case& c : results) {
        push(c.code, c.json);
        EXPECT_EQ(table->state(), TABLE_SHOWDOWN) << c.json;
        EXPECT_EQ(placeOf(0), PLACE_BATTLE) << c.json;
        EXPECT_EQ(placeOf(14), PLACE_OPPONENT_HAND) << c.json;
        int battle[kLeafCardCount];
        // Only the player's card is in battle; no rejected result may have added the opponent's.
        EXPECT_EQ(table->cardsIn(PLACE_BATTLE, battle), 1) << c.json;
    }
    EXPECT_TRUE(calls.scores.empty());
    EXPECT_TRUE(calls.talks.empty());
}

TEST_F(VsTable, RegisteringTwiceLeavesOneHandlerAndReleaseEmptiesItsSlot)
{
    // The table is already registered by now, so adding an equal delegate is refused with false.
    EXPECT_FALSE(connection->addMessageListener(galehold::newDelegate(table.get(), &CVSTable::OnServerMessage)));
    std::vector<int> battlePushes;
    // This listener is separate from the message listeners, so the table's registration and
    // release must not affect what it hears.
    connection->setPushListener([&](int code, const std::string&) { battlePushes.push_back(code); });
    push(3008, kDeal);
    table->OnClick(kFirstStripX, kStripMiddleY);
    push(3010, "{}");
    ASSERT_EQ(table->state(), TABLE_SHOWDOWN) << "a second delivery would have refused the take as a repeat";
    push(3009, roundResult(0, 14, 0, 1));
    EXPECT_EQ(calls.scores, (std::vector<std::pair<int, int>>{{1, 0}})) << "scored once";

    // After the release, the match end reaches the push listener but not the table, which stays in
    // its result state without a talk line.
    table->Release();
    push(3011, R"({"selfid":41,"enemyid":42,"winid":41})");
    EXPECT_EQ(table->state(), TABLE_RESULT);
    EXPECT_TRUE(calls.talks.empty());
    EXPECT_EQ(battlePushes, (std::vector<int>{3008, 3010, 3009, 3011})) << "the battle's listener hears them all";
    // A released table can listen again in its slot's place.
    EXPECT_TRUE(connection->addMessageListener(galehold::newDelegate(table.get(), &CVSTable::OnServerMessage)));
}

TEST(VsTableAlone, WithoutAConnectionAThrowSendsNothingAndAnEmptyHandThrowsNothing)
{
    // With no connection the messages are handed straight to OnServerMessage, which takes a parsed
    // document.
    CVSTable table(nullptr);
    VsCalls calls;
    calls.attach(table);
    setOnlineTurnTime(0.f);
    table.Init();
    rapidjson::Document deal;
    // An empty hand is a valid deal, and the two counts need not add up to 15.
    deal.Parse(R"({"selfcount":0,"enemycount":5,"selfcard":[],"enemycard":[0,1,2,3,4]})");
    table.OnServerMessage(3008, deal);
    ASSERT_EQ(table.state(), TABLE_CHOOSING);
    // With a turn time of 0, the first tenth of a second already passes the limit.
    table.Update(0.1f); // the time-out with nothing to throw
    table.PlayCard();
    rapidjson::Document empty;
    empty.Parse("{}");
    // A take with no raised card has nothing to move into battle, so the table must stay in
    // choosing.
    table.OnServerMessage(3010, empty);
    EXPECT_EQ(table.state(), TABLE_CHOOSING);
    leafRoundsPlayed = 0;
}

} // namespace
