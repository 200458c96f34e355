/*
 * Checks the chances of winning over generals, from serving and free men to captives, and the
 * result codes of a recruiting attempt. Most tests set a few fields on a recruiter of the player's
 * camp and a target serving camp 1, then compare the rate with a formula worked out by hand. The
 * attempt itself rolls on the recruit rate, so its test pushes that rate to 0 or 1 to keep the
 * codes independent of the random numbers. Tests change the same target step by step, so later
 * expectations build on values set earlier.
 */
#include "RulesFixture.h"

#include "common/GameRandom.h"
#include "game/RecruitChances.h"
#include "general/RelationRules.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

// Fixed starting values behind the worked figures: a recruiter with 100 in abilities 25 and 29, a
// target of loyalty 50 and a recruiting leader of prestige 1000. Changing one of them shifts the
// expected rates in several tests.
class RecruitChancesTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        recruiter = officer(1); // camp 0 (the player's), city 1
        recruiter->ability[29] = 100;
        recruiter->ability[25] = 100;
        target = officer(3); // camp 1, city 3
        target->setLoyalty(50);
        leader(0)->prestige = 1000;
    }

    CGeneral* recruiter = nullptr;
    CGeneral* target = nullptr;
};

// The terms are K 0.121429, P 0.149850, I 0.2 and v 0.2. They add up to 0.671279, and the expected
// rate is half of that, 0.335639.
TEST_F(RecruitChancesTest, ServingTargetFollowsTheCampFormula)
{
    // threshold 90; K = 85 x 0.15 / 105; P = 0.15 x 1000 / 1001; I = 0.2; v = 0.2.
    EXPECT_NEAR(getRecruitRate(recruiter, target), 0.335639f, 1e-5);
    setUniformRatio(0.5f);
    EXPECT_NEAR(getRecruitRate(recruiter, target), 0.335639f * 0.5f, 1e-5);
    // The ratio goes back to 1 so that the employ setting's factor of 0.3 is measured alone; left
    // at 0.5, the two would multiply.
    setUniformRatio(1.0f);
    setSetting(kPlayerEmployRate, 0); // the recruiter's camp is the player's: 0.3
    EXPECT_NEAR(getRecruitRate(recruiter, target), 0.335639f * 0.3f, 1e-5);
}

TEST_F(RecruitChancesTest, FreeTargetFollowsTheCamplessFormula)
{
    CGeneral* free = fresh(40);
    free->city = city(1);
    free->personalstate = CGeneral::kFree;
    free->compatibility = 30;
    free->individuality[0] = 6;
    free->interest[7] = 3;
    free->setRelationWith(leader(0), 100);
    free->setRelationWith(recruiter, 250);
    leader(0)->prestige = 2500;
    recruiter->ability[29] = 50;
    recruiter->ability[25] = 50;
    // (0.08 + 0.05 + 0.06 + 0.075 + 0.2) / 1.7 + charm 0.075625
    EXPECT_NEAR(getRecruitRate(recruiter, free), 0.349154f, 1e-5);
    // The same man as a captive in the city is a fifth easier to win: 0.349154 x 1.2 = 0.418985.
    free->personalstate = CGeneral::kCaptiveInCity;
    EXPECT_NEAR(getRecruitRate(recruiter, free), 0.349154f * 1.2f, 1e-5);
}

TEST_F(RecruitChancesTest, RecruitRateTable)
{
    struct Case {
        const char* name;
        int relationToLeader;
        int loyalty;
        int individuality;
        int wifeState; // -1 no wife; else the wife's personal state, in the target's camp
        bool wifeElsewhere;
        int otherLeaderPrestige;
        int otherLeaderNotoriety;
        bool zero;
    };
    // The cases sit on both sides of each limit. A relation of -550 to the recruiting leader rules
    // the man out and -549 does not. Loyalty equal to the threshold still leaves a chance, one
    // point more leaves none. With loyalty 78 and individuality 60 the threshold is 75, which
    // gives zero, until a leader of reputation -1 lifts it to 80.
    const Case cases[] = {
        {"relation -550", -550, 50, 0, -1, false, 0, 0, true},
        {"relation -549", -549, 50, 0, -1, false, 0, 0, false},
        {"living wife in his camp", 0, 50, 0, CGeneral::kServing, false, 0, 0, true},
        {"dead wife", 0, 50, 0, CGeneral::kDead, false, 0, 0, false},
        {"living wife in another camp", 0, 50, 0, CGeneral::kServing, true, 0, 0, false},
        // individuality 60: threshold max(75, 90 - 15) = 75
        {"loyalty at the threshold", 0, 75, 60, -1, false, 0, 0, false},
        {"loyalty above the threshold", 0, 76, 60, -1, false, 0, 0, true},
        {"loyal beyond any threshold", 0, 100, 0, -1, false, 0, 0, true},
        // reputation -1 counts as -10000: threshold 90 - 15 + 5 = 80
        {"leader of reputation -1", 0, 78, 60, -1, false, 2, 1, false},
        {"leader of reputation 0", 0, 78, 60, -1, false, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target->setRelationWith(leader(0), c.relationToLeader);
        target->setLoyalty(c.loyalty);
        target->individuality[0] = c.individuality;
        // The target is shared by all cases, so the wife of the case before must go, or her camp
        // would decide this one too.
        target->wife.clear();
        CGeneral* wife = fresh(50);
        if (c.wifeState >= 0) {
            wife->personalstate = c.wifeState;
            wife->camp = c.wifeElsewhere ? camp(2) : target->getCamp();
            target->wife.push_back(wife);
        }
        // This is the target's own leader: a bad reputation there makes his men easier to win,
        // while the relation above concerns the recruiter's leader.
        leader(1)->prestige = c.otherLeaderPrestige;
        leader(1)->notoriety = c.otherLeaderNotoriety;
        const float rate = getRecruitRate(recruiter, target);
        if (c.zero)
            EXPECT_EQ(rate, 0.0f);
        else
            EXPECT_GT(rate, 0.0f);
        EXPECT_LE(rate, 1.0f);
    }
}

TEST_F(RecruitChancesTest, NoRecruiterCampOrLeaderMeansNoChance)
{
    // A general without a camp has no leader to recruit for, which gives the same zero as a camp
    // without a leader or a null recruiter.
    CGeneral* loner = fresh(41);
    EXPECT_EQ(getRecruitRate(loner, target), 0.0f);
    camp(0)->setLeader(nullptr);
    EXPECT_EQ(getRecruitRate(recruiter, target), 0.0f);
    EXPECT_EQ(getRecruitRate(nullptr, target), 0.0f);
}

TEST_F(RecruitChancesTest, TryRecruitCodesInTheirOrder)
{
    // Chance 1: the target thinks the world of the recruiter; chance 0: he hates the recruiter's leader.
    auto eager = [this](CGeneral* g) {
        // The highest regard together with loyalty 0 makes the roll certain, so any other code
        // than success must come from a check made outside the roll.
        g->setRelationWith(recruiter, CGeneral::kMaxRelation);
        g->setLoyalty(0);
    };
    // A relation of -600 lies below the -550 at which the rate is zero, so the roll cannot
    // succeed.
    auto hostile = [this](CGeneral* g) { g->setRelationWith(leader(0), -600); };
    struct Case {
        const char* name;
        int code;
    };
    seedRandom(3);
    {
        SCOPED_TRACE("not in the city");
        EXPECT_EQ(tryRecruit(recruiter, target, city(1), camp(0)), kRecruitNotThere);
        // The city is the right one this time, but a captive held in the field does not count as
        // being in it.
        target->personalstate = CGeneral::kCaptiveInField;
        EXPECT_EQ(tryRecruit(recruiter, target, city(3), camp(1)), kRecruitNotThere);
        target->personalstate = CGeneral::kServing;
    }
    // The recruiter is his own target here: a man of the player's camp is refused as such when no
    // camp is passed.
    EXPECT_EQ(tryRecruit(recruiter, officer(1), city(1), nullptr), kRecruitPlayersMan);
    EXPECT_EQ(tryRecruit(recruiter, target, city(3), camp(0)), kRecruitServesOther);
    target->health = 3;
    EXPECT_EQ(tryRecruit(recruiter, target, city(3), camp(1)), kRecruitUnwell);
    // Health goes back to 0, which counts as well; the 3 above was enough to refuse him.
    target->health = 0;

    CGeneral* free = fresh(42);
    free->city = city(3);
    free->personalstate = CGeneral::kFree;
    eager(free);
    // His chance is 1, so this failure can only come from his being at work; the same call
    // succeeds as soon as he is idle.
    free->work.type = 11;
    EXPECT_EQ(tryRecruit(recruiter, free, city(3), camp(0)), kRecruitFailed); // busy
    free->work.type = CWork::kIdle;
    EXPECT_EQ(tryRecruit(recruiter, free, city(3), camp(0)), kRecruitSuccess);
    // His regard for the recruiter is still at its highest, yet hatred of the leader alone brings
    // the chance to 0.
    hostile(free);
    EXPECT_EQ(tryRecruit(recruiter, free, city(3), camp(0)), kRecruitFailed); // the roll fails

    CGeneral* own = officer(2); // camp 0, city 2
    eager(own);
    own->work.type = 11; // away, but at home in the camp: the busy test is skipped
    EXPECT_EQ(tryRecruit(recruiter, own, city(2), camp(0)), kRecruitAway);
    // Work of type 2 does not count as away, so he can be won, and the success puts him back to
    // idle.
    own->work.type = 2;
    EXPECT_EQ(tryRecruit(recruiter, own, city(2), camp(0)), kRecruitSuccess);
    EXPECT_EQ(own->work.type, CWork::kIdle); // his work was ended
    CGeneral* boss = leader(0);
    // Made eager as well, so that the code shows the leader's rank stopping the attempt and not a
    // lost roll.
    eager(boss);
    EXPECT_EQ(tryRecruit(recruiter, boss, city(1), camp(0)), kRecruitLeadsCamp);
}

TEST_F(RecruitChancesTest, CajoleRate)
{
    CGeneral* persuader = recruiter;
    // The target's own leader is his father: no chance.
    target->father = leader(1);
    EXPECT_EQ(getCajoleRate(persuader, target, nullptr), 0.0f);
    target->father = nullptr;
    // Any personal state but 2, 3 and 4 leaves only the gift term: 1.4 x (2 x interest + 1.5 x level) / 100.
    target->personalstate = CGeneral::kDead;
    EXPECT_NEAR(getCajoleRate(persuader, target, nullptr), 1.4f * 2.0f / 100.0f, 1e-6);
    // Class 4 at level 6, met with an interest of 5, gives 2 x 5 + 1.5 x 6 = 19, so the rate is
    // 1.4 x 0.19 = 0.266. The setting of 4 then multiplies it by 1.5 to 0.399.
    ItemTraits gift{4, 6}; // class 4 appeals to interest 2
    target->interest[2] = 5;
    EXPECT_NEAR(getCajoleRate(persuader, target, &gift), 1.4f * (10.0f + 9.0f) / 100.0f, 1e-6);
    setSetting(kPlayerMoulveRate, 4);
    EXPECT_NEAR(getCajoleRate(persuader, target, &gift), 1.4f * 0.19f * 1.5f, 1e-6);
    target->personalstate = CGeneral::kServing;
    // For a serving target the other terms join in, and only the range from 0 to 1 is checked.
    const float serving = getCajoleRate(persuader, target, &gift);
    EXPECT_GE(serving, 0.0f);
    EXPECT_LE(serving, 1.0f);
}

TEST_F(RecruitChancesTest, CaptiveChances)
{
    CGeneral* captive = fresh(43);
    captive->personalstate = CGeneral::kCaptiveInCity;
    // (100 + 100 - 50) / 20 / 100 + 1.0 / 10
    EXPECT_NEAR(getCaptivePersuadeRate(recruiter, captive), 0.175f, 1e-6);
    // One point of interest 7 adds 0.02 and also brings in the ability term, 100 x 0.00390625 x
    // 0.08 = 0.03125, for 0.22625 in all.
    captive->interest[7] = 1;
    EXPECT_NEAR(getCaptivePersuadeRate(recruiter, captive), 0.175f + 0.02f + 100 * 0.00390625f * 0.08f, 1e-6);
    CGeneral* wife = fresh(44);
    wife->health = 0;
    // A wife of health 0 in the same camp blocks persuasion entirely; at health 13 she no longer
    // does.
    captive->wife = {wife}; // both without a camp: the same camp
    EXPECT_EQ(getCaptivePersuadeRate(recruiter, captive), 0.0f);
    wife->health = 13;
    EXPECT_GT(getCaptivePersuadeRate(recruiter, captive), 0.0f);

    // A captive of camp 1 held by camp 0, loyalty 50, individuality 0: (0.4 + 0.1) x (16 x 0.8 / 15 + 0.2)
    target->setLoyalty(50);
    EXPECT_NEAR(getCaptiveSurrenderRate(target, camp(0)), 0.5f * (16 * 0.8f / 15 + 0.2f), 1e-5);
    // The relation term alone reaches 1 and the second factor is about 1.0533, so the product
    // passes 1 and the rate is capped there.
    target->setRelationWith(leader(0), 3500); // (3500 - 0) / 35 / 100 = 1
    EXPECT_EQ(getCaptiveSurrenderRate(target, camp(0)), 1.0f);

    // The lure rate: ((0 + 0 - 50) / 2000 + 0.1 + 0.05) x (16 x 0.8 / 15 + 0.2)
    CGeneral* lurer = fresh(45);
    // The first factor is -0.025 + 0.15 = 0.125, and times 1.0533 the rate comes to about 0.1317.
    EXPECT_NEAR(getLureRate(lurer, target), 0.125f * (16 * 0.8f / 15 + 0.2f), 1e-5);
    EXPECT_FLOAT_EQ(getRelationBonusRate(lurer, target), 0.0f);
    target->setRelationWith(lurer, 100);
    EXPECT_FLOAT_EQ(getRelationBonusRate(lurer, target), 0.25f);
    target->setRelationWith(lurer, 200);
    EXPECT_FLOAT_EQ(getRelationBonusRate(lurer, target), 0.5f);
}

TEST_F(RecruitChancesTest, CompatibilityRollChances)
{
    CGeneral* a = fresh(46);
    CGeneral* b = fresh(47);
    struct Case {
        int distance;
        float chance;
    };
    // The upper edge belongs to the better band: 25 still gives 0.8 and 26 drops to 0.6.
    const Case cases[] = {{0, 0.8f}, {25, 0.8f}, {26, 0.6f}, {50, 0.6f}, {51, 0.4f}, {75, 0.4f}};
    EXPECT_FALSE(compatibilityRoll(nullptr, b));
    for (const Case& c : cases) {
        b->compatibility = c.distance;
        int hits = 0;
        seedRandom(99);
        for (int n = 0; n < 4000; ++n)
            hits += compatibilityRoll(a, b) ? 1 : 0;
        // Over 4000 rolls the share of hits typically strays by less than 0.01, so 0.03 leaves
        // room for chance while staying far below the 0.2 between bands.
        EXPECT_NEAR(hits / 4000.0, c.chance, 0.03) << c.distance;
    }
}

} // namespace
