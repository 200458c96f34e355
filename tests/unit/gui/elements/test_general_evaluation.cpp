/*
 * Checks the scores by which generals judge one another: affinity, officer support, succession
 * claim and kinship code. The fixture gives three generals of the test world neutral values, so a
 * test changes only the fields it is about. Later checks in a test build on what earlier ones left
 * set.
 */
#include <gtest/gtest.h>

#include "../../../support/WorldFixture.h"
#include "general/CGeneral.h"
#include "gui/elements/GeneralEvaluation.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

class GeneralEvaluationTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        for (CGeneral* g : {leader(1), officer(3), officer(4)}) {
            // A prestige of 10000 is the zero point of the scores, and 60000 experience lies above
            // the 50000 where support stops losing points.
            g->compatibility = 0;
            g->prestige = 10000;
            g->notoriety = 0;
            g->exp = 60000;
        }
    }
};

// A relation counts one point per 50, cut toward zero and held between -30 and 10: -99 gives -1,
// 550 would give 11 but stays at 10, -4000 would give -80 but stays at -30. Prestige 11999 is 1999
// over the base and gives 1.
TEST_F(GeneralEvaluationTest, AffinityAddsRelationCompatibilityAndFame)
{
    CGeneral* a = officer(3);
    CGeneral* b = officer(4);
    struct Case {
        int relation;
        int compatibility;
        int prestige;
        int notoriety;
        float affinity;
    } cases[] = {
        {0, 0, 10000, 0, 0.f},       {549, 0, 10000, 0, 10.f},   {550, 0, 10000, 0, 10.f},
        {-4000, 0, 10000, 0, -30.f}, {-99, 0, 10000, 0, -1.f},   {0, 10, 10000, 0, -2.f},
        {0, 0, 40000, 0, 10.f},      {0, 0, 10000, 9000, -15.f}, {0, 0, 11999, 0, 1.f},
    };
    for (const Case& c : cases) {
        a->setRelationWith(b, c.relation);
        b->compatibility = c.compatibility;
        b->prestige = c.prestige;
        b->notoriety = c.notoriety;
        EXPECT_FLOAT_EQ(getGeneralAffinity(a, b), c.affinity)
            << "relation " << c.relation << ", compatibility " << c.compatibility << ", prestige " << c.prestige
            << ", notoriety " << c.notoriety;
    }
}

TEST_F(GeneralEvaluationTest, SupportIsTheMeanOverTheOtherOfficers)
{
    // Camp 1: leader 2 and officer 13 in city 3, officer 14 in city 4. Only officer 14 judges officer 13.
    CGeneral* g = officer(3);
    officer(4)->setRelationWith(g, 300);
    EXPECT_FLOAT_EQ(getOfficerSupport(g), 6.f);
    // Relation 300 gave 300 / 50 = 6; the 7000 missing experience is two steps at one point each,
    // so 4 is left.
    g->exp = 50000 - 7000;
    EXPECT_FLOAT_EQ(getOfficerSupport(g), 4.f) << "two steps of 3500 short of maturity";
}

TEST_F(GeneralEvaluationTest, SuccessionFavoursTheEldestSon)
{
    CGeneral* heir = officer(3);
    CGeneral* ruler = leader(1);
    EXPECT_FLOAT_EQ(getSuccessionClaim(heir), -25.f) << "no kin";
    heir->father = ruler;
    ruler->child = {heir};
    heir->sex = 0;
    heir->personalstate = 3;
    EXPECT_FLOAT_EQ(getSuccessionClaim(heir), 0.f) << "a daughter is his child but not the eldest son";
    heir->sex = 1;
    EXPECT_FLOAT_EQ(getSuccessionClaim(heir), 5.f);
    CGeneral* elder = officer(4);
    elder->sex = 1;
    elder->personalstate = 3;
    elder->birth = heir->birth - 3;
    ruler->child = {heir, elder};
    EXPECT_FLOAT_EQ(getSuccessionClaim(heir), 0.f) << "his elder brother comes first";
    // The elder brother still holds the claim at 0, so the 4 comes from prestige alone: (14000 -
    // 10000) / 1000.
    heir->prestige = 14000;
    EXPECT_FLOAT_EQ(getSuccessionClaim(heir), 4.f);
    ruler->child.clear();
    heir->father = nullptr;
}

// Earlier ties stay set while new ones are added, so each check also proves precedence: child
// beats father, father beats wife, wife beats brother, and 5 means no tie.
TEST_F(GeneralEvaluationTest, KinshipCodes)
{
    CGeneral* a = officer(3);
    CGeneral* b = officer(4);
    EXPECT_EQ(getKinshipCode(a, b), 5);
    a->brother = {b};
    EXPECT_EQ(getKinshipCode(a, b), 1);
    a->wife = {b};
    EXPECT_EQ(getKinshipCode(a, b), 0);
    a->father = b;
    EXPECT_EQ(getKinshipCode(a, b), 2);
    a->child = {b};
    EXPECT_EQ(getKinshipCode(a, b), 3);
    a->brother.clear();
    a->wife.clear();
    a->child.clear();
    a->father = nullptr;
}

} // namespace
