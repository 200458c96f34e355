/*
 * Casts stub skills through the skill manager singleton and checks who may cast, what a cast costs
 * and when it ends. The fixture installs a maker that hands the manager TestSkill objects, and
 * each Apply raises a counter in the fixture, so a test can see whether a skill took effect.
 * CastSkill answers 0 for a refusal and an id otherwise, and an ended skill stays listed until a
 * later update. The last test stands apart: it formats descriptions from texts it supplies itself.
 */
#include "RaceFixture.h"

#include "common/FormatText.h"
#include "horserace/CHRSkillBase.h"
#include "horserace/CHRSkillMgr.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A skill of cost 75 that ends by itself at once (instant) or waits for its cast action.
class TestSkill : public CHRSkillBase {
public:
    // m_kind belongs to the base class, so it cannot stand in the initializer list and is set in
    // the body.
    TestSkill(int kind, bool instant, int* applied) : m_instant(instant), m_applied(applied) { m_kind = kind; }
    int Start(CHorseRacePlayer* caster) override
    {
        CHRSkillBase::Start(caster);
        if (m_instant)
            Apply();
        else
            PlayCastAction("b_darts", [this](const std::string& action) { OnActionDone(action); });
        return 1;
    }
    void OnActionDone(std::string) override { Apply(); }
    void Apply() override
    {
        ++*m_applied;
        // Only marks the skill as ended; the manager drops it from its list on a later update.
        m_alive = 0;
    }
    int GetCost() override { return 75; }

private:
    bool m_instant;
    int* m_applied;
};

class SkillTest : public RaceFixture {
protected:
    void SetUp() override
    {
        RaceFixture::SetUp();
        // The maker captures this fixture to reach its counter, so it is installed anew for every
        // test. Kind 1 alone waits for its cast action, kind 17 yields no skill, and the other
        // kinds apply inside Start.
        CHRSkillMgr::getInstance()->setSkillMaker([this](int kind) -> CHRSkillBase* {
            return kind == 17 ? nullptr : new TestSkill(kind, kind != 1, &applied);
        });
    }
    int applied = 0;
};

TEST_F(SkillTest, TheCostIsTakenOnlyWhenTheManaCoversIt)
{
    CHRSkillMgr* skills = CHRSkillMgr::getInstance();
    CHorseRacePlayer* rider = addRunner(0);
    // A cost of 75 needs 750000 mana, 10000 for each point: 749999 is refused and kept, and one
    // more lets the cast through and leaves exactly 0.
    rider->AddMana(749999);
    EXPECT_EQ(skills->CastSkill(rider, 0), 0);
    EXPECT_EQ(rider->getMana(), 749999);
    EXPECT_FALSE(rider->HasState(kRiderCasting));
    rider->AddMana(1);
    const int id = skills->CastSkill(rider, 0);
    EXPECT_GE(id, 100);
    EXPECT_EQ(rider->getMana(), 0);
    EXPECT_TRUE(rider->HasState(kRiderCasting));
}

TEST_F(SkillTest, RidersThatWaitHaveFinishedOrCastCannotCast)
{
    CHRSkillMgr* skills = CHRSkillMgr::getInstance();
    CHorseRacePlayer* waiting = addRider(0);
    CHorseRacePlayer* finished = addRunner(1);
    CHorseRacePlayer* rider = addRunner(2);
    // All three get more than the 750000 a cast needs, so the refusals of the waiting and the
    // finished rider cannot come from a lack of mana.
    for (CHorseRacePlayer* r : {waiting, finished, rider})
        r->AddMana(1000000);
    finished->AddState(kRiderFinished);
    EXPECT_EQ(skills->CastSkill(waiting, 0), 0);
    EXPECT_EQ(skills->CastSkill(finished, 0), 0);
    // Two numbers outside the kinds, then one for which the maker returns null; none of the three
    // may take mana.
    EXPECT_EQ(skills->CastSkill(rider, -1), 0);
    EXPECT_EQ(skills->CastSkill(rider, 18), 0);
    EXPECT_EQ(skills->CastSkill(rider, 17), 0) << "a kind that makes no skill";
    EXPECT_EQ(rider->getMana(), 1000000);
    EXPECT_GT(skills->CastSkill(rider, 0), 0);
    EXPECT_EQ(skills->CastSkill(rider, 0), 0) << "a second cast in the same frame";
    EXPECT_EQ(skills->skills().size(), 1u);
}

TEST_F(SkillTest, AnInstantSkillKeepsTheCastingStateUntilTheNextStep)
{
    CHRSkillMgr* skills = CHRSkillMgr::getInstance();
    CHorseRacePlayer* rider = addRunner(0);
    rider->AddMana(1000000);
    rider->AddState(kRiderCasting); // a stray second entry goes too
    rider->RemoveState(kRiderCasting);
    skills->CastSkill(rider, 4);
    // Apply has already run inside CastSkill, yet the casting state is held until Update removes
    // the ended skill.
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(rider->HasState(kRiderCasting));
    skills->Update(0.01f);
    EXPECT_FALSE(rider->HasState(kRiderCasting));
    EXPECT_TRUE(skills->skills().empty());
    // 1000000 less 750000 leaves 250000, so 500000 more makes up the price of a second cast.
    rider->AddMana(500000);
    EXPECT_GT(skills->CastSkill(rider, 4), 0) << "he may cast again with the mana";
}

TEST_F(SkillTest, ASkillWaitingForItsCastActionIsClearedWithoutResult)
{
    addAction("b_run", 2);
    addAction("b_darts", 13);
    CHRSkillMgr* skills = CHRSkillMgr::getInstance();
    CHorseRacePlayer* rider = addRunner(0);
    CHorseRacePlayer* other = addRunner(1);
    rider->AddMana(1000000);
    other->AddMana(1000000);
    skills->CastSkill(rider, 1);
    skills->CastSkill(other, 1);
    stepRace(1, 0.01f);
    stepRace(1, 0.6f);
    EXPECT_EQ(applied, 2) << "the cast action played";
    // Applying and leaving are separate: it takes one more step for the ended skills to leave the
    // list and for the rider to run again.
    stepRace(1, 0.01f);
    EXPECT_TRUE(skills->skills().empty());
    EXPECT_EQ(rider->getCurrentAction(), "b_run");

    skills->CastSkill(rider, 1);
    stepRace(1, 0.01f);
    skills->Clear();
    EXPECT_FALSE(rider->HasState(kRiderCasting));
    EXPECT_TRUE(skills->skills().empty());
    stepRace(1, 0.6f); // the cast action ends after its skill has gone
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(rider->getCurrentAction(), "b_run");
}

TEST_F(SkillTest, DescriptionsPassTheAbilityValuesTheirKindsAsk)
{
    // Each line pairs a text number with a format whose conversions must agree in type and order
    // with the values passed. Kind 5 passes a float and then an int, so [%.3f %d] gives [1.300 7].
    const RaceTexts texts("72277:[%.2f]\n72272:[%d]\n72274:[%.3f %d]\n72284:[%.1f %d]\n"
                          "72279:[%.3f %.1f]\n72275:[%d]\n72281:[%d]\n");
    struct Case {
        int kind;
        int ability;
        std::string text;
    };
    const Case cases[] = {
        {8, 39, "[1.00]"},
        {3, 39, "[7]"},
        {5, 39, "[1.300 7]"},
        {15, 39, "[3.9 19]"},
        {10, 39, "[0.975 1.0]"},
        {6, 39, "[0]"},
        {0, 39, "[" + std::string(kMissingText) + "]"}, // the language text asks for an int where a
                                                        // float comes
    };
    for (const Case& c : cases) {
        char buffer[CHRSkillMgr::kDescriptionSize] = "";
        EXPECT_EQ(std::string(CHRSkillMgr::DescribeSkill(buffer, c.kind, c.ability)), c.text) << c.kind;
    }
    // Filled beforehand, so the check also shows that a kind out of range does not even empty the
    // buffer.
    char untouched[CHRSkillMgr::kDescriptionSize] = "as it was";
    CHRSkillMgr::DescribeSkill(untouched, 18, 39);
    EXPECT_STREQ(untouched, "as it was");
}

} // namespace
