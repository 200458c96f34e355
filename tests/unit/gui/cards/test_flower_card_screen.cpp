/*
 * Plays flower-card games on the real screen, with the deal fixed by a seed and the player's moves
 * made as touches where the cards are drawn. The fixture advances the global node and the director
 * frame by frame until a condition holds, playing a card whenever the table waits for the player.
 * The tests then press the settlement's buttons through the screen's own handlers and read the
 * outcome from callbacks that append to local vectors. The screen is a shared singleton, so
 * teardown drops those callbacks before leaving it and takes the fixed seed away again.
 */
#include "../PageFixture.h"

#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "common/NamedEventDispatcher.h"
#include "common/ResourceRegistry.h"
#include "game/works/AwayServices.h"
#include "general/CGeneral.h"
#include "gui/cards/HuaPaiCanvas.h"
#include "gui/cards/HuaPaiUI.h"
#include "huapai/CGameTable.h"
#include "launch/CampaignWindowScreens.h"
#include "ui/UIButton.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace cocos2d;

namespace {

// The same step drives the global node and is added to the clock of runUntil, so its default limit
// of 120 seconds is about 7200 frames, however fast the machine runs.
constexpr float kFrame = 1.f / 60;
// Seed 4, the player first: the player is offered one stop; going on, the game ends without a winner.
constexpr int kOneStopSeed = 4;
// Seed 2: the Simple computer stops on its first combination.
constexpr int kComputerWinsSeed = 2;

class FlowerCardScreen : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        pagetest::PageTest::SetUp();
        red = general(300);
        blue = general(301);
        blue->ability[27] = 10;
        // The seed has to be in place before a game is started, because the deal follows from it.
        // A test that needs another deal sets its own seed before startSingle.
        HuaPaiCanvas::setGameSeed(kOneStopSeed);
    }
    void TearDown() override
    {
        // existing() gives null once a finished game has closed the screen, whereas getInstance()
        // would make a new one here just to leave it.
        if (HuaPaiUI* screen = HuaPaiUI::existing()) {
            // The callbacks hold references to vectors inside the test body, which are gone by
            // now. They are dropped before onLeave so that no late report can write through them.
            screen->m_onResult = nullptr;
            screen->m_onMatchResult = nullptr;
            screen->onLeave();
        }
        director.frames(1);
        // An empty seed ends the fixed dealing, so tests that run later in the same process do not
        // inherit this deal.
        HuaPaiCanvas::setGameSeed(std::nullopt);
        pagetest::PageTest::TearDown();
    }

    void frame()
    {
        CGlobalNode::getInstance()->update(kFrame);
        director.frames(1);
    }

    // Frames until done() or the limit of game seconds; the player plays the first card he may whenever his
    // turn waits for him, through touches on the table where the card is drawn.
    bool runUntil(const std::function<bool()>& done, float seconds = 120.f)
    {
        // The condition is tested before any card is played. A condition that already holds costs
        // no frame, and the game stops exactly where the test wants to look at it.
        for (float t = 0; t < seconds; t += kFrame) {
            if (done())
                return true;
            // Looked up again in each frame, since a game that ends can take the screen with it
            // and a kept pointer would dangle.
            HuaPaiUI* screen = HuaPaiUI::existing();
            CGameTable* table = screen ? screen->canvas()->table() : nullptr;
            // While the canvas is blocked, by a match's opening for example, no touch is sent, but
            // the frames go on so that the opening can run out.
            if (table && !screen->canvas()->blocked())
                playFirstCard(screen, table);
            frame();
        }
        // The last frame of the loop may have met the condition, so it is asked once more before
        // the run counts as timed out.
        return done();
    }

    // Aims at the middle of the card, half a width and half a height from its x and y, and
    // converts the point to window coordinates. Passing it to the screen's touch handler tests the
    // hit detection as well as the table's rules.
    static void touchCard(HuaPaiUI* screen, const CGameCard* card)
    {
        screen->onCanvasTouchEnded(
            screen->canvas()->windowPoint(card->x + kCardWidth / 2, card->y + kCardHeight / 2));
    }

    // The first card the hand may play, touched twice (raised, then played); when the table asks which card to
    // take, the first of the played card's suit.
    static void playFirstCard(HuaPaiUI* screen, CGameTable* table)
    {
        const CGameCard* played = table->area(AREA_MATCH)->frontCard();
        // The choice between table cards is handled before the hand, because the played card is
        // waiting for its partner. If no undimmed card of the suit is found, control falls through
        // to the hand check below.
        if (table->redChoosing == 1 && played != nullptr) {
            // A dim of 0 marks a card that may be taken; darkened cards are passed over, here and
            // in the hand.
            for (CGameCard* c : cardsOfSameSuit(played, table->area(AREA_TABLE)->cards()))
                if (c->dim == 0.f) {
                    touchCard(screen, c);
                    return;
                }
        }
        // With any other value the table is not waiting for a hand card, so nothing is touched and
        // runUntil simply runs another frame.
        if (table->redSelecting != 1)
            return;
        for (CGameCard* c : table->area(AREA_RED_HAND)->cards())
            if (c->dim == 0.f) {
                // touchCard reads the card's position anew on each call, so the second touch still
                // lands if the first has moved the card.
                touchCard(screen, c);
                touchCard(screen, c);
                return;
            }
    }

    // One settlement panel serves both the question whether to stop and the final result; title 2
    // tells them apart. This and showingResult are therefore never true together, and both are
    // false while the panel is hidden or no screen exists.
    static bool asking()
    {
        HuaPaiUI* s = HuaPaiUI::existing();
        return s && s->settlementPanel()->isVisible() && s->settlementTitle(2)->isVisible();
    }
    static bool showingResult()
    {
        HuaPaiUI* s = HuaPaiUI::existing();
        return s && s->settlementPanel()->isVisible() && !s->settlementTitle(2)->isVisible();
    }

    // The vector is captured by reference and must outlive the game; TearDown clears the callback
    // for tests that end early. A failed ASSERT returns without a value, which a function
    // returning a pointer cannot do, hence the EXPECT and the explicit null return.
    HuaPaiUI* startSingle(std::vector<int>& results)
    {
        HuaPaiUI* screen = HuaPaiUI::getInstance();
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr)
            return nullptr;
        screen->startGame(0, red, blue);
        screen->m_onResult = [&results](int r) { results.push_back(r); };
        return screen;
    }

    CGeneral* red = nullptr;
    CGeneral* blue = nullptr;
};

TEST_F(FlowerCardScreen, ASingleGameWonByStoppingReportsThreeAtOnceAndGivesTheGeneratorBack)
{
    seedRandom(77);
    // Taken after seeding and compared at the end: a card game that drew from the campaign's
    // generator without restoring it would change every later campaign roll.
    const std::uint32_t campaign = randomState();
    std::vector<int> results;
    HuaPaiUI* screen = startSingle(results);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->pointsText(0), "Points: 0");
    ASSERT_TRUE(runUntil(asking));
    EXPECT_TRUE(screen->settlementButton(10)->isVisible());
    EXPECT_FALSE(screen->settlementButton(12)->isVisible());
    EXPECT_FALSE(screen->settlementButton(13)->isVisible()) << "leaving is for matches";
    // Button 11 stops and takes the win, while 10 plays on. Stopping in a single game closes the
    // screen inside this call, so the screen pointer must not be used afterwards.
    screen->onDecisionButton(11);
    EXPECT_EQ(results, std::vector<int>{3}) << "without the settlement's confirm";
    EXPECT_EQ(HuaPaiUI::existing(), nullptr) << "the screen is gone; the next getter makes a new one";
    EXPECT_EQ(randomState(), campaign);
    frame();
}

TEST_F(FlowerCardScreen, AGameWithoutWinnerShowsAnEmptyListAndReportsNothingWon)
{
    std::vector<int> results;
    HuaPaiUI* screen = startSingle(results);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(runUntil(asking));
    // Declining the only stop this deal offers lets the hands run out with nobody winning, which
    // leads to the result panel instead of another question.
    screen->onDecisionButton(10);
    ASSERT_TRUE(runUntil(showingResult));
    EXPECT_TRUE(screen->settlementTitle(3)->isVisible());
    EXPECT_FALSE(screen->settlementTitle(4)->isVisible());
    auto* list = static_cast<ui::ScrollView*>(screen->settlementList());
    EXPECT_EQ(list->getInnerContainerSize().height, 383.f);
    // Entries may stay in the container while hidden, so visibility is checked and not the number
    // of children.
    for (Node* entry : list->getInnerContainer()->getChildren())
        EXPECT_FALSE(entry->isVisible()) << entry->getTag();
    EXPECT_TRUE(screen->settlementButton(12)->isVisible());
    // Unlike a stop, a finished game reports nothing until its result is confirmed, so the vector
    // has to be empty here and hold a single 0 after the confirmation.
    EXPECT_TRUE(results.empty());
    screen->onResultConfirmed();
    EXPECT_EQ(results, std::vector<int>{0});
    frame();
}

TEST_F(FlowerCardScreen, AComputerWinShowsItsCombinationsAndConfirmingReportsZero)
{
    // Replaces the seed from SetUp and must come before startSingle, which deals the cards.
    HuaPaiCanvas::setGameSeed(kComputerWinsSeed);
    std::vector<int> results;
    HuaPaiUI* screen = startSingle(results);
    ASSERT_NE(screen, nullptr);
    // Waiting for either panel ends the run at once if the player is asked first, and the next
    // assertion then names the reason instead of a timeout.
    ASSERT_TRUE(runUntil([] { return asking() || showingResult(); }));
    ASSERT_TRUE(showingResult()) << "the computer stops first with this deal";
    EXPECT_TRUE(screen->settlementTitle(4)->isVisible());
    auto* list = static_cast<ui::ScrollView*>(screen->settlementList());
    // Counts only the visible entries, which must match the computer's combinations one for one.
    int shown = 0;
    for (Node* entry : list->getInnerContainer()->getChildren())
        shown += entry->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(screen->canvas()->table()->blueCombos.size()));
    EXPECT_NE(screen->pointsText(1), "Points: 0") << "the computer's panel shows its points";
    screen->onResultConfirmed();
    // A computer win gives the same 0 as a game without a winner; the caller learns only that the
    // player did not win.
    EXPECT_EQ(results, std::vector<int>{0});
    frame();
}

TEST_F(FlowerCardScreen, WithTheRulesOrDetailsOpenTheTableNeitherAdvancesNorHearsClicks)
{
    std::vector<int> results;
    HuaPaiUI* screen = startSingle(results);
    ASSERT_NE(screen, nullptr);
    CGameTable* table = screen->canvas()->table();
    // Since runUntil tests its condition before playing, it returns with the player's turn open
    // and no card played. The count of 8 cards checked below relies on that.
    ASSERT_TRUE(runUntil([table] { return table->redSelecting == 1; }, 30.f)) << "the deal ends";
    // Openers and closers are paired by index. The rules button is its own counterpart: pressing
    // it a second time closes the rules.
    const std::function<void()> openers[] = {[screen] { screen->onRulesButton(); },
                                             [screen] { screen->onRedPanelClicked(); }};
    const std::function<void()> closers[] = {[screen] { screen->onRulesButton(); },
                                             [screen] { screen->onDetailsClosed(); }};
    for (int k = 0; k < 2; ++k) {
        openers[k]();
        CGameCard* first = table->area(AREA_RED_HAND)->cards().front();
        // The card's resting height is kept for an exact comparison: even a slight lift after the
        // touch would show.
        const float y = first->y;
        touchCard(screen, first);
        // 120 frames are two seconds of game time, enough for a raise or a play to show if the
        // touch had got through.
        for (int f = 0; f < 120; ++f)
            frame();
        EXPECT_EQ(first->y, y) << "panel " << k << ": the click raised nothing";
        EXPECT_EQ(table->area(AREA_RED_HAND)->count(), 8) << "panel " << k;
        closers[k]();
        EXPECT_FALSE(screen->canvas()->blocked());
    }
    // A single touch raises the card without playing it, so it is still the front card of the hand
    // two frames later. Raising lowers y, hence the check for less than the base line.
    touchCard(screen, table->area(AREA_RED_HAND)->cards().front());
    frame();
    frame();
    EXPECT_LT(table->area(AREA_RED_HAND)->cards().front()->y, CRedShouPai::kBaseY) << "open again, it hears";
}

TEST_F(FlowerCardScreen, ATenthGameLeavesTheRegistryAsTheFirstDidAndTheGeneratorAsItWas)
{
    seedRandom(5);
    const std::uint32_t campaign = randomState();
    // The size after the first game is the yardstick, not the size before it, because resources
    // loaded once may rightly stay. Growth from game to game would show in the last comparison.
    std::size_t afterFirst = 0;
    for (int game = 0; game < 10; ++game) {
        std::vector<int> results;
        HuaPaiUI* screen = startSingle(results);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(runUntil(asking)) << "game " << game;
        screen->onDecisionButton(11);
        ASSERT_EQ(results, std::vector<int>{3});
        // The frame runs before the size is read, so the first and the tenth reading are taken at
        // the same point of a game's end.
        frame();
        if (game == 0)
            afterFirst = CResourceRegistry::getInstance()->size();
    }
    EXPECT_EQ(CResourceRegistry::getInstance()->size(), afterFirst);
    EXPECT_EQ(randomState(), campaign);
}

// The match opening's number swings in to the games counter: midway it stands well off the straight line from
// where it set out, and it ends on the counter.
TEST_F(FlowerCardScreen, TheMatchNumberFliesToTheCounterOnACurve)
{
    HuaPaiUI* screen = HuaPaiUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->startMatch(red, blue, 3);
    Node* holder = screen->openingNode()->getChildByTag(2);
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildrenCount(), 1u) << "the number is drawn";
    Node* number = holder->getChildren().front();
    // The number loses its parent when it lands, and the loop still has to ask it for that parent.
    // Without this reference the node could be freed and the pointer would dangle.
    number->retain();
    std::vector<Vec2> path;
    for (float t = 0; t < 10.f && number->getParent() != nullptr; t += kFrame) {
        // Only changed positions are stored, so frames in which the number rests add nothing, and
        // five entries really mean movement. The first position is stored in any case.
        if (path.empty() || number->getPosition() != path.back())
            path.push_back(number->getPosition());
        frame();
    }
    // Released before the next ASSERT, because a failing ASSERT returns at once and would leave
    // the node retained.
    number->release();
    ASSERT_GE(path.size(), 5u) << "the number flew";
    const Vec2 from = path.front();
    const Vec2 to = path.back();
    float farthest = 0.f;
    for (const Vec2& at : path) {
        // Distance from the chord between the start and the end.
        const Vec2 chord = to - from;
        // The cross product divided by the chord's length is the distance from the straight line.
        // With a chord of (100, 0) and a point at (50, 30) from the start it is 3000 / 100 = 30,
        // above the limit of 20. The lower bound of 1 avoids a division by zero if the number ends
        // where it began.
        const float off = std::abs(chord.cross(at - from)) / std::max(chord.length(), 1.f);
        farthest = std::max(farthest, off);
    }
    EXPECT_GT(farthest, 20.f) << "the number flew straight";
}

// A one-game match: stopping on the offered combination costs the computer five money a point; with the
// computer not ruined the match is won by the money (1), and the money won goes with it.
TEST_F(FlowerCardScreen, AOneGameMatchReportsByTheMoneyAndTheVisitorHearsOnlyTheResult)
{
    // The same one-game match is played twice, against an ordinary general and against the
    // visitor; only the callback that hears the outcome differs.
    for (const bool visitor : {false, true}) {
        CGeneral* opponent = visitor ? general(HuaPaiUI::kCardVisitor) : blue;
        HuaPaiUI* screen = HuaPaiUI::getInstance();
        ASSERT_NE(screen, nullptr);
        screen->startMatch(red, opponent, 1);
        std::vector<int> single;
        std::vector<std::pair<int, int>> match;
        screen->m_onResult = [&single](int r) { single.push_back(r); };
        screen->m_onMatchResult = [&match](int r, int won) { match.emplace_back(r, won); };
        EXPECT_TRUE(screen->canvas()->blocked()) << "the opening plays first";
        ASSERT_TRUE(runUntil(asking));
        EXPECT_EQ(screen->gamesInMatch(), 1);
        EXPECT_GT(screen->stake(), 0);
        EXPECT_TRUE(screen->settlementButton(13)->isVisible()) << "a match may be left";
        // Worked out before the decision, while the stake can still be read. From 60, a stake of
        // 40 leaves the computer 20 and the expected code is 1; a stake of 60 or more leaves 0 and
        // the code is 3.
        const int blueAfter = std::max(0, HuaPaiUI::kMatchMoney - screen->stake());
        const int expected = blueAfter == 0 ? 3 : 1;
        screen->onDecisionButton(11);
        if (visitor) {
            EXPECT_EQ(single, std::vector<int>{expected});
            EXPECT_TRUE(match.empty());
        } else {
            EXPECT_TRUE(single.empty());
            // The money reported is what the computer really lost, so a stake larger than its
            // purse counts only up to the purse.
            ASSERT_EQ(match.size(), 1u);
            EXPECT_EQ(match[0], std::make_pair(expected, HuaPaiUI::kMatchMoney - blueAfter));
        }
        frame();
    }
}

// The match's money, told through the table's own events: the player stops on 8 points and the computer goes
// from 60 to 20; in the next game the computer stops on 16 points, which leaves the player nothing, and
// confirming ends the match lost with the money won of 60 - 20.
TEST_F(FlowerCardScreen, AMatchMovesTheMoneyByFivePerPointAndEndsWhenThePlayerHasNone)
{
    HuaPaiUI* screen = HuaPaiUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->startMatch(red, blue, 3);
    std::vector<std::pair<int, int>> match;
    screen->m_onMatchResult = [&match](int r, int won) { match.emplace_back(r, won); };
    // The run ends in the first frame with an unblocked canvas, before a card is touched, so the
    // events posted below meet a fresh first game.
    ASSERT_TRUE(runUntil([screen] { return !screen->canvas()->blocked(); }, 10.f)) << "the opening";
    EXPECT_EQ(screen->gamesPlayed(), 1);
    // One combination worth 8 points, at five money a point a stake of 40. The prompt holds
    // pointers to this list, so both locals have to stay alive while the question is open.
    const TComboList eight{{2, 8}};
    TRedComboPrompt prompt{&eight, &eight};
    // Posting the table's own event opens the question without playing up to a combination, which
    // makes the points exact.
    CEventDispatcher::getInstance()->postEvent("107", 0, 0, &prompt);
    ASSERT_TRUE(asking());
    EXPECT_EQ(screen->stake(), 40);
    screen->onDecisionButton(11);
    EXPECT_EQ(screen->blueMoney(), 20);
    // The player's purse stays at 60: what the computer loses is counted as money won and not
    // added to it.
    EXPECT_EQ(screen->redMoney(), 60);
    EXPECT_EQ(screen->gamesPlayed(), 2) << "the next game begins";
    EXPECT_TRUE(match.empty());

    // The combinations are set before the event because the settlement takes the points from the
    // table. The table is fetched again here, since the next game has begun by now.
    screen->canvas()->table()->blueCombos = {{0, 16}};
    CEventDispatcher::getInstance()->postEvent("105", CGameTable::RESULT_BLUE, 0, nullptr);
    ASSERT_TRUE(showingResult());
    EXPECT_TRUE(screen->settlementTitle(4)->isVisible());
    EXPECT_EQ(screen->redMoney(), 0) << "16 points cost 80, of which the player has 60";
    EXPECT_FALSE(screen->settlementButton(13)->isVisible()) << "nothing left to leave with";
    screen->onResultConfirmed();
    ASSERT_EQ(match.size(), 1u);
    // Code 0 is the lost match; the 40 is still the money taken from the computer, 60 - 20,
    // although the player ended with nothing.
    EXPECT_EQ(match[0], std::make_pair(0, 40));
    frame();
}

// With the window's screens installed, the flower-card game of a contest is played on the screen and its
// answer is the screen's; the leaf-card game is still answered at once.
TEST_F(FlowerCardScreen, TheWindowsScreensPlayTheFlowerCardGameOnItsScreen)
{
    installCampaignWindowScreens();
    std::vector<int> results;
    // The first argument selects the flower-card game. The screen is expected to exist as soon as
    // this call returns, with no result reported yet.
    awayservices::screens()->startCardGame(true, red, blue, 0, [&results](int r) { results.push_back(r); });
    HuaPaiUI* screen = HuaPaiUI::existing();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(results.empty()) << "not the instant loss";
    ASSERT_TRUE(runUntil(asking));
    screen->onDecisionButton(11);
    EXPECT_EQ(results, std::vector<int>{3});
    frame();
    removeCampaignWindowScreens();
}

} // namespace
