// The three match screens over the connection's message seam: the wait's timer, one message handler however
// often a screen is shown, the battlefield's corps rows from the lobby fixtures, the match commands and what
// the matched codes start (the games recorded), each reply checked before anything starts.
#include "../PageFixture.h"
#include "KtqConfigFolder.h"
#include "MatchConnection.h"

#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "common/LanguageManager.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "gui/online/CNetMatchBattleUI.h"
#include "gui/online/CNetMatchSoloUI.h"
#include "gui/online/CNetMatchUI.h"
#include "gui/widgets/CGeneralHead.h"
#include "launch/BattleSetup.h"
#include "launch/BattleTestSetup.h"
#include "launch/CSection.h"
#include "launch/NetMatchLinks.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

// Fixture for the card, duel and battlefield screens. Server codes are pushed in through the
// connection, and the places where a game would start are replaced by lambdas that append to
// started, duelMoves and sections, so a test can check both that a game starts and the values it
// gets.
class MatchScreens : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        pagetest::PageTest::SetUp();
        match = std::make_unique<MatchConnection>("p 7&x");
        connection = match->connection;
        // The game's own lobby configuration and battle set-up, with the section switch, the games and the duel's
        // moves recorded.
        TNetMatchStarts doubles = netMatchGameStarts([this](int kind) { sections.push_back(kind); });
        doubles.leafCards = [this](CGeneral* self, CGeneral* enemy) { started.push_back({"cards", self, enemy}); };
        doubles.duel = [this](CGeneral* self, CGeneral* enemy) { started.push_back({"duel", self, enemy}); };
        doubles.duelMoves = [this](const TDuelMoves& moves) { duelMoves.push_back(moves); };
        // The call returns the start functions that were installed before, which TearDown needs to
        // put back.
        previousStarts = setNetMatchStarts(std::move(doubles));
    }
    void TearDown() override
    {
        // The screens go before the start functions and the connection are exchanged, since they
        // work with both.
        CNetMatchUI::destroyInstance();
        CNetMatchSoloUI::destroyInstance();
        CNetMatchBattleUI::destroyInstance();
        // The installed lambdas capture this fixture, so they must be replaced before it is
        // destroyed.
        setNetMatchStarts(std::move(previousStarts));
        match.reset();
        pagetest::PageTest::TearDown();
    }
    // One second of the game's scheduler per tick, as the timer runs in the window.
    static void seconds(int n)
    {
        // Whole seconds are fed in one at a time, since a single long update would not exercise
        // the timer as a running game does.
        for (int i = 0; i < n; ++i)
            Director::getInstance()->getScheduler()->update(1.0f);
    }
    // A missing label gives "(none)" and an empty one gives "", so a check for an empty name also
    // proves that the label is there. The parent must exist.
    static std::string text(Node* parent, int tag)
    {
        auto* label = dynamic_cast<ui::Text*>(parent->getChildByTag(tag));
        return label != nullptr ? label->getString() : "(none)";
    }
    std::string fullName(int id)
    {
        char buffer[256] = "";
        return general(id)->getFullName(buffer, sizeof buffer);
    }

    struct Started {
        std::string what;
        CGeneral* self;
        CGeneral* enemy;
    };
    std::unique_ptr<MatchConnection> match;
    CHttpConnect* connection = nullptr;
    TNetMatchStarts previousStarts;
    std::vector<Started> started;
    std::vector<TDuelMoves> duelMoves;
    std::vector<int> sections;
};

} // namespace

TEST_F(MatchScreens, TheTimerCountsTheWaitAndStartsAgainAfterAnHour)
{
    CNetMatchUI* screen = CNetMatchUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->show();
    EXPECT_FALSE(screen->isWaiting());
    connection->deliverPush(3004, "{}");
    ASSERT_TRUE(screen->isWaiting());
    // The frame the wait starts in: the scheduler takes the new timer up and counts from here.
    Director::getInstance()->getScheduler()->update(0.f);
    EXPECT_FALSE(screen->matchButton()->isEnabled());
    // The after values count from the start of the wait. At 3599 seconds the text reads 59:59, one
    // more tick brings it back to 00:00, and 3601 shows 00:01.
    const struct {
        int after;
        const char* shown;
    } cases[] = {{0, "00:00"},   {9, "00:09"},    {10, "00:10"},   {61, "01:01"},
                 {600, "10:00"}, {3599, "59:59"}, {3600, "00:00"}, {3601, "00:01"}};
    int elapsed = 0;
    for (const auto& c : cases) {
        // Only the difference to the previous case is ticked, so going from 600 to 3599 runs 2999
        // updates on the same wait.
        seconds(c.after - elapsed);
        elapsed = c.after;
        EXPECT_EQ(screen->timerText()->getString(), c.shown) << c.after << " s";
    }
    // This code ends the wait: the button works again and the text goes back to zero. The five
    // further seconds would read 00:05 if the timer were still scheduled.
    connection->deliverPush(3012, "{}");
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_TRUE(screen->matchButton()->isEnabled());
    EXPECT_EQ(screen->timerText()->getString(), "00:00");
    seconds(5);
    EXPECT_EQ(screen->timerText()->getString(), "00:00") << "a cancelled wait stops counting";
}

TEST_F(MatchScreens, ShowingAScreenTwiceLeavesOneMessageHandler)
{
    CNetMatchUI* cards = CNetMatchUI::getInstance();
    CNetMatchBattleUI* battle = CNetMatchBattleUI::getInstance();
    CNetMatchSoloUI* duel = CNetMatchSoloUI::getInstance();
    ASSERT_TRUE(cards && battle && duel);
    // The card and battlefield screens give up their handler on closing, so each leaves the count
    // at zero for the next one.
    for (CNetMatchScreen* screen : std::vector<CNetMatchScreen*>{cards, battle}) {
        screen->show();
        screen->show();
        EXPECT_EQ(connection->messageListenerCount(), 1u);
        screen->close();
        EXPECT_EQ(connection->messageListenerCount(), 0u) << "closing removes it";
    }
    duel->show();
    duel->show();
    EXPECT_EQ(connection->messageListenerCount(), 1u);
    // This code hides the duel screen but leaves its handler in place, because the moves of the
    // duel arrive later through the same connection. Showing the screen again must reuse that
    // handler and not add a second.
    connection->deliverPush(4002, "{}");
    EXPECT_FALSE(duel->isVisible());
    EXPECT_EQ(connection->messageListenerCount(), 1u) << "the duel screen keeps its handler for the duel's moves";
    duel->show();
    EXPECT_EQ(connection->messageListenerCount(), 1u);
}

TEST_F(MatchScreens, TheBattlefieldShowsSixRowsASideFromTheLobbyCorps)
{
    CNetMatchBattleUI* screen = CNetMatchBattleUI::getInstance();
    ASSERT_NE(screen, nullptr);
    const CArmyType* typeOne = CArmyTypeManager::getInstance()->getArmyType(1);
    ASSERT_NE(typeOne, nullptr);
    {
        // The configuration folder exists for this block alone, so the rows checked below are
        // those the screen took over while it was being shown.
        KtqConfigFolder fixture("two");
        screen->show();
    }
    // Each row is general, army type and soldiers. The first two come from the lobby fixture; the
    // remaining four are the filler for a side with fewer than six corps: no general (-1), army
    // type 1 and 500 soldiers.
    const std::vector<NetCorpsRow> twoA = {{1, 2, 1200}, {11, 3, 800}, {-1, 1, 500},
                                           {-1, 1, 500}, {-1, 1, 500}, {-1, 1, 500}};
    for (std::size_t i = 0; i < kShownCorps; ++i) {
        const NetCorpsRow& row = screen->rows(0)[i];
        EXPECT_EQ(row.general, twoA[i].general) << "row " << i;
        EXPECT_EQ(row.armyType, twoA[i].armyType) << "row " << i;
        EXPECT_EQ(row.soldiers, twoA[i].soldiers) << "row " << i;
    }
    EXPECT_EQ(text(screen->corpsList(0)->getChildByTag(0), 0), fullName(1));
    EXPECT_EQ(text(screen->corpsList(0)->getChildByTag(1), 6), "800");
    for (int i = 2; i < 6; ++i) {
        Node* row = screen->corpsList(1)->getChildByTag(i);
        // The name label exists but is empty, and the attack, defence and type name come from army
        // type 1 alone.
        EXPECT_EQ(text(row, 0), "") << "no general, row " << i;
        EXPECT_EQ(text(row, 2), std::to_string(typeOne->ShortAttack)) << "row " << i;
        EXPECT_EQ(text(row, 4), std::to_string(typeOne->ShortDefense)) << "row " << i;
        EXPECT_EQ(text(row, 6), "500") << "row " << i;
        EXPECT_EQ(text(row, 7), typeOne->getNameText()) << "row " << i;
    }
    EXPECT_EQ(screen->sideHead(1)->getParent(), screen->sideBox(1)) << "the leader's portrait sits on his side's box";

    {
        KtqConfigFolder fixture("eight");
        screen->show();
    }
    // The set-up keeps all eight corps of the side, while the screen shows the first six of them.
    EXPECT_EQ(battleSetup().sideB.size(), 8u);
    EXPECT_EQ(screen->rows(1)[0].general, 2);
    EXPECT_EQ(screen->rows(1)[5].soldiers, 1600) << "the sixth corps is the last shown";
    // The screen has now been shown twice with different corps. A second showing that added
    // portraits without removing the old ones would leave two under a row.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(screen->corpsList(side)
                          ->getChildByTag(i)
                          ->getChildByTag(CNetMatchBattleUI::kRowPortraitTag)
                          ->getChildrenCount(),
                      1u)
                << "one portrait per row after two showings";
}

TEST_F(MatchScreens, AMatchPressSendsOnlyOnceTheSideOrGeneralIsChosen)
{
    CNetMatchBattleUI* battle = CNetMatchBattleUI::getInstance();
    ASSERT_NE(battle, nullptr);
    KtqConfigFolder fixture("two");
    battle->show();
    // The queue length is taken after the screen is shown, so anything queued by showing it does
    // not count as a match request.
    const std::size_t before = connection->queuedCount();
    tap(battle->matchButton());
    EXPECT_EQ(connection->queuedCount(), before) << "no side chosen";
    // The side is chosen by tapping the leader's portrait. The box of that side is then selected
    // and disabled, and the marker moves to it.
    tap(battle->sideHead(1)->getFrame());
    EXPECT_EQ(battle->chosenSide(), 1);
    EXPECT_TRUE(battle->sideBox(1)->isSelected());
    EXPECT_FALSE(battle->sideBox(1)->isEnabled());
    EXPECT_TRUE(battle->sideMarker(1)->isVisible());
    EXPECT_FALSE(battle->sideMarker(0)->isVisible());
    tap(battle->matchButton());
    // The one entry comes from the second press, and its corpsid is the index of the chosen side.
    EXPECT_EQ(match->queued("bfgamematch"), (std::vector<std::string>{"pid=p%207%26x&corpsid=1"}));

    CNetMatchUI* cards = CNetMatchUI::getInstance();
    ASSERT_NE(cards, nullptr);
    cards->show();
    cards->onMatchClicked();
    EXPECT_TRUE(match->queued("cardgamematch").empty()) << "no general chosen";
    cards->onPickGeneral();
    pickInTable(general(11));
    ASSERT_EQ(cards->chosenGeneral(), 11);
    EXPECT_EQ(cards->generalNameText()->getString(), fullName(11));
    // The value sent with the request is the sum of abilities 27 and 26, while the first ability
    // label shows ability 27 by itself behind its caption.
    const int weight = general(11)->getAbility(27) + general(11)->getAbility(26);
    EXPECT_EQ(cards->abilityText(0)->getString(), std::string(CLanguageManager::getInstance()->getText(6036)) + " " +
                                                      std::to_string(general(11)->getAbility(27)));
    cards->onMatchClicked();
    EXPECT_EQ(match->queued("cardgamematch"),
              (std::vector<std::string>{"pid=p%207%26x&generalid=11&generalability=" + std::to_string(weight)}));
    // Leaving only queues the command. The screen stays open until the server answers, so a press
    // alone must not hide it.
    cards->onLeaveClicked();
    EXPECT_EQ(match->queued("leavecardgamehall"), (std::vector<std::string>{"pid=p%207%26x"}));
    EXPECT_TRUE(cards->isVisible()) << "the screen waits for the server's answer";
}

TEST_F(MatchScreens, TheMatchedCodesStartTheirGamesWithTheParsedValues)
{
    CNetMatchUI* cards = CNetMatchUI::getInstance();
    CNetMatchSoloUI* duel = CNetMatchSoloUI::getInstance();
    CNetMatchBattleUI* battle = CNetMatchBattleUI::getInstance();
    ASSERT_TRUE(cards && duel && battle);

    cards->show();
    // General 4321 does not exist, so the reply is dropped whole: no game starts and the screen
    // stays open for the valid reply that follows.
    connection->deliverPush(3006, R"({"selfgeneralid": 11, "enemygeneralid": 4321})");
    EXPECT_TRUE(started.empty()) << "a general that does not exist starts nothing";
    EXPECT_TRUE(cards->isVisible());
    connection->deliverPush(3006, R"({"selfgeneralid": 11, "enemygeneralid": 2})");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].what, "cards");
    EXPECT_EQ(started[0].self, general(11));
    EXPECT_EQ(started[0].enemy, general(2));
    EXPECT_FALSE(cards->isVisible());

    duel->show();
    connection->deliverPush(4006, R"({"selfgeneralid": 12, "enemygeneralid": 3})");
    // The recorder is shared by both kinds of game, so the duel is the second entry and its name
    // tells it from the card game.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].what, "duel");
    EXPECT_EQ(started[1].self, general(12));
    EXPECT_EQ(started[1].enemy, general(3));
    EXPECT_FALSE(duel->isVisible());
    // The player's list has three moves where five are needed, and the complete enemy list does
    // not save the message.
    connection->deliverPush(
        4009, R"({"selfskilllist": [1, 2, 3], "enemyskilllist": [1, 2, 3, 4, 5], "seed": 7, "reverse": 1})");
    EXPECT_TRUE(duelMoves.empty()) << "a short move list is ignored";
    connection->deliverPush(
        4009, R"({"selfskilllist": [1, 2, 3, 4, 5], "enemyskilllist": [5, 4, 3, 2, 1], "seed": 77, "reverse": 1})");
    ASSERT_EQ(duelMoves.size(), 1u) << "the moves reach the duel after its match screen closed";
    // The two lists run in opposite directions, so moves that reached the wrong side would be
    // noticed.
    EXPECT_EQ(duelMoves[0].self, (std::array<int, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(duelMoves[0].enemy, (std::array<int, 5>{5, 4, 3, 2, 1}));
    EXPECT_EQ(duelMoves[0].seed, 77);
    EXPECT_EQ(duelMoves[0].reverse, 1);

    battle->show();
    // Positions, seed and idtype are absent here; the section must not change on a partial reply,
    // since the battle set-up is filled from these members.
    connection->deliverPush(5006, R"({"selfcorpsid": 1, "enemycorpsid": 0})");
    EXPECT_TRUE(sections.empty()) << "a reply lacking members is ignored";
    connection->deliverPush(5006, R"({"selfcorpsid": 1, "enemycorpsid": 0, "selfcorpsposition": 3,
        "enemycorpsposition": 5, "seed": 4242, "idtype": 2})");
    EXPECT_EQ(sections, (std::vector<int>{CSection::kBattleTest}));
    // The set-up is read after the section switch was recorded. The numbers in the reply differ
    // for most members, so values that changed places would show: corps 1 at position 3 against
    // corps 0 at position 5, with seed 4242 and idtype 2.
    const TBattleTestSetup& setup = battleTestSetup();
    EXPECT_EQ(setup.online, 1);
    EXPECT_EQ(setup.ownKind, 1);
    EXPECT_EQ(setup.ownPosition, 3);
    EXPECT_EQ(setup.enemyKind, 0);
    EXPECT_EQ(setup.enemyPosition, 5);
    EXPECT_EQ(setup.seed, 4242u);
    EXPECT_EQ(setup.idType, 2);
    EXPECT_EQ(setup.returnFlag, 0);
    EXPECT_FALSE(battle->isVisible());
}
