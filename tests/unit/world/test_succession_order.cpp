// The one handover of a camp's leadership, as the resignation and the death path post it: what both do alike and
// what only a ruler who hands over alive brings.
#include "RecordsNotices.h"
#include "WorldFixture.h"

#include "common/OfficialManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CampSuccession.h"

namespace {

class SuccessionOrder : public WorldFixture {
protected:
    RecordsNotices notices;
};

TEST_F(SuccessionOrder, BothWaysInstallTheHeirAndOnlyAResignationKeepsTheRulerAndSetsItsOwnFame)
{
    for (const bool resignation : {false, true}) {
        SCOPED_TRACE(resignation ? "a resignation" : "a death");
        TearDown();
        SetUp();
        // Camp 1's leader 2 hands over to officer 13 of its capital 3; officer 14 of city 4 looks up to the heir
        // and down on the ruler.
        CCamp* c = camp(1);
        CGeneral* ruler = leader(1);
        CGeneral* heir = officer(3);
        CGeneral* other = officer(4);
        c->leaderOffice = ruler->getOfficial();
        c->inheritorder[0] = heir->getId();
        c->setDs(other);
        ruler->prestige = 1000;
        ruler->notoriety = 0;
        heir->prestige = 0;
        heir->notoriety = 0;
        heir->setLoyalty(90);
        other->setLoyalty(60);
        other->addRelationById(heir->getId(), 1000);
        const succession::Fame resigned = succession::resignationFame(ruler, heir);
        const int rulerLoyalty = ruler->getLoyalty();
        notices.count = 0;

        succession::TSuccession order;
        order.camp = c;
        order.previous = ruler;
        order.heir = heir;
        order.resignation = resignation;
        succession::passLeadership(order);

        EXPECT_EQ(c->getLeader(), heir);
        EXPECT_EQ(c->getLeaderOrKept(), heir) << "the camp names its new leader";
        EXPECT_EQ(heir->getOfficial(), c->leaderOffice);
        EXPECT_EQ(city(3)->getSatrap(), heir);
        EXPECT_EQ(c->inheritorder[0], 0);
        EXPECT_EQ(c->getDs(), nullptr);
        EXPECT_EQ(other->getLoyalty(), 90) << "his loyalty follows his regard for the heir";
        EXPECT_GE(notices.count, 1);
        if (resignation) {
            EXPECT_EQ(heir->getTotalPrestige(), resigned.prestige);
            EXPECT_EQ(heir->getTotalNotoriety(), resigned.notoriety);
            EXPECT_EQ(ruler->getOfficial(), COfficialManager::getInstance()->getOfficial(0));
            EXPECT_EQ(ruler->getLoyalty(), 100);
        } else {
            // Inherited: 0.7 of his own (none) and 0.3 of the dead leader's, and his loyalty above 80 counts.
            EXPECT_EQ(heir->getTotalPrestige(), static_cast<int>(0.3 * 1000 + (heir->getLoyalty() - 80) * 100.0));
            EXPECT_EQ(ruler->getLoyalty(), rulerLoyalty) << "the dead leader's records stay as they were";
        }
    }
}

TEST_F(SuccessionOrder, WithoutAnHeirOrWithTheLeaderHimselfNothingChanges)
{
    for (CGeneral* heir : {static_cast<CGeneral*>(nullptr), leader(1)}) {
        succession::TSuccession order;
        order.camp = camp(1);
        order.previous = leader(1);
        order.heir = heir;
        order.resignation = true;
        camp(1)->inheritorder[0] = officer(3)->getId();
        succession::passLeadership(order);
        EXPECT_EQ(camp(1)->getLeader(), leader(1));
        EXPECT_EQ(camp(1)->inheritorder[0], officer(3)->getId());
    }
    EXPECT_EQ(notices.count, 0);
}

} // namespace
