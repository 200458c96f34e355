/*
 * Plays whole games on the fixture's table and checks the deal, the order of turns, the endings,
 * the player's clicks and the use of the random generator. A seed fixes the deck order, so tests
 * that need a certain course of play name the seed that gives it. Event 104 reports the phases,
 * 105 the outcome and 106 closes the settlement; the outcome is 0 when the player wins, 1 when the
 * computer wins and -1 for neither. Tests of a single step skip the deal and place cards by hand.
 */
#include "FlowerTableFixture.h"

#include "huapai/FlowerGameRandom.h"

#include <algorithm>
#include <set>

namespace {

using FlowerTable = FlowerTableFixture;

int suitCount(const CardList& cards, int suit)
{
    int n = 0;
    for (const CGameCard* c : cards)
        n += c->suit == suit ? 1 : 0;
    return n;
}

TEST_F(FlowerTable, NoDealGivesAHandThreeCardsOfASuitOrTheTableTwo)
{
    for (int seed = 1; seed <= 1000; ++seed) {
        int order[kFlowerCardCount];
        for (int i = 0; i < kFlowerCardCount; ++i)
            order[i] = i;
        seedRandom(seed);
        shuffleInts(order, kFlowerCardCount);
        // Owns the cards while list only points at them, so rearranging moves pointers and no
        // card.
        std::vector<std::unique_ptr<CGameCard>> owned;
        CardList list;
        for (int id : order) {
            const TCardDef& def = getCardDef(id);
            owned.push_back(std::make_unique<CGameCard>(id, def.suit, def.kind));
            list.push_back(owned.back().get());
        }
        CFaPaiAction::rearrange(list);
        ASSERT_EQ(list.size(), 48u);
        // Counting distinct pointers as well as the size shows that rearranging only swaps cards:
        // none is lost or doubled.
        ASSERT_EQ(std::set<CGameCard*>(list.begin(), list.end()).size(), 48u) << "seed " << seed;
        // The order is dealt in blocks: eight cards for the side that starts, eight for the other,
        // eight for the table, and the last 24 stay in the deck.
        const CardList first(list.begin(), list.begin() + 8);
        const CardList second(list.begin() + 8, list.begin() + 16);
        const CardList onTable(list.begin() + 16, list.begin() + 24);
        for (int suit = 0; suit < 12; ++suit) {
            ASSERT_LE(suitCount(first, suit), 2) << "seed " << seed;
            ASSERT_LE(suitCount(second, suit), 2) << "seed " << seed;
            ASSERT_LE(suitCount(onTable, suit), 1) << "seed " << seed;
        }
    }
}

TEST_F(FlowerTable, TheDealLastsEightThousandSevenHundredMilliseconds)
{
    for (int starts = 0; starts < 2; ++starts) {
        makeTable(starts, 0, 7);
        table->action = new CFaPaiAction(table.get());
        const int64_t start = elapsedMilliseconds();
        int64_t end = -1;
        // The clock advances only when the deal has not finished, so end is read at the time of
        // the finishing update. The cap of 1000 frames is 50 seconds and merely stops a deal that
        // hangs.
        for (int i = 0; i < 1000 && end < 0; ++i) {
            if (table->action->Update(kDt) == ITask::TASK_FINISHED)
                end = elapsedMilliseconds();
            else
                CGlobalNode::getInstance()->update(kDt);
        }
        // The shared game clock truncates to whole milliseconds and the tests run before this one leave it
        // part-way through one, so either reading may sit a millisecond low.
        EXPECT_NEAR(end - start, 1000 + 24 * 300 + 500, 1);
        const int first = starts != 0 ? AREA_BLUE_HAND : AREA_RED_HAND;
        const int other = starts != 0 ? AREA_RED_HAND : AREA_BLUE_HAND;
        // Rearranging the table's own deck order again gives the order the action dealt, as the
        // result depends on nothing but the input order.
        CardList order;
        for (int id : table->deckOrder)
            order.push_back(table->card(id));
        CFaPaiAction::rearrange(order);
        EXPECT_EQ(table->area(first)->cards(), CardList(order.begin(), order.begin() + 8));
        EXPECT_EQ(table->area(other)->cards(), CardList(order.begin() + 8, order.begin() + 16));
        EXPECT_EQ(table->area(AREA_TABLE)->cards(), CardList(order.begin() + 16, order.begin() + 24));
        EXPECT_EQ(table->area(AREA_DECK)->cards(), CardList(order.begin() + 24, order.end()));
        EXPECT_EQ(table->tableArea()->laidOut(), 1);
        const auto counts = postedNamed("101");
        ASSERT_FALSE(counts.empty());
        EXPECT_EQ(counts.back().a, 24) << "the deck's count after every card that leaves it";
        // The test made this action itself, so it deletes it and clears the pointer before the
        // next makeTable replaces the table.
        delete table->action;
        table->action = nullptr;
        // The recorder runs on across tables, so the second deal must start with an empty list.
        posted.clear();
    }
}

TEST_F(FlowerTable, AGameWhereNeitherSideStopsSettlesWithNoneAfterTheEighthPairOfTurns)
{
    // Seed 4 with the player starting: the player is asked once and goes on; the computer finds nothing new.
    makeTable(0, 0, 4);
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(settled, -1);
    EXPECT_EQ(table->result, -1);
    EXPECT_GE(prompts, 1);
    int redTurns = 0, blueTurns = 0;
    // In this event 1 marks a turn of the player, 4 one of the computer and 7 the settlement.
    for (const Posted& p : postedNamed("104")) {
        redTurns += p.a == 1 ? 1 : 0;
        blueTurns += p.a == 4 ? 1 : 0;
    }
    EXPECT_EQ(redTurns, 8);
    EXPECT_EQ(blueTurns, 8);
    EXPECT_EQ(table->area(AREA_RED_HAND)->count(), 0);
    EXPECT_EQ(table->area(AREA_BLUE_HAND)->count(), 0);
    // After the deal 24 cards are left, and sixteen turns draw one each, which leaves 8.
    EXPECT_EQ(table->area(AREA_DECK)->count(), 8) << "each side draws once a turn";
    EXPECT_EQ(postedNamed("104").back().a, 7);
    EXPECT_EQ(table->Update(kDt), ITask::TASK_FINISHED) << "after the settlement";
}

TEST_F(FlowerTable, WhenTheComputerStartsTheGameStillEndsAfterThePlayersRound)
{
    // Seed 1 with the computer starting: nobody stops.
    makeTable(1, 0, 1);
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(settled, -1);
    std::vector<int> phases;
    for (const Posted& p : postedNamed("104"))
        if (p.a == 1 || p.a == 4)
            phases.push_back(p.a);
    ASSERT_EQ(phases.size(), 16u);
    // Even positions belong to the side that started, here the computer, and the two alternate
    // without a gap.
    for (size_t i = 0; i < phases.size(); ++i)
        EXPECT_EQ(phases[i], i % 2 == 0 ? 4 : 1) << "turn " << i;
}

TEST_F(FlowerTable, ThePlayerWhoStopsOnANewCombinationWins)
{
    // Has to be set before play begins, since the listener answers the prompt the moment it is
    // posted.
    redAnswer = 0;
    makeTable(0, 0, 4);
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(settled, 0);
    EXPECT_GT(table->area(AREA_RED_HAND)->count(), 0) << "the game ended before the hands were played out";
}

TEST_F(FlowerTable, TheSimpleComputerStopsOnItsFirstCombination)
{
    makeTable(0, 0, 2);
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(settled, 1);
    EXPECT_FALSE(table->blueCombos.empty());
    const auto checks = postedNamed("103");
    ASSERT_GE(checks.size(), 2u);
    // The second value of event 103 is the number of combinations the computer holds.
    EXPECT_EQ(checks.back().b, static_cast<int>(table->blueCombos.size()));
}

TEST_F(FlowerTable, TheSettlementWaitsForTheScreenToCloseIt)
{
    closeSettlement = false;
    makeTable(0, 0, 38);
    bool ended = false;
    // frame() stands first in the condition so that it runs on every pass; the other way round, a
    // true ended would skip it and the game would stand still. The value -2 means that no outcome
    // has been posted yet.
    for (int i = 0; i < 40000 && settled == -2; ++i)
        ended = frame() == 1 || ended;
    ASSERT_EQ(settled, -1);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(frame(), 0) << "the settlement stays open";
    // Plays the part of the screen, which the fixture leaves out while closeSettlement is false;
    // the table then has ten frames to finish.
    CEventDispatcher::getInstance()->postEvent("106", 0, 0, nullptr);
    EXPECT_TRUE(playToEnd(10));
    EXPECT_FALSE(ended);
}

TEST_F(FlowerTable, ALevelOutsideTheThreeIsBroughtIntoRange)
{
    // Levels below 0 become 0 and levels above 2 become 2, so -3 plays as 0 and 7 as 2. The
    // computer's round must carry the corrected level too, not the one asked for.
    const int levels[][2] = {{-3, 0}, {0, 0}, {1, 1}, {2, 2}, {7, 2}};
    for (const auto& [asked, played] : levels) {
        makeTable(1, asked, 3);
        EXPECT_EQ(table->level(), played) << asked;
        ASSERT_NE(table->firstRound, nullptr);
        ASSERT_NE(table->secondRound, nullptr);
        auto* blue = dynamic_cast<CBlueRound*>(table->firstRound);
        ASSERT_NE(blue, nullptr) << "the computer starts";
        EXPECT_EQ(blue->level(), played);
        EXPECT_NE(dynamic_cast<CRedRaound*>(table->secondRound), nullptr);
    }
}

TEST_F(FlowerTable, TheComputerWithAnEmptyHandEndsItsPlayAtOnce)
{
    makeTable(0, 0, 3);
    // No deal has run, so the computer's hand is empty and the action has nothing to choose from.
    CBlueSimpleDaPaiAction play(table.get());
    const int64_t start = elapsedMilliseconds();
    int frames = 0;
    while (play.Update(kDt) != ITask::TASK_FINISHED && frames < 100) {
        CGlobalNode::getInstance()->update(kDt);
        ++frames;
    }
    EXPECT_NEAR(elapsedMilliseconds() - start, 500, 1) << "only its opening wait (the clock truncates to whole milliseconds)";
    EXPECT_EQ(play.chosen, nullptr);
    EXPECT_EQ(table->area(AREA_MATCH)->count(), 0);
}

TEST_F(FlowerTable, TheHandDimsCardsWithoutAMatchAndOnlyASecondClickPlays)
{
    makeTable(0, 0, 4);
    // Up to the player's first turn, without playing.
    for (int i = 0; i < 40000 && table->redSelecting == 0; ++i) {
        CGlobalNode::getInstance()->update(kDt);
        table->Update(kDt);
        table->updateAreas(kDt);
    }
    ASSERT_EQ(table->redSelecting, 1);
    // Twenty steps are one second, time for the cards to reach their places; clickCard aims at
    // where a card is now, not at its target.
    for (int i = 0; i < 20; ++i)
        table->updateAreas(kDt);
    CCardArea* hand = table->area(AREA_RED_HAND);
    const CardList matching = cardsWithMatch(hand->cards(), table->area(AREA_TABLE)->cards());
    ASSERT_GE(matching.size(), 2u) << "the fixture has two playable cards";
    // A card stays bright exactly when its suit is among the matching ones, so the expected dim is
    // 1 for the rest.
    for (const CGameCard* c : hand->cards())
        EXPECT_EQ(c->dim, cardsOfSameSuit(c, matching).empty() ? 1.f : 0.f) << c->id;
    CGameCard* dimmed = nullptr;
    for (CGameCard* c : hand->cards())
        if (c->dim != 0.f)
            dimmed = c;
    ASSERT_NE(dimmed, nullptr) << "the fixture has a card without a match";
    clickCard(dimmed);
    clickCard(dimmed);
    EXPECT_EQ(table->redSelecting, 1) << "a dimmed card cannot be played";
    EXPECT_EQ(hand->getSelected(), nullptr);
    CGameCard* pick = matching.front();
    clickCard(pick);
    EXPECT_EQ(hand->getSelected(), pick);
    EXPECT_EQ(pick->targetY, CRedShouPai::kRaisedY);
    EXPECT_EQ(table->tableArea()->highlighted(), cardsOfSameSuit(pick, table->area(AREA_TABLE)->cards()));
    EXPECT_EQ(table->redSelecting, 1) << "one click only raises";
    // A quarter of a second lets the raised card arrive before the next click is aimed at it.
    for (int i = 0; i < 5; ++i)
        table->updateAreas(kDt);
    {
        // Another playable card takes the raise and the table's highlight; the first comes down.
        CGameCard* other = matching[1];
        clickCard(other);
        EXPECT_EQ(hand->getSelected(), other);
        EXPECT_EQ(pick->targetY, CRedShouPai::kBaseY);
        EXPECT_EQ(table->tableArea()->highlighted(), cardsOfSameSuit(other, table->area(AREA_TABLE)->cards()));
        EXPECT_EQ(table->redSelecting, 1);
        for (int i = 0; i < 5; ++i)
            table->updateAreas(kDt);
        // The raise had passed to the other card, so this click counts as a first one again and
        // only raises; the click after the block is the one that plays.
        clickCard(pick);
        for (int i = 0; i < 5; ++i)
            table->updateAreas(kDt);
    }
    clickCard(pick);
    EXPECT_EQ(table->redSelecting, 0);
    EXPECT_EQ(table->area(AREA_MATCH)->frontCard(), pick);
    // The deal puts at most one card of a suit on the table, so a playable card has exactly one
    // match at this point.
    EXPECT_EQ(table->matchCount, 1);
    EXPECT_FALSE(hand->holds(pick));
}

} // namespace

namespace {

TEST_F(FlowerTable, AGameGivesTheGeneratorBackAsItFoundIt)
{
    seedRandom(1234);
    // Moves the generator off its seed, so the state to be given back differs from one that
    // seeding alone would produce.
    randomBelow(10);
    const std::uint32_t campaign = randomState();
    CFlowerGameRandom lent;
    int orders[2][kFlowerCardCount];
    for (auto& order : orders) {
        // begin lends the generator to the game with a seed of its own and end puts the earlier
        // state back. The shuffle and the whole game at level 2 draw in between, so the comparison
        // covers their draws as well.
        lent.begin(77);
        shuffledDeckOrder(order);
        table = std::make_unique<CGameTable>(1920, 1080);
        ASSERT_TRUE(table->setDeckOrder(order));
        table->setupGame(0, 2);
        ASSERT_TRUE(playToEnd());
        lent.end();
        EXPECT_EQ(randomState(), campaign);
    }
    EXPECT_TRUE(std::equal(orders[0], orders[0] + kFlowerCardCount, orders[1])) << "the same seed, the same deal";
    lent.end();
    EXPECT_EQ(randomState(), campaign) << "an end without a game changes nothing";
}

TEST_F(FlowerTable, ADeckOrderThatIsNoPermutationIsRefused)
{
    CGameTable t(1920, 1080);
    int order[kFlowerCardCount];
    for (int i = 0; i < kFlowerCardCount; ++i)
        order[i] = kFlowerCardCount - 1 - i;
    EXPECT_TRUE(t.setDeckOrder(order));
    // Two ways of being no permutation are tried one at a time: a card that occurs twice, and then
    // the number 48, which is just past the last id.
    order[3] = order[4];
    EXPECT_FALSE(t.setDeckOrder(order));
    order[3] = 48;
    EXPECT_FALSE(t.setDeckOrder(order));
    // The accepted order counts down from 47, so place 3 holds 44; a refused order must not
    // overwrite it even in part.
    EXPECT_EQ(t.deckOrder[3], kFlowerCardCount - 4) << "the order before stays";
}

TEST_F(FlowerTable, ChoosingAmongTableCardsCapturesThePickedOne)
{
    makeTable(0, 0, 4);
    CCardArea* tableArea = table->area(AREA_TABLE);
    CCardArea* match = table->area(AREA_MATCH);
    // Cards 13 and 14 share suit 11 and card 0 is of suit 2, so only 13 is a fitting choice for
    // the played 14.
    tableArea->addCard(table->card(0));
    tableArea->addCard(table->card(13));
    match->addCard(table->card(14));
    for (int i = 0; i < 40; ++i)
        table->updateAreas(kDt);
    // Puts the table into the state in which a click picks a table card, without playing up to it.
    table->redChoosing = 1;
    clickCard(table->card(13));
    EXPECT_EQ(table->redChoosing, 0);
    // The table card goes to the pile first and the played card after it; the comparison depends
    // on that order.
    EXPECT_EQ(table->area(AREA_RED_TAKEN)->cards(), (CardList{table->card(13), table->card(14)}));
    EXPECT_EQ(match->count(), 0);
    EXPECT_EQ(tableArea->cards(), CardList{table->card(0)});
}

} // namespace

namespace {

TEST_F(FlowerTable, WithoutAnyMatchNoCardIsDimmedAndThePlayedCardJoinsTheTable)
{
    makeTable(0, 0, 1);
    for (int id : {1, 5})
        table->area(AREA_RED_HAND)->addCard(table->card(id)); // suits 2 and 7
    table->area(AREA_TABLE)->addCard(table->card(13));        // suit 11
    table->area(AREA_DECK)->addCard(table->card(17));         // suit 10
    // Normally the deal leaves this at 1; with the cards placed by hand it has to be set here.
    table->tableArea()->setLaidOut(1);
    for (int i = 0; i < 40; ++i)
        table->updateAreas(kDt);
    CRedRaound round(table.get());
    bool played = false;
    int r = 0;
    for (int i = 0; i < 2000 && r != ITask::TASK_FINISHED; ++i) {
        CGlobalNode::getInstance()->update(kDt);
        // The flag limits the test to one move, and the dims are checked before the clicks, while
        // both hand cards are still there.
        if (table->redSelecting == 1 && !played) {
            for (const CGameCard* c : table->area(AREA_RED_HAND)->cards())
                EXPECT_EQ(c->dim, 0.f);
            clickCard(table->card(5));
            clickCard(table->card(5));
            played = true;
        }
        r = round.Update(kDt);
        table->updateAreas(kDt);
    }
    ASSERT_EQ(r, ITask::TASK_FINISHED);
    // The order tells the story: 13 lay there, 5 was played from the hand, and 17 was then drawn
    // from the deck.
    EXPECT_EQ(table->area(AREA_TABLE)->cards(), (CardList{table->card(13), table->card(5), table->card(17)}))
        << "the played and the drawn card join the table";
    EXPECT_EQ(table->area(AREA_RED_HAND)->cards(), CardList{table->card(1)});
    EXPECT_EQ(table->area(AREA_DECK)->count(), 0);
    EXPECT_EQ(table->result, -1);
}

} // namespace

namespace {

TEST_F(FlowerTable, EveryLevelPlaysItsGamesToTheSettlementWithEveryCardInOnePlace)
{
    for (int level = 0; level < 3; ++level)
        for (unsigned seed = 1; seed <= 10; ++seed) {
            // The fixture lives through all thirty games, so the mark for no outcome has to be
            // restored before each one.
            settled = -2;
            // Odd seeds let the computer start and even ones the player, so both openings occur at
            // each level.
            makeTable(static_cast<int>(seed % 2), level, seed);
            bool twoOfASuit = false;
            bool ended = false;
            for (int i = 0; i < 40000 && !ended; ++i) {
                ended = frame() == 1;
                // Looked at after every frame, because a pair that lay on the table for a short
                // while would no longer show at the end.
                const CardList& onTable = table->area(AREA_TABLE)->cards();
                for (const CGameCard* c : onTable)
                    twoOfASuit = twoOfASuit || cardsOfSameSuit(c, onTable).size() > 1;
            }
            ASSERT_TRUE(ended) << "level " << level << " seed " << seed;
            EXPECT_NE(settled, -2);
            EXPECT_FALSE(twoOfASuit) << "level " << level << " seed " << seed;
            int held = 0;
            for (int k = 0; k < kFlowerAreaCount; ++k) {
                // A card names a single area, so when each holder agrees with its cards and the
                // counts add up to 48, no card is missing or held in two places.
                for (const CGameCard* c : table->area(k)->cards())
                    EXPECT_EQ(c->area, static_cast<unsigned>(k));
                held += table->area(k)->count();
            }
            EXPECT_EQ(held, kFlowerCardCount) << "level " << level << " seed " << seed;
            EXPECT_EQ(table->area(AREA_MATCH)->count(), 0);
            // A capture moves the played card together with the table card it took, so an odd
            // count would mean that half a pair was lost.
            EXPECT_EQ(table->area(AREA_RED_TAKEN)->count() % 2, 0) << "captures go in pairs";
        }
}

} // namespace
