/*
 * Checks the rules of the flower-card game piece by piece: card definitions and movement, scoring,
 * the computer's choices, the layout of the areas and the names of the pictures. Most tests build
 * loose cards with makeCards and call one rule directly; those on FlowerRules also need the
 * fixture's recorded events. Where a choice is random, a test either seeds the generator and draws
 * the same number first, or repeats the choice until both outcomes have shown.
 */
#include "FlowerTableFixture.h"

#include "huapai/FlowerCardAI.h"
#include "huapai/FlowerCardPictures.h"

namespace {

using FlowerRules = FlowerTableFixture;

TEST(FlowerCards, TwelveSuitsOfFourAndTheKindsOfTheDeck)
{
    int suits[12] = {};
    int kinds[4] = {};
    for (int id = 0; id < kFlowerCardCount; ++id) {
        ++suits[getCardDef(id).suit];
        ++kinds[getCardDef(id).kind];
    }
    for (int n : suits)
        EXPECT_EQ(n, 4);
    EXPECT_EQ(kinds[CK_LEADER], 5);
    EXPECT_EQ(kinds[CK_FAMOUS], 9);
    EXPECT_EQ(kinds[CK_GOOD], 10);
    EXPECT_EQ(kinds[CK_COMMON], 24);
    // An id tells neither suit nor kind by itself: the leaders sit at 0, 4, 8, 12 and 16, but 16
    // belongs to suit 10 and 47, the last id, to suit 4. Rules must therefore look a card up with
    // getCardDef.
    for (int id : {0, 4, 8, 12, 16})
        EXPECT_EQ(getCardDef(id).kind, CK_LEADER) << id;
    EXPECT_EQ(getCardDef(16).suit, 10);
    EXPECT_EQ(getCardDef(47).suit, 4);
}

TEST(FlowerCards, ACardMovesAtItsPaceAndStopsExactlyOnItsTarget)
{
    // The pace is 2100 px a second, so a step of 0.02 covers 42 px. The third step would reach 126
    // but is cut to 100, exactly, which is why that check needs no float tolerance.
    CGameCard card(0, 2, 0);
    card.moveTo(0.05f, 0.f);
    EXPECT_EQ(card.moving, 0u) << "less than 0.1 px away";
    EXPECT_EQ(card.pictureVersion, 0u);
    card.moveTo(100.f, 0.f);
    card.step(0.02f);
    EXPECT_FLOAT_EQ(card.x, 42.f);
    card.step(0.02f);
    EXPECT_FLOAT_EQ(card.x, 84.f);
    card.step(0.02f);
    EXPECT_EQ(card.x, 100.f);
    EXPECT_EQ(card.moving, 0u);
}

TEST(FlowerCombos, TheCombinationsOfCapturedSets)
{
    struct Case {
        std::initializer_list<int> ids;
        TComboList combos;
    };
    std::vector<int> commons;
    for (int id = 0; id < kFlowerCardCount; ++id)
        if (getCardDef(id).kind == CK_COMMON)
            commons.push_back(id);
    // Card 16 lowers the worth of leaders: four without it give 10 and four with it 8, while three
    // without it give 6 and three with it nothing. Combinations 9 and 10 count cards: five give 1
    // point, and each further card adds one, so seven give 3. The five cards of combination 10
    // hold two from each of the triples of 7 and 8, which shows that an incomplete triple scores
    // nothing.
    const Case cases[] = {
        {{0, 4, 8, 12, 16}, {{0, 16}}},
        {{0, 4, 8, 12}, {{1, 10}}},
        {{16, 0, 4, 12}, {{2, 8}}},
        {{0, 8, 12}, {{3, 6}}},
        {{0, 8, 16}, {}},
        {{4, 0, 24}, {{5, 3}, {6, 3}}},
        {{20, 28, 32}, {{4, 6}}},
        {{2, 9, 37}, {{7, 6}}},
        {{21, 25, 33}, {{8, 6}}},
        {{5, 17, 20, 24, 28}, {{9, 1}}},
        {{5, 17, 20, 24, 28, 36, 40}, {{9, 3}}},
        {{2, 9, 21, 25, 29}, {{10, 1}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        auto cards = makeCards(c.ids);
        TComboList out;
        EXPECT_EQ(evaluateCombinations(pointers(cards), out), static_cast<int>(c.combos.size()));
        // Asserted, not just expected, because the loop below indexes both lists. It compares by
        // position, so the order of the combinations is checked as well.
        ASSERT_EQ(out.size(), c.combos.size()) << "first id " << (c.ids.size() ? *c.ids.begin() : -1);
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].id, c.combos[i].id);
            EXPECT_EQ(out[i].points, c.combos[i].points) << "combination " << out[i].id;
        }
    }
    // Twelve common cards: 12 - 9 points.
    std::vector<std::unique_ptr<CGameCard>> twelve;
    for (size_t i = 0; i < 12; ++i) {
        // Taking the ids by kind keeps the set purely common, and the single result shows that no
        // other combination hides among them.
        const TCardDef& d = getCardDef(commons[i]);
        twelve.push_back(std::make_unique<CGameCard>(commons[i], d.suit, d.kind));
    }
    TComboList out;
    evaluateCombinations(pointers(twelve), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].id, 11);
    EXPECT_EQ(out[0].points, 3);
}

// Captured cards put straight into the player's pile, then the player's check run to its end.
void capture(CGameTable* table, std::initializer_list<int> ids)
{
    // Only works while the cards lie in no area, since addCard refuses a card that another area
    // holds. That is so here because makeTable sets the game up without dealing.
    for (int id : ids)
        table->area(AREA_RED_TAKEN)->addCard(table->card(id));
}

TEST_F(FlowerRules, ACheckWhosePointsGrowUnderTheSameIdsReportsButDoesNotAsk)
{
    makeTable(0, 0, 1);
    capture(table.get(), {5, 17, 20, 24, 28});
    CRedHuPaiAction first(table.get());
    EXPECT_EQ(first.Update(kDt), ITask::TASK_FINISHED) << "the fixture answers at once";
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(first.playerStops());
    ASSERT_EQ(table->redCombos.size(), 1u);
    EXPECT_EQ(table->redCombos[0].points, 1);

    // A sixth card takes combination 9 from 1 point to 2. The set of ids stays the same, and the
    // check compares ids, so changed is 0 and no prompt is posted.
    capture(table.get(), {36});
    posted.clear();
    CRedHuPaiAction second(table.get());
    EXPECT_EQ(second.Update(kDt), ITask::TASK_FINISHED);
    EXPECT_EQ(second.changed, 0);
    EXPECT_EQ(prompts, 1) << "no new question";
    EXPECT_EQ(second.decision, -1) << "go on";
    const auto reports = postedNamed("102");
    ASSERT_EQ(reports.size(), 1u);
    // The report carries the number of captured cards and then the number of combinations.
    EXPECT_EQ(reports[0].a, 6);
    EXPECT_EQ(reports[0].b, 1);
    EXPECT_EQ(table->redCombos[0].points, 2);
}

TEST_F(FlowerRules, ThePlayersCheckWaitsForTheAnswer)
{
    makeTable(0, 0, 1);
    // Without the fixture's listener nobody answers the prompt, so Update must keep returning 0
    // until the test posts 108 itself. The value 0 in that event means stop.
    CEventDispatcher::getInstance()->removeEventListeners("107");
    capture(table.get(), {0, 4, 24});
    CRedHuPaiAction check(table.get());
    EXPECT_EQ(check.Update(kDt), 0);
    EXPECT_EQ(check.Update(kDt), 0);
    CEventDispatcher::getInstance()->postEvent("108", 0, 0, nullptr);
    EXPECT_EQ(check.Update(kDt), ITask::TASK_FINISHED);
    EXPECT_TRUE(check.playerStops());
}

TEST(FlowerAI, WithoutAMatchEveryLevelPlaysARandomHandCard)
{
    auto hand = makeCards({1, 5, 9}); // suits 2, 7, 0
    auto table = makeCards({13, 17}); // suits 11, 10
    for (int level = 0; level < 3; ++level) {
        seedRandom(5);
        // Draws the index first, then seeds again, so chooseDiscard meets the same number. This
        // holds only while its first draw is randomBelow over the hand size; a draw added before
        // it would break the match.
        const int expected = randomBelow(3);
        seedRandom(5);
        EXPECT_EQ(chooseDiscard(level, pointers(hand), pointers(table)), hand[static_cast<size_t>(expected)].get());
    }
    EXPECT_EQ(chooseDiscard(0, {}, pointers(table)), nullptr);
}

TEST(FlowerAI, NormalAndHardAimAtTheTableCardsOfTheirKinds)
{
    // Hand: 1 (suit 2, common), 20 (suit 5, famous), 25 (suit 8, good). Table: 0 (suit 2, leader), 21 (suit 5,
    // good), 24 (suit 8, famous).
    auto hand = makeCards({1, 20, 25});
    auto table = makeCards({0, 21, 24});
    // Normal tries good table cards first: 21 of suit 5, answered by 20.
    EXPECT_EQ(chooseDiscard(1, pointers(hand), pointers(table))->id, 20u);
    // Hard tries leaders first: 0 of suit 2, answered by 1.
    EXPECT_EQ(chooseDiscard(2, pointers(hand), pointers(table))->id, 1u);
    // Capture: Normal takes a good card before a famous one, Hard a leader first.
    auto played = makeCards({3});
    // Card 3 is of suit 2, and the only table card of that suit is 0, so both levels end on it.
    EXPECT_EQ(chooseCapture(1, played[0].get(), pointers(table))->id, 0u);
    EXPECT_EQ(chooseCapture(2, played[0].get(), pointers(table))->id, 0u);
    // No table card shares the suit, so there is nothing to capture. The temporary cards live
    // until the end of this expression, long enough for the comparison.
    EXPECT_EQ(chooseCapture(0, played[0].get(), pointers(makeCards({13}))), nullptr);
}

TEST(FlowerAI, TheDrawOfEachLevel)
{
    auto deck = makeCards({13, 14, 22, 3}); // suits 11, 11, 5, 2
    auto table = makeCards({21});           // suit 5, good
    EXPECT_EQ(chooseDraw(0, pointers(deck), pointers(table))->id, 13u) << "Simple takes the front card";
    EXPECT_EQ(chooseDraw(0, {}, pointers(table)), nullptr);
    // Normal: the good table card's suit is found deep in the deck; the 0.5 chance decides.
    bool deep = false, front = false;
    // Each seed decides the chance anew, and twenty of them are enough to see both outcomes; any
    // third card fails at once.
    for (int seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        const unsigned id = chooseDraw(1, pointers(deck), pointers(table))->id;
        deep = deep || id == 22u;
        front = front || id == 13u;
        EXPECT_TRUE(id == 22u || id == 13u);
    }
    EXPECT_TRUE(deep);
    EXPECT_TRUE(front);
    // Hard: either the table's suit (5) or, in its other branch, a suit the table lacks (the first, suit 2).
    for (int seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        // Repeats the draw that chooseDraw makes first, so the branch it takes is known for each
        // seed.
        const bool shared = randomChance(0.5f);
        seedRandom(seed);
        const unsigned id = chooseDraw(2, pointers(deck), pointers(table))->id;
        // The suits the table lacks are tried in order of suit, not of deck position: 3, of suit
        // 2, lies last in the deck and still goes before 13, of suit 11, at the front.
        EXPECT_EQ(id, shared ? 22u : 3u) << seed;
    }
}

TEST(FlowerAI, OnlyHardMayGoOnAfterANewCombination)
{
    seedRandom(9);
    // The arguments are the level, the cards left in hand and the points. An answer of 100 stops
    // the game, and one of 50 or less goes on.
    EXPECT_EQ(chooseStop(0, 8, 1), 100);
    EXPECT_EQ(chooseStop(1, 8, 1), 100);
    EXPECT_EQ(chooseStop(2, 2, 1), 100) << "two hand cards";
    EXPECT_EQ(chooseStop(2, 5, 3), 100) << "more than two points";
    bool goesOn = false;
    // Going on is a matter of chance, so up to twenty tries are given; after the first success the
    // call is skipped.
    for (int i = 0; i < 20; ++i)
        goesOn = goesOn || chooseStop(2, 5, 2) <= 50;
    EXPECT_TRUE(goesOn);
}

TEST(FlowerAreas, TheHandsAndTheTableLayTheirCardsOut)
{
    auto cards = makeCards({0, 1, 4, 5, 8, 9, 12, 13});
    CRedShouPai red(nullptr, 1920, 1080);
    CBlueShouPai blue(nullptr, 1920, 1080);
    CMinPaiArea table(nullptr, 1920, 1080);
    // Both hands are spaced 169 px apart. The player's runs rightwards from 56 to 56 + 7 * 169 =
    // 1239, the computer's leftwards from 1674 to 491.
    const float redX[8] = {56, 225, 394, 563, 732, 901, 1070, 1239};
    const float blueX[8] = {1674, 1505, 1336, 1167, 998, 829, 660, 491};
    for (int i = 0; i < 8; ++i) {
        float x = 0, y = 0;
        CRedShouPai::position(i, 8, x, y);
        EXPECT_EQ(x, redX[i]);
        EXPECT_EQ(y, 801.f);
        CBlueShouPai::position(i, 8, x, y);
        EXPECT_EQ(x, blueX[i]);
        EXPECT_EQ(y, 18.f);
    }
    // Seven cards make a row of four and a row of three at steps of 168 px. The shorter row starts
    // half a step in, at 660 + 84 = 744, which centres it.
    const float seven[7][2] = {{660, 286}, {828, 286}, {996, 286}, {1164, 286}, {744, 537}, {912, 537}, {1080, 537}};
    for (int i = 0; i < 7; ++i) {
        float x = 0, y = 0;
        CMinPaiArea::position(i, 7, x, y);
        EXPECT_EQ(x, seven[i][0]);
        EXPECT_EQ(y, seven[i][1]);
    }
    for (auto& c : cards)
        EXPECT_EQ(red.addCard(c.get()), 1);
    EXPECT_EQ(blue.addCard(cards[0].get()), 0) << "a card in another area is refused";
    EXPECT_EQ(red.removeCard(cards[3].get()), 1);
    EXPECT_EQ(red.removeCard(cards[3].get()), 0);
    float x = 0, y = 0;
    // With the fourth card gone, cards[4] moves up to index 3 of 7, so its target must be that
    // place.
    CRedShouPai::position(3, 7, x, y);
    EXPECT_EQ(cards[4]->targetX, x) << "the rest re-centred";
    // A removed card must return to no area, or the next addCard would refuse it.
    EXPECT_EQ(cards[3]->area, static_cast<unsigned>(AREA_NONE));
}

TEST(FlowerAreas, TheHandNeverDimsItsLastPlayableCard)
{
    auto cards = makeCards({0, 4, 8});
    CRedShouPai hand(nullptr, 1920, 1080);
    for (auto& c : cards)
        hand.addCard(c.get());
    hand.mark(100, 0);
    hand.mark(100, 4);
    EXPECT_EQ(cards[0]->dim, 1.f);
    EXPECT_EQ(cards[1]->dim, 1.f);
    // Two of the three cards are already dimmed, so dimming the last would leave nothing to play;
    // the hand clears its dims instead.
    hand.mark(100, 8);
    EXPECT_EQ(cards[2]->dim, 0.f) << "all but one dimmed already: every dim cleared";
    EXPECT_EQ(cards[0]->dim, 0.f);
    EXPECT_TRUE(hand.dimmed().empty());
    hand.mark(100, 4);
    // 101 clears every dim whatever id comes with it: card 4 is dimmed, 0 is passed, and 4 is
    // restored.
    hand.mark(101, 0);
    EXPECT_TRUE(hand.dimmed().empty());
    EXPECT_EQ(cards[1]->dim, 0.f);
}

TEST_F(FlowerRules, TheDeckTellsItsCountAsCardsLeave)
{
    CFaPaiArae deck(nullptr, 1920, 1080);
    auto cards = makeCards({0, 1});
    for (auto& c : cards)
        deck.addCard(c.get());
    EXPECT_EQ(cards[1]->x, CFaPaiArae::kX);
    deck.removeCard(cards[0].get());
    deck.removeCard(cards[1].get());
    // Two cards were added and two removed, yet only two counts were posted: adding is silent, and
    // the count is taken after the card has left.
    const auto counts = postedNamed("101");
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0].a, 1);
    EXPECT_EQ(counts[1].a, 0);
}

} // namespace

namespace {

TEST(FlowerPictures, FiveLanguagesHaveTheirOwnCardsAndEveryOtherShowsTheEnglish)
{
    const char* const cases[][2] = {{"cn", "cn"}, {"tc", "tc"}, {"jp", "jp"}, {"kr", "kr"},
                                    {"en", "en"}, {"ge", "en"}, {"fr", "en"}, {"", "en"}};
    // An unknown code, an empty one and null all fall back to English, so a picture name can be
    // built for any of these.
    for (const auto& [code, shown] : cases)
        EXPECT_STREQ(flowerPictureLanguage(code), shown) << code;
    EXPECT_STREQ(flowerPictureLanguage(nullptr), "en");
    EXPECT_EQ(flowerCardAtlasPath("jp", ".plist"), "res/elements/plist/Plist_huapai_card_jp.plist");
    EXPECT_EQ(flowerSelectAtlasPath(".png"), "res/elements/plist/Plist_huapai_selecteffect.png");
    EXPECT_EQ(flowerCardFaceFrame(47, "kr"), "huapai_card_47_kr");
    EXPECT_EQ(flowerCardBackFrame("en"), "huapai_card_bk_en");
    EXPECT_EQ(flowerDeckFrame("tc"), "huapai_paidui_tc");
    EXPECT_EQ(flowerSelectFrame(49), "huapai_sel_49");
}

} // namespace
