// The calling page of the palace frame over the small world: visitors of the six kinds in the cities of the
// ring, tokens and call money from the capital (city 1), the nearest free visitor sent walking and listed
// until he arrives. The page is built from the shipped screen file and texts.
#include "../PageFixture.h"
#include "../RecruitPageSupport.h"

#include "general/CWork.h"
#include "general/CGeneral.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/visitors/CCallNpcUI.h"
#include "launch/CommandPageOpener.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "story/VisitorCalls.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CWorldRoad.h"

#include <string>
#include <vector>

namespace {

// The generals who play NPCs 0..29: the walk's arrival knows the called visitors by them.
constexpr int kNpcGenerals[CNpcInfoManager::kCount] = {9038, 9039, 9040, 9041, 9042, 9043, 9044, 9045, 9046, 9047,
                                                       9048, 9049, 9050, 9051, 9052, 9054, 9055, 9063, 9056, 9057,
                                                       9058, 9059, 9060, 9061, 9062, 9064, 9065, 9066, 9067, 9068};

// Each test starts from the same small world: every NPC exists but stands in no city, no kind has
// a token, and city 1 holds 5000. A test therefore names only the visitors it needs, through
// placed(), and nobody else can be found. The managers are singletons, so whatever SetUp writes
// must be put back in TearDown.
class VisitorPages : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        ASSERT_TRUE(loadTinyRoad());
        CWork::setDaySeconds(1.0f);
        CNpcInfoManager* npcs = CNpcInfoManager::getInstance();
        npcs->reset();
        // Slot and id are made equal, so a test may compare found->id with a slot number. With no
        // city a visitor cannot be called at all.
        for (int slot = 0; slot < CNpcInfoManager::kCount; ++slot) {
            CNpcInfo* n = npcs->getNpc(slot);
            n->id = slot;
            n->city = nullptr;
            n->currentTask = CNpcInfo::kNoTask;
            n->callMoney = 700;
            n->generalId = general(kNpcGenerals[slot])->getId();
        }
        CCampManager* camps = CCampManager::getInstance();
        camps->clearCallTokens();
        for (int k = 0; k < visitorcalls::kKinds; ++k)
            camps->setCallType(k, 0);
        // With the 700 set above as call money, one call leaves 4300.
        city(1)->setMoney(5000);
        // createTabPage() finds the page by its kind, so it has to be registered before
        // openedPage() runs.
        CCallNpcUI::registerPage();
    }
    void TearDown() override
    {
        // The page instance is destroyed while its kind is still registered and the managers are
        // still filled; only then are they reset and the base fixture taken down.
        CCallNpcUI::destroyInstance();
        CCallNpcUI::unregisterPage();
        CCampManager::getInstance()->clearCallTokens();
        for (int k = 0; k < visitorcalls::kKinds; ++k)
            CCampManager::getInstance()->setCallType(k, 0);
        CNpcInfoManager::getInstance()->reset();
        CWorldRoad::getInstance()->clearBlockedCells();
        CWork::setDaySeconds(CWork::kDefaultDaySeconds);
        PageTest::TearDown();
    }

    static CNpcInfo* npc(int slot) { return CNpcInfoManager::getInstance()->getNpc(slot); }
    // Puts a visitor in a city and, unless told otherwise, frees him of any task. The table test
    // passes city 0 for "nowhere" and overwrites the city itself afterwards.
    CNpcInfo* placed(int slot, int cityId, int task = CNpcInfo::kNoTask)
    {
        CNpcInfo* n = npc(slot);
        n->city = city(cityId);
        n->currentTask = task;
        return n;
    }
    // Builds the page by its registered kind, as a tab page. If none was made, the cast yields
    // null, so callers assert the result before using it.
    CCallNpcUI* openedPage()
    {
        cocos2d::Node* node = nullptr;
        CComboProtocol* page = nullptr;
        createTabPage(CCallNpcUI::kPageKind, node, page);
        EXPECT_NE(page, nullptr);
        if (page)
            page->showPage(0);
        return dynamic_cast<CCallNpcUI*>(node);
    }
    // A button that is missing counts as off, just like a disabled one.
    static bool confirmOn() { return getFrameButton(0) && getFrameButton(0)->isEnabled(); }
};

// Nearness decides first, the slot second: with 9 and 10 both in city 2 the answer is 9, although
// 10 was placed before him.
TEST_F(VisitorPages, TheNearestFreeVisitorAwayFromTheCapitalIsTheOneCalled)
{
    struct Case {
        const char* what;
        std::vector<std::vector<int>> npcs; // slot, city, task
        int kind;
        int expected; // slot, -1 none
    };
    const Case cases[] = {
        {"the nearer of two scholars", {{7, 3, 57}, {8, 2, 57}}, 1, 8},
        {"a tie goes to the earlier in the row", {{10, 2, 57}, {9, 2, 57}, {11, 4, 57}}, 1, 9},
        {"a wanderer in the capital is never offered", {{13, 1, 57}, {14, 5, 57}}, 2, 14},
        {"a swordsman on task 55 or 56 stays", {{26, 2, 55}, {27, 2, 56}, {28, 4, 3}}, 5, 28},
        {"only swordsmen on their tasks", {{26, 2, 55}, {27, 3, 56}}, 5, -1},
        {"a smith in no city has nowhere to come from", {{23, 0, 57}}, 4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, scholar 8 of the first case would still stand in city 2 and, having the
        // lower slot, win the tie meant for 9.
        for (int slot = 0; slot < CNpcInfoManager::kCount; ++slot)
            npc(slot)->city = nullptr;
        for (const auto& row : c.npcs)
            placed(row[0], row[1], row[2])->city = row[1] ? city(row[1]) : nullptr;
        CNpcInfo* found = visitorcalls::findNearestVisitor(c.kind, city(1));
        EXPECT_EQ(found ? found->id : -1, c.expected);
        // The yes/no question must agree with the search: true exactly when a slot is expected.
        EXPECT_EQ(visitorcalls::hasCallableVisitor(c.kind, city(1)), c.expected >= 0);
    }
}

TEST_F(VisitorPages, ACallSpendsOneTokenAndTheCallMoneyAndTheVisitorIsListedUntilHeArrives)
{
    CCampManager* camps = CCampManager::getInstance();
    camps->setCallType(1, 2);
    CNpcInfo* scholar = placed(8, 2);
    // The farther scholar stays behind, so that after the call there is still somebody to find.
    placed(7, 3);
    CCallNpcUI* page = openedPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->kind(), CCallNpcUI::kOpeningKind);
    EXPECT_FALSE(confirmOn()) << "no wanderer to call";
    tap(page->kindBox(1));
    EXPECT_EQ(page->kind(), 1);
    EXPECT_EQ(page->visitorName(), pagetext::fullName(scholar->getGeneral()));
    EXPECT_NE(page->lineWords(CCallNpcUI::kMoneyLineTag).find("-700/5000"), std::string::npos)
        << page->lineWords(CCallNpcUI::kMoneyLineTag);
    // Searching backwards from position 0 can match only at 0, so this asks whether the line
    // begins with the text.
    EXPECT_EQ(page->lineWords(CCallNpcUI::kMoneyLineTag).rfind(pagetext::text(7009), 0), 0u)
        << "the cost is named, as the empty line names it: " << page->lineWords(CCallNpcUI::kMoneyLineTag);
    EXPECT_NE(page->lineWords(CCallNpcUI::kTokenLineTag).find("2"), std::string::npos);
    ASSERT_TRUE(confirmOn());

    // The frame's confirm button, which no frame hosts here.
    page->confirmPage(0);
    // One of two tokens is gone. The token states are indexed by slot, not by kind: entry 8 reads
    // 1 while scholar 8 walks and -1 once he has arrived.
    EXPECT_EQ(camps->calltype[1], 1);
    EXPECT_EQ(city(1)->getMoney(), 4300);
    EXPECT_EQ(camps->calltokenstate[8], 1);
    // His city changes at the call, not at the arrival. Visitors in the capital are not offered,
    // which is why the next search gives 7.
    EXPECT_EQ(scholar->city, city(1));
    CWork* walk = scholar->getGeneral()->getWork();
    EXPECT_EQ(walk->getType(), 32);
    ASSERT_EQ(page->logLines().size(), 1u);
    EXPECT_NE(page->logLines()[0].find(pagetext::fullName(scholar->getGeneral())), std::string::npos);
    EXPECT_EQ(visitorcalls::findNearestVisitor(1, city(1))->id, 7) << "the one on his way is not offered again";

    // The bound of 20 days lets a walk that does not end fail at the check below instead of
    // looping forever.
    for (int day = 1; day < 20 && !walk->isIdle(); ++day)
        walk->update(day, 0.f);
    EXPECT_TRUE(walk->isIdle());
    EXPECT_EQ(camps->calltokenstate[8], -1);
    // Choosing the kind again refreshes the list, from which the arrived visitor has gone.
    page->selectKind(1);
    EXPECT_TRUE(page->logLines().empty());
    // With 7 removed, only scholar 8 has a city. Finding nobody shows that arrival did not send
    // him back to city 2.
    npc(7)->city = nullptr;
    EXPECT_EQ(visitorcalls::findNearestVisitor(1, city(1)), nullptr) << "he stays in the capital now";
}

// A healer already under way from city 4 to city 6 is called. His new walk must start where the
// old route stood, not at a city.
TEST_F(VisitorPages, AWalkingVisitorSetsOutFromTheFirstPointOfHisRemainingRoute)
{
    CCampManager::getInstance()->setCallType(3, 1);
    CNpcInfo* healer = placed(16, 4);
    CGeneral* g = healer->getGeneral();
    g->startVisitorWork(city(4), city(6));
    g->getWork()->update(1, 0.f);
    ASSERT_NE(g->getWork()->getPath(), nullptr);
    ASSERT_FALSE(g->getWork()->getPath()->empty());
    // Taken as a copy before the call, because the call gives the general other work and the old
    // path must not be read afterwards.
    const CWork::Tile first = g->getWork()->getPath()->front();
    ASSERT_NE(visitorcalls::callNearestVisitor(3, city(1)), nullptr);
    EXPECT_EQ(g->getWork()->getType(), 32);
    // Positions count 36 units to a tile, so a route starting at tile (5, 2) puts him at (180,
    // 72).
    EXPECT_EQ(g->getWork()->posx, first.first * 36);
    EXPECT_EQ(g->getWork()->posy, first.second * 36);
    EXPECT_EQ(healer->city, city(1));
}

// Two refusals follow each other: first the token is missing, then the token is there but the
// money is not. Neither may leave a trace.
TEST_F(VisitorPages, WithoutATokenOrWithTheMoneySpentElsewhereTheCallIsRefused)
{
    CCampManager* camps = CCampManager::getInstance();
    // Smith 24 is the nearer one, so the checks for an unchanged visitor look at his slot.
    placed(23, 3);
    placed(24, 2);
    CCallNpcUI* page = openedPage();
    ASSERT_NE(page, nullptr);
    tap(page->kindBox(4));
    EXPECT_FALSE(confirmOn()) << "no smith token";
    EXPECT_EQ(visitorcalls::callNearestVisitor(4, city(1)), nullptr);
    EXPECT_EQ(camps->calltokenstate[24], -1);

    // The page weighs token and money when a kind is chosen, hence the second selectKind().
    camps->setCallType(4, 1);
    page->selectKind(4);
    ASSERT_TRUE(confirmOn());
    // The money goes on something else while the page stays open.
    city(1)->setMoney(100);
    // The button was enabled while 5000 lay in the city, so the call itself has to compare 700
    // with the 100 left. Token, money, state and city all stay as they were.
    page->confirmPage(0);
    EXPECT_EQ(camps->calltype[4], 1);
    EXPECT_EQ(city(1)->getMoney(), 100);
    EXPECT_EQ(camps->calltokenstate[24], -1);
    EXPECT_EQ(npc(24)->city, city(2));
    page->selectKind(4);
    EXPECT_FALSE(confirmOn());
    // The markup is read here because the check is about the style tag put before the amount held.
    EXPECT_NE(page->lineMarkup(CCallNpcUI::kMoneyLineTag).find("ts=\"21\">/100"), std::string::npos);
}

// Nobody is placed, so the opening kind finds no visitor, and both name and caption fall back to
// dashes.
TEST_F(VisitorPages, AKindWithNobodyToCallSaysSoAndShowsNoVisitor)
{
    CCallNpcUI* page = openedPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->visitorName(), "---");
    EXPECT_EQ(page->captionText(), "---");
    EXPECT_NE(recruittest::talkWords().find("wanderer"), std::string::npos) << recruittest::talkWords();
    EXPECT_TRUE(gamePageOpenerHandles("CCallNpcUI::open")) << "the desk's command 505 opens the page for real";
}

} // namespace
