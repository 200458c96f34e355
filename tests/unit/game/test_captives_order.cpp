// The captives order over the small world: each fate, with and without its report lines, and what it changes of
// the captives, of the holder's leader and of the fight that took them.
#include "RecordsNotices.h"
#include "WorldFixture.h"

#include "common/GameRandom.h"
#include "common/ReportLog.h"
#include "game/orders/Captives.h"
#include "general/CGeneral.h"
#include "general/CWork.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

// Compares pointers, not officers by value, so it is true only when this very object is in the
// list.
bool holds(const std::vector<CGeneral*>& list, const CGeneral* g)
{
    return std::find(list.begin(), list.end(), g) != list.end();
}

class CaptivesOrder : public WorldFixture {
protected:
    void SetUp() override
    {
        // The base fixture runs first because the pointers below are fetched from its world; a
        // repeated SetUp must fetch them again.
        WorldFixture::SetUp();
        ruler = leader(0);
        ruler->prestige = 1000;
        ruler->notoriety = 500;
        fight = officer(1)->getWork();
    }
    void TearDown() override
    {
        // Both lists are emptied by hand before the world goes, so no pointer to a captive stays
        // behind in the fight's work.
        fight->capturedNow.clear();
        fight->prisoners.clear();
        fight->reset();
        // The report log is a singleton and outlives the fixture; lines left in it would be
        // counted by reports() in the next case.
        CReportLog::getInstance()->clear();
        WorldFixture::TearDown();
    }
    // Officer 13 of camp 1 taken in the player's fight.
    CGeneral* takeCaptive()
    {
        // The captive has to look the same from both sides: his own state says captured, and both
        // lists of the fight name him.
        CGeneral* g = officer(3);
        g->setPersonalState(CGeneral::kCaptiveInField);
        fight->capturedNow.push_back(g);
        fight->prisoners.push_back(g);
        return g;
    }
    std::size_t reports() const { return CReportLog::getInstance()->lines().size(); }

    CGeneral* ruler = nullptr;
    CWork* fight = nullptr;
    RecordsNotices notices;
};

TEST_F(CaptivesOrder, EachFateSettlesTheCaptiveMovesTheLeadersStandingAndReportsOnlyWhenAsked)
{
    using orders::CaptiveFate;
    struct Case {
        const char* what;
        CaptiveFate fate;
        bool report;
        int relationToLeader; // the captive's regard for the ruler before
        bool settled;
        int prestige, notoriety; // the ruler's change
        std::size_t reportLines;
        int state; // the captive's personal state after
    };
    // Both recruit rows share the seed, loyalty and compatibility and differ only in regard, 9000
    // against -501, so the refusal can come from nothing else. A refused captive stays in the
    // field as a prisoner.
    const Case cases[] = {
        {"a won recruit", CaptiveFate::kRecruit, false, 9000, true, 0, 0, 0, CGeneral::kServing},
        {"a hostile captive refuses", CaptiveFate::kRecruit, false, -501, false, 0, 0, 0, CGeneral::kCaptiveInField},
        {"an execution, quiet", CaptiveFate::kExecute, false, 0, true, -50, 50, 0, CGeneral::kDead},
        {"an execution, reported", CaptiveFate::kExecute, true, 0, true, -50, 50, 1, CGeneral::kDead},
        {"a release, quiet", CaptiveFate::kRelease, false, 0, true, 25, -10, 0, CGeneral::kServing},
        {"a release, reported", CaptiveFate::kRelease, true, 0, true, 25, -10, 1, CGeneral::kServing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // GoogleTest calls SetUp once per test, not per row, so the world is rebuilt here;
        // otherwise a captive executed in one row would still be dead in the next. The framework's
        // closing TearDown pairs with the last SetUp.
        TearDown();
        SetUp();
        // Seeding after the rebuild gives each row the same run of draws, whatever the rows before
        // it used up.
        seedRandom(7);
        CGeneral* g = takeCaptive();
        g->setRelationWith(ruler, c.relationToLeader);
        // Loyal to nobody and of the ruler's own mind: the friendly one is won whatever the draw.
        g->individuality[0] = 0;
        g->loyalty = 0;
        g->compatibility = ruler->compatibility;
        // The totals are read before the order is carried out, so the checks below measure its
        // change and not an absolute standing.
        const int prestige = ruler->getTotalPrestige();
        const int notoriety = ruler->getTotalNotoriety();
        const int grudge = leader(1)->getRelation(ruler->getId());
        // The notices member is not touched by the rebuild, so its count is zeroed by hand, after
        // the setters above.
        notices.count = 0;

        orders::TCaptivesOrder order;
        order.fate = c.fate;
        order.generals = {g};
        order.holder = camp(0);
        order.fightWork = fight;
        order.report = c.report;
        const orders::TCaptivesOutcome outcome = orders::carryOutCaptives(order);

        EXPECT_EQ(!outcome.settled.empty(), c.settled);
        EXPECT_EQ(holds(fight->capturedNow, g), !c.settled) << "a settled captive leaves the fight's prisoners";
        EXPECT_EQ(g->getPersonalState(), c.state);
        EXPECT_EQ(ruler->getTotalPrestige(), prestige + c.prestige);
        EXPECT_EQ(ruler->getTotalNotoriety(), notoriety + c.notoriety);
        EXPECT_EQ(reports(), c.reportLines);
        // Only a reported execution makes his own leader bear a grudge.
        const bool grudged = c.fate == CaptiveFate::kExecute && c.report;
        EXPECT_EQ(leader(1)->getRelation(ruler->getId()), grudged ? grudge - 10 : grudge);
        // Notices do not depend on the report flag: a quiet release writes no log line yet must
        // still raise the count, while a refusal raises none.
        EXPECT_EQ(notices.count > 0, c.settled);
        if (c.fate == CaptiveFate::kRecruit && c.settled) {
            EXPECT_EQ(g->getCamp(), camp(0));
            EXPECT_EQ(g->getCity(), fight->getCity()) << "he serves in the city of the fight's general";
        }
    }
}

TEST_F(CaptivesOrder, ADismissalLeavesTheOfficersFreeInTheirCityAndNeedsALeader)
{
    CGeneral* g = officer(2);
    g->setRelationWith(ruler, 100);
    // The same order is carried out twice, so the leaderless attempt must leave the officer as he
    // was. No fight is named, since he serves the holder already.
    orders::TCaptivesOrder order;
    order.fate = orders::CaptiveFate::kDismiss;
    order.generals = {g};
    order.holder = camp(0);
    camp(0)->leader = nullptr;
    EXPECT_TRUE(orders::carryOutCaptives(order).settled.empty()) << "nobody to leave without a leader";
    EXPECT_EQ(g->getCamp(), camp(0));
    camp(0)->leader = ruler;
    // Read between the two attempts, so the loss of 50 belongs to the successful one alone.
    const int prestige = ruler->getTotalPrestige();
    EXPECT_EQ(orders::carryOutCaptives(order).settled, std::vector<CGeneral*>{g});
    EXPECT_EQ(g->getCamp(), nullptr);
    EXPECT_EQ(g->getPersonalState(), CGeneral::kFree);
    EXPECT_TRUE(holds(city(2)->getFreeGeneralList(), g));
    // A regard of 100 ends at -450.
    EXPECT_EQ(g->getRelation(ruler->getId()), 100 - 550);
    EXPECT_EQ(ruler->getTotalPrestige(), prestige - 50);
    // The order never sets its report flag, and the single line also shows that the leaderless
    // attempt logged nothing.
    EXPECT_EQ(reports(), 1u) << "a dismissal is always reported";
}

} // namespace
